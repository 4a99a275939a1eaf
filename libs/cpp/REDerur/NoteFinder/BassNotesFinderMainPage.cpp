#include "BassNotesFinderMainPage.h"

#include "QMWidgets/PromoMenuBar.h"
#include "REDerur/BassShop.h"

#include <QVBoxLayout>

namespace REDerur {

BassNotesFinderMainPage::BassNotesFinderMainPage(QWidget* parent)
    : BaseMainPage(parent)
{
    setObjectName(QStringLiteral("BassNotesFinderMainPage"));
    m_panel = new BassNotesFinder;
    QVBoxLayout* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(menuBar());
    layout->addWidget(m_panel);
    setLayout(layout);
}

void BassNotesFinderMainPage::createShop()
{
    m_shop = new BassShop(this);
    createShopMenu();
}

BassNotesFinder* BassNotesFinderMainPage::panel() const
{
    return m_panel;
}

} // namespace REDerur
