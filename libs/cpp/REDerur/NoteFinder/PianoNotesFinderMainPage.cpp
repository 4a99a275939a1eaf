#include "PianoNotesFinderMainPage.h"

#include "QMWidgets/PromoMenuBar.h"
#include "REDerur/PianoShop.h"

#include <QVBoxLayout>

namespace REDerur {

PianoNotesFinderMainPage::PianoNotesFinderMainPage(QWidget* parent)
    : BaseMainPage(parent)
{
    setObjectName(QStringLiteral("PianoNotesFinderMainPage"));
    m_panel = new PianoNotesFinder;
    QVBoxLayout* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(menuBar());
    layout->addWidget(m_panel);
    setLayout(layout);
}

void PianoNotesFinderMainPage::createShop()
{
    m_shop = new PianoShop(this);
    createShopMenu();
}

PianoNotesFinder* PianoNotesFinderMainPage::panel() const
{
    return m_panel;
}

} // namespace REDerur
