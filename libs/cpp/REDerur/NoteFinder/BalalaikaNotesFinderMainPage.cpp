/*
 * Ties a new balalaika note finder to the generic main page and gives the page the balalaika shop
 * on request.
 */
#include "BalalaikaNotesFinderMainPage.h"

#include "REDerur/BalalaikaShop.h"

namespace REDerur {

BalalaikaNotesFinderMainPage::BalalaikaNotesFinderMainPage(QWidget* parent)
    : NotesFinderMainPage(QStringLiteral("BalalaikaNotesFinderMainPage"), new BalalaikaNotesFinder, parent)
{
}

void BalalaikaNotesFinderMainPage::createShop()
{
    m_shop = new BalalaikaShop(this);
    createShopMenu();
}

BalalaikaNotesFinder* BalalaikaNotesFinderMainPage::panel() const
{
    // The cast rests on the constructor passing a BalalaikaNotesFinder as the panel.
    return static_cast<BalalaikaNotesFinder*>(panelWidget());
}

} // namespace REDerur
