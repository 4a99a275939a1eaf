/*
 * Names the guitar page and gives it a new guitar finder as its panel; the shop exists only once
 * createShop runs.
 */
#include "GuitarNotesFinderMainPage.h"

#include "REDerur/GuitarShop.h"

namespace REDerur {

GuitarNotesFinderMainPage::GuitarNotesFinderMainPage(QWidget* parent)
    : NotesFinderMainPage(QStringLiteral("GuitarNotesFinderMainPage"), new GuitarNotesFinder, parent)
{
}

void GuitarNotesFinderMainPage::createShop()
{
    m_shop = new GuitarShop(this);
    createShopMenu();
}

GuitarNotesFinder* GuitarNotesFinderMainPage::panel() const
{
    // The cast holds because the constructor always passes a GuitarNotesFinder.
    return static_cast<GuitarNotesFinder*>(panelWidget());
}

} // namespace REDerur
