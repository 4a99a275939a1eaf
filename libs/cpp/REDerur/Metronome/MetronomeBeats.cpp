/*
 * Builds a fixed-height row of twelve lamp labels styled by the metronome sheet. slotSetBeats
 * decides how many lamps are shown, and highlightBeat lights one by enabling it after disabling
 * all the others, shown or hidden.
 */
#include "MetronomeBeats.h"

#include "MetronomeStyle.h"

#include <QHBoxLayout>
#include <QLabel>

namespace REDerur {

namespace {
constexpr int kLamps = 12;
}

MetronomeBeats::MetronomeBeats(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("MetronomeBeats"));
    setStyleSheet(metronomeStyleSheet());
    setFixedHeight(60);
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(5, 5, 5, 5);
    box->setSpacing(7);
    for (int i = 0; i < kLamps; ++i) {
        auto* lamp = new QLabel;
        lamp->setObjectName(QStringLiteral("Beat"));
        lamp->setFixedSize(50, 50);
        lamp->setAlignment(Qt::AlignCenter);
        lamp->setEnabled(false);
        m_lamps.append(lamp);
        box->addWidget(lamp);
    }
    box->addStretch(1);
}

void MetronomeBeats::highlightBeat(int i)
{
    // An index outside 0 to 11 returns before anything is disabled, so the lamp lit before stays
    // lit.
    if (i < 0 || i >= kLamps)
        return;
    for (QLabel* lamp : qAsConst(m_lamps))
        lamp->setEnabled(false);
    m_lamps[i]->setEnabled(true);
}

int MetronomeBeats::beatsCount() const
{
    return m_beatsCount;
}

const QVector<QLabel*>& MetronomeBeats::lamps() const
{
    return m_lamps;
}

void MetronomeBeats::slotSetBeats(int n)
{
    // A count above twelve keeps both the stored count and the lamps as they were; zero or a
    // negative count hides every lamp.
    if (n > kLamps)
        return;
    m_beatsCount = n;
    for (int i = 0; i < kLamps; ++i)
        m_lamps[i]->setVisible(i < n);
}

} // namespace REDerur
