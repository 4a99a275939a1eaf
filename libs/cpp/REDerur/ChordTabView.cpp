/*
 * Draws the chord as one tablature column over the base view's white fill, or the "b_" piano
 * picture for the piano. A stringed chord gets its name, one line per string with the fret number
 * centred on it, a vertical TAB label and a double bar at the left.
 */
#include "ChordTabView.h"

#include <QPainter>

namespace REDerur {

ChordTabView::ChordTabView(QWidget* parent)
    : ChordBaseView(parent)
{
}

void ChordTabView::paintEvent(QPaintEvent* event)
{
    ChordBaseView::paintEvent(event);
    QPainter painter(this);
    if (isPiano())
        drawPianoChord(&painter);
    else
        drawStringedChord(&painter);
}

void ChordTabView::drawPianoChord(QPainter* painter)
{
    drawPianoPicture(painter, QStringLiteral("b_"));
}

void ChordTabView::drawStringedChord(QPainter* painter)
{
    const int h = height();
    const int w = width();
    const QVector<int> values = fingering();
    const int n = values.size();
    const int c = h / 7;

    drawChordName(painter);

    const int s = (h - 10) / (n + 1);
    painter->setFont(fontOfSize(c + n / 4));
    painter->drawText(QRect(40, s + 15, w - 80, (n - 1) * s), Qt::AlignRight | Qt::AlignVCenter,
                      QStringLiteral("T\nA\nB"));

    painter->setFont(fontOfSize(c));
    for (int k = 1; k <= n; ++k) {
        const int y = k * s + 15;
        painter->drawLine(40, y, w - 40, y);
        // Lines run from the last value at the top to the first value at the bottom. A negative
        // value leaves its line bare.
        const int v = values[n - k];
        if (v >= 0)
            painter->drawText(QPoint(w / 2, y + c / 2 - 1), QString::number(v));
    }

    painter->drawLine(40, s + 15, 40, n * s + 15);
    painter->drawLine(44, s + 15, 44, n * s + 15);
}

} // namespace REDerur
