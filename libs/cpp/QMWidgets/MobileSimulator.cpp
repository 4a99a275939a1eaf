/*
 * Wraps content in a frame whose horizontal box has 5-pixel margins. Each setWidget call appends
 * to that box, and widget() returns the last widget set.
 */
#include "MobileSimulator.h"

#include <QBoxLayout>

namespace QMWidgets {

MobileSimulator::MobileSimulator(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("MobileSimulator"));
    m_frameBox = new QHBoxLayout;
    m_frameBox->setContentsMargins(5, 5, 5, 5);
    m_frameBox->setSpacing(3);
    setLayout(m_frameBox);
}

void MobileSimulator::setWidget(QWidget* w)
{
    m_content = w;
    m_frameBox->addWidget(w);
}

QWidget* MobileSimulator::widget() const
{
    return m_content;
}

} // namespace QMWidgets
