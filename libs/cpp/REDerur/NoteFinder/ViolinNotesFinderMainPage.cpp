#include "ViolinNotesFinderMainPage.h"

#include "QMWidgets/PromoMenuBar.h"
#include "REDerur/ViolinShop.h"

#include <QVBoxLayout>

namespace REDerur {

ViolinNotesFinderMainPage::ViolinNotesFinderMainPage(QWidget* parent)
    : BaseMainPage(parent)
{
    setObjectName(QStringLiteral("ViolinNotesFinderMainPage"));
    m_panel = new ViolinNotesFinder;
    QVBoxLayout* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(menuBar());
    layout->addWidget(m_panel);
    setLayout(layout);
}

void ViolinNotesFinderMainPage::createShop()
{
    m_shop = new ViolinShop(this);
    createShopMenu();
}

ViolinNotesFinder* ViolinNotesFinderMainPage::panel() const
{
    return m_panel;
}

} // namespace REDerur
