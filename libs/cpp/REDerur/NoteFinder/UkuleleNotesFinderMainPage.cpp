/*
 * Puts a new UkuleleNotesFinder under the shared NotesFinderMainPage frame. createShop attaches a
 * UkuleleShop before building the shop menu, and panel() casts the base's widget back to its type.
 */
#include "UkuleleNotesFinderMainPage.h"

#include "REDerur/UkuleleShop.h"

namespace REDerur {

UkuleleNotesFinderMainPage::UkuleleNotesFinderMainPage(QWidget* parent)
    : NotesFinderMainPage(QStringLiteral("UkuleleNotesFinderMainPage"), new UkuleleNotesFinder, parent)
{
}

void UkuleleNotesFinderMainPage::createShop()
{
    m_shop = new UkuleleShop(this);
    createShopMenu();
}

UkuleleNotesFinder* UkuleleNotesFinderMainPage::panel() const
{
    return static_cast<UkuleleNotesFinder*>(panelWidget());
}

} // namespace REDerur
