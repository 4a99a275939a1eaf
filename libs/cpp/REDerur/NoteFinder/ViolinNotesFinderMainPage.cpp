/*
 * Puts a new ViolinNotesFinder under the shared NotesFinderMainPage frame. createShop attaches a
 * ViolinShop before building the shop menu, and panel() casts the base's widget back to its type.
 */
#include "ViolinNotesFinderMainPage.h"

#include "REDerur/ViolinShop.h"

namespace REDerur {

ViolinNotesFinderMainPage::ViolinNotesFinderMainPage(QWidget* parent)
    : NotesFinderMainPage(QStringLiteral("ViolinNotesFinderMainPage"), new ViolinNotesFinder, parent)
{
}

void ViolinNotesFinderMainPage::createShop()
{
    m_shop = new ViolinShop(this);
    createShopMenu();
}

ViolinNotesFinder* ViolinNotesFinderMainPage::panel() const
{
    return static_cast<ViolinNotesFinder*>(panelWidget());
}

} // namespace REDerur
