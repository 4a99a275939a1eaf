#pragma once

#include "BanjoNotesFinder.h"

#include "NotesFinderMainPage.h"

namespace REDerur {

// The banjo's note finder as a page: the menu bar above the panel; the
// banjo shop once the page's owner calls createShop.
class BanjoNotesFinderMainPage : public NotesFinderMainPage
{
    Q_OBJECT

public:
    explicit BanjoNotesFinderMainPage(QWidget* parent = nullptr);

    void createShop() override;

    // Test seam.
    BanjoNotesFinder* panel() const;
};

} // namespace REDerur
