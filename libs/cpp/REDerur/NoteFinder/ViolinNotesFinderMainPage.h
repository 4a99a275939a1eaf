#pragma once

#include "ViolinNotesFinder.h"

#include "NotesFinderMainPage.h"

namespace REDerur {

// The violin's note finder as a page: the menu bar above the panel; the
// violin shop once the page's owner calls createShop.
class ViolinNotesFinderMainPage : public NotesFinderMainPage
{
    Q_OBJECT

public:
    explicit ViolinNotesFinderMainPage(QWidget* parent = nullptr);

    void createShop() override;

    // Test seam.
    ViolinNotesFinder* panel() const;
};

} // namespace REDerur
