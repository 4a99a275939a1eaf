/*
 * Ties a new bass note finder to the generic main page and gives the page the bass shop on
 * request.
 */
#include "BassNotesFinderMainPage.h"

#include "REDerur/BassShop.h"

namespace REDerur {

BassNotesFinderMainPage::BassNotesFinderMainPage(QWidget* parent)
    : NotesFinderMainPage(QStringLiteral("BassNotesFinderMainPage"), new BassNotesFinder, parent)
{
}

void BassNotesFinderMainPage::createShop()
{
    m_shop = new BassShop(this);
    createShopMenu();
}

BassNotesFinder* BassNotesFinderMainPage::panel() const
{
    // The cast rests on the constructor passing a BassNotesFinder as the panel.
    return static_cast<BassNotesFinder*>(panelWidget());
}

} // namespace REDerur
