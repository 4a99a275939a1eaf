#pragma once

#include "ViolinNotesFinder.h"

#include "REDerur/BaseMainPage.h"

namespace REDerur {

// The violin's note finder as a page: the menu bar above the panel; the
// violin shop once the page's owner calls createShop.
class ViolinNotesFinderMainPage : public BaseMainPage
{
    Q_OBJECT

public:
    explicit ViolinNotesFinderMainPage(QWidget* parent = nullptr);

    void createShop() override;

    // Test seam.
    ViolinNotesFinder* panel() const;

private:
    ViolinNotesFinder* m_panel = nullptr;
};

} // namespace REDerur
