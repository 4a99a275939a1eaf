#include "GuitarNotesFinderMainPage.h"

#include "QMWidgets/PromoMenuBar.h"
#include "REDerur/GuitarShop.h"

#include <QVBoxLayout>

namespace REDerur {

GuitarNotesFinderMainPage::GuitarNotesFinderMainPage(QWidget* parent)
    : BaseMainPage(parent)
{
    setObjectName(QStringLiteral("GuitarNotesFinderMainPage"));
    m_panel = new GuitarNotesFinder;
    QVBoxLayout* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(menuBar());
    layout->addWidget(m_panel);
    setLayout(layout);
}

void GuitarNotesFinderMainPage::createShop()
{
    m_shop = new GuitarShop(this);
    createShopMenu();
}

GuitarNotesFinder* GuitarNotesFinderMainPage::panel() const
{
    return m_panel;
}

} // namespace REDerur
