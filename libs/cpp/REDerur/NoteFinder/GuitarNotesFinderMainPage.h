#pragma once

#include "GuitarNotesFinder.h"

#include "NotesFinderMainPage.h"

namespace REDerur {

// The guitar's note finder as a page: the menu bar above the panel; the
// guitar shop once the page's owner calls createShop.
class GuitarNotesFinderMainPage : public NotesFinderMainPage
{
    Q_OBJECT

public:
    explicit GuitarNotesFinderMainPage(QWidget* parent = nullptr);

    void createShop() override;

    // Test seam.
    GuitarNotesFinder* panel() const;
};

} // namespace REDerur
