/*
 * Puts a new PianoNotesFinder under the shared NotesFinderMainPage frame. createShop attaches a
 * PianoShop before building the shop menu, and panel() casts the widget handed to the base back to
 * its type.
 */
#include "PianoNotesFinderMainPage.h"

#include "REDerur/PianoShop.h"

namespace REDerur {

PianoNotesFinderMainPage::PianoNotesFinderMainPage(QWidget* parent)
    : NotesFinderMainPage(QStringLiteral("PianoNotesFinderMainPage"), new PianoNotesFinder, parent)
{
}

void PianoNotesFinderMainPage::createShop()
{
    m_shop = new PianoShop(this);
    createShopMenu();
}

PianoNotesFinder* PianoNotesFinderMainPage::panel() const
{
    return static_cast<PianoNotesFinder*>(panelWidget());
}

} // namespace REDerur
