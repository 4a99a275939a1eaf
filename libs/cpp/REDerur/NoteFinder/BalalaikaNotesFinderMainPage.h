#pragma once

#include "BalalaikaNotesFinder.h"

#include "NotesFinderMainPage.h"

namespace REDerur {

// The balalaika's note finder as a page: the menu bar above the panel; the
// balalaika shop once the page's owner calls createShop.
class BalalaikaNotesFinderMainPage : public NotesFinderMainPage
{
    Q_OBJECT

public:
    explicit BalalaikaNotesFinderMainPage(QWidget* parent = nullptr);

    void createShop() override;

    // Test seam.
    BalalaikaNotesFinder* panel() const;
};

} // namespace REDerur
