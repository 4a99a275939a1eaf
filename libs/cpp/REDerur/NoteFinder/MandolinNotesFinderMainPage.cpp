/*
 * Names the mandolin page and gives it a new mandolin finder as its panel; the shop exists only
 * once createShop runs.
 */
#include "MandolinNotesFinderMainPage.h"

#include "REDerur/MandolinShop.h"

namespace REDerur {

MandolinNotesFinderMainPage::MandolinNotesFinderMainPage(QWidget* parent)
    : NotesFinderMainPage(QStringLiteral("MandolinNotesFinderMainPage"), new MandolinNotesFinder, parent)
{
}

void MandolinNotesFinderMainPage::createShop()
{
    m_shop = new MandolinShop(this);
    createShopMenu();
}

MandolinNotesFinder* MandolinNotesFinderMainPage::panel() const
{
    // The cast holds because the constructor always passes a MandolinNotesFinder.
    return static_cast<MandolinNotesFinder*>(panelWidget());
}

} // namespace REDerur
