#include "UkuleleNotesFinderMainPage.h"

#include "QMWidgets/PromoMenuBar.h"
#include "REDerur/UkuleleShop.h"

#include <QVBoxLayout>

namespace REDerur {

UkuleleNotesFinderMainPage::UkuleleNotesFinderMainPage(QWidget* parent)
    : BaseMainPage(parent)
{
    setObjectName(QStringLiteral("UkuleleNotesFinderMainPage"));
    m_panel = new UkuleleNotesFinder;
    QVBoxLayout* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(menuBar());
    layout->addWidget(m_panel);
    setLayout(layout);
}

void UkuleleNotesFinderMainPage::createShop()
{
    m_shop = new UkuleleShop(this);
    createShopMenu();
}

UkuleleNotesFinder* UkuleleNotesFinderMainPage::panel() const
{
    return m_panel;
}

} // namespace REDerur
