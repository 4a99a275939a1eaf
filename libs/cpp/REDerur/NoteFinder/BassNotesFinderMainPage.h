#pragma once

#include "BassNotesFinder.h"

#include "NotesFinderMainPage.h"

namespace REDerur {

// The bass's note finder as a page: the menu bar above the panel; the
// bass shop once the page's owner calls createShop.
class BassNotesFinderMainPage : public NotesFinderMainPage
{
    Q_OBJECT

public:
    explicit BassNotesFinderMainPage(QWidget* parent = nullptr);

    void createShop() override;

    // Test seam.
    BassNotesFinder* panel() const;
};

} // namespace REDerur
