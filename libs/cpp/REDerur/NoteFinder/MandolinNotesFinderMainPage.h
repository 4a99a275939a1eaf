#pragma once

#include "MandolinNotesFinder.h"

#include "NotesFinderMainPage.h"

namespace REDerur {

// The mandolin's note finder as a page: the menu bar above the panel; the
// mandolin shop once the page's owner calls createShop.
class MandolinNotesFinderMainPage : public NotesFinderMainPage
{
    Q_OBJECT

public:
    explicit MandolinNotesFinderMainPage(QWidget* parent = nullptr);

    void createShop() override;

    // Test seam.
    MandolinNotesFinder* panel() const;
};

} // namespace REDerur
