#pragma once

#include "PianoNotesFinder.h"

#include "NotesFinderMainPage.h"

namespace REDerur {

// The piano's note finder as a page: the menu bar above the panel; the
// piano shop once the page's owner calls createShop.
class PianoNotesFinderMainPage : public NotesFinderMainPage
{
    Q_OBJECT

public:
    explicit PianoNotesFinderMainPage(QWidget* parent = nullptr);

    void createShop() override;

    // Test seam.
    PianoNotesFinder* panel() const;
};

} // namespace REDerur
