#include "BalalaikaNotesFinderMainPage.h"

#include "QMWidgets/PromoMenuBar.h"
#include "REDerur/BalalaikaShop.h"

#include <QVBoxLayout>

namespace REDerur {

BalalaikaNotesFinderMainPage::BalalaikaNotesFinderMainPage(QWidget* parent)
    : BaseMainPage(parent)
{
    setObjectName(QStringLiteral("BalalaikaNotesFinderMainPage"));
    m_panel = new BalalaikaNotesFinder;
    QVBoxLayout* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(menuBar());
    layout->addWidget(m_panel);
    setLayout(layout);
}

void BalalaikaNotesFinderMainPage::createShop()
{
    m_shop = new BalalaikaShop(this);
    createShopMenu();
}

BalalaikaNotesFinder* BalalaikaNotesFinderMainPage::panel() const
{
    return m_panel;
}

} // namespace REDerur
