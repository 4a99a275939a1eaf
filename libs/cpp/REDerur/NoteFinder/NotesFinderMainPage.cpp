/*
 * Stacks the menu bar over the instrument's panel in a column with no margins or spacing, and
 * keeps the panel so the instrument's page can hand it back typed.
 */
#include "NotesFinderMainPage.h"

#include "QMWidgets/PromoMenuBar.h"

#include <QVBoxLayout>

namespace REDerur {

NotesFinderMainPage::NotesFinderMainPage(const QString& name, QWidget* panel, QWidget* parent)
    : BaseMainPage(parent)
    , m_panel(panel)
{
    setObjectName(name);
    QVBoxLayout* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(menuBar());
    layout->addWidget(panel);
    setLayout(layout);
}

QWidget* NotesFinderMainPage::panelWidget() const
{
    return m_panel;
}

} // namespace REDerur
