/*
 * Ties a new banjo note finder to the generic main page and gives the page the banjo shop on
 * request.
 */
#include "BanjoNotesFinderMainPage.h"

#include "REDerur/BanjoShop.h"

namespace REDerur {

BanjoNotesFinderMainPage::BanjoNotesFinderMainPage(QWidget* parent)
    : NotesFinderMainPage(QStringLiteral("BanjoNotesFinderMainPage"), new BanjoNotesFinder, parent)
{
}

void BanjoNotesFinderMainPage::createShop()
{
    m_shop = new BanjoShop(this);
    createShopMenu();
}

BanjoNotesFinder* BanjoNotesFinderMainPage::panel() const
{
    // The cast rests on the constructor passing a BanjoNotesFinder as the panel.
    return static_cast<BanjoNotesFinder*>(panelWidget());
}

} // namespace REDerur
