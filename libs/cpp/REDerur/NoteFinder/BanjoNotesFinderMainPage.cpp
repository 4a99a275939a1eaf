#include "BanjoNotesFinderMainPage.h"

#include "QMWidgets/PromoMenuBar.h"
#include "REDerur/BanjoShop.h"

#include <QVBoxLayout>

namespace REDerur {

BanjoNotesFinderMainPage::BanjoNotesFinderMainPage(QWidget* parent)
    : BaseMainPage(parent)
{
    setObjectName(QStringLiteral("BanjoNotesFinderMainPage"));
    m_panel = new BanjoNotesFinder;
    QVBoxLayout* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(menuBar());
    layout->addWidget(m_panel);
    setLayout(layout);
}

void BanjoNotesFinderMainPage::createShop()
{
    m_shop = new BanjoShop(this);
    createShopMenu();
}

BanjoNotesFinder* BanjoNotesFinderMainPage::panel() const
{
    return m_panel;
}

} // namespace REDerur
