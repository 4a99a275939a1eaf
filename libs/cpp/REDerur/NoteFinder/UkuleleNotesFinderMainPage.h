#pragma once

#include "UkuleleNotesFinder.h"

#include "NotesFinderMainPage.h"

namespace REDerur {

// The ukulele's note finder as a page: the menu bar above the panel; the
// ukulele shop once the page's owner calls createShop.
class UkuleleNotesFinderMainPage : public NotesFinderMainPage
{
    Q_OBJECT

public:
    explicit UkuleleNotesFinderMainPage(QWidget* parent = nullptr);

    void createShop() override;

    // Test seam.
    UkuleleNotesFinder* panel() const;
};

} // namespace REDerur
