#include "MandolinNotesFinderMainPage.h"

#include "QMWidgets/PromoMenuBar.h"
#include "REDerur/MandolinShop.h"

#include <QVBoxLayout>

namespace REDerur {

MandolinNotesFinderMainPage::MandolinNotesFinderMainPage(QWidget* parent)
    : BaseMainPage(parent)
{
    setObjectName(QStringLiteral("MandolinNotesFinderMainPage"));
    m_panel = new MandolinNotesFinder;
    QVBoxLayout* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(menuBar());
    layout->addWidget(m_panel);
    setLayout(layout);
}

void MandolinNotesFinderMainPage::createShop()
{
    m_shop = new MandolinShop(this);
    createShopMenu();
}

MandolinNotesFinder* MandolinNotesFinderMainPage::panel() const
{
    return m_panel;
}

} // namespace REDerur
