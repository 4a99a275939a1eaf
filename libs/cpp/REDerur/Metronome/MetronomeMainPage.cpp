/*
 * Stacks the menu bar, with its rate button hidden, above a Metronome in a column without margins,
 * and hands both out.
 */
#include "MetronomeMainPage.h"

#include "Metronome.h"
#include "QMWidgets/PromoMenuBar.h"

#include <QVBoxLayout>

namespace REDerur {

MetronomeMainPage::MetronomeMainPage(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("MetronomeMainPage"));
    setMinimumSize(200, 200);
    // Both are created without a parent; adding them to the page's layout reparents them to the
    // page.
    m_menuBar = new QMWidgets::PromoMenuBar;
    m_metronome = new Metronome;
    m_menuBar->hideRateButton();

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(m_menuBar);
    box->addWidget(m_metronome);
}

QMWidgets::PromoMenuBar* MetronomeMainPage::menuBar() const
{
    return m_menuBar;
}

Metronome* MetronomeMainPage::metronome() const
{
    return m_metronome;
}

} // namespace REDerur
