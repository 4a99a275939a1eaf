/*
 * Draws the chord as a fretboard diagram over the base view's white fill, or the "a_" piano
 * picture when the instrument is the piano. A stringed chord gets its name at the top, one
 * horizontal line per fingering value, vertical fret lines, fret numbers below and one mark per
 * string.
 */
#include "ChordStandardView.h"

#include <QPainter>

namespace REDerur {

ChordStandardView::ChordStandardView(QWidget* parent)
    : ChordBaseView(parent)
{
}

void ChordStandardView::paintEvent(QPaintEvent* event)
{
    ChordBaseView::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (isPiano())
        drawPianoChord(&painter);
    else
        drawStringedChord(&painter);
}

void ChordStandardView::drawPianoChord(QPainter* painter)
{
    drawPianoPicture(painter, QStringLiteral("a_"));
}

void ChordStandardView::drawStringedChord(QPainter* painter)
{
    const int h = height();
    const int w = width();
    const QVector<int> values = fingering();
    const int n = values.size();
    const QString id = instrument();
    const bool highBass = id == QLatin1String("bass2");
    const bool banjo = id == QLatin1String("banjo");

    drawChordName(painter);

    // Rows are spaced evenly: a height of 150 with six values gives s = 140 / 7 = 20, so the
    // strings sit at y 30 to 130.
    const int s = (h - 10) / (n + 1);
    painter->setFont(fontOfSize(h / 7 - 2));

    for (int k = 1; k <= n; ++k)
        painter->drawLine(30, 10 + k * s, w - 30, 10 + k * s);

    // The banjo's short fifth string (the bottom line) stays out of the grid.
    const int lineCount = highBass ? 9 : 7;
    const int depth = banjo ? n - 1 : n;
    // Seven lines bound six fret cells. bass2 uses nine lines for eight cells, numbered 5 to 12.
    const int f = (w - 60) / (lineCount - 1);
    for (int i = 0; i < lineCount; ++i) {
        const int x = i * f + 30;
        painter->drawLine(x, s + 10, x, depth * s + 10);
        if (i > 0)
            painter->drawText(QPoint(x - f / 2 - 3, (depth + 1) * s + 10), QString::number(highBass ? i + 4 : i));
    }

    const int d = int(h / 10.0);
    for (int j = 0; j < n; ++j) {
        painter->save();
        const int v = values[j];
        // Value j sits on row n - j, so the first value is the bottom string. The mark is centred
        // vertically on that line.
        const int top = 10 + (n - j) * s - d / 2;
        if (v > 0) {
            const int offset = highBass ? 4 : 0;
            // For bass2, 4 is subtracted from the fret value first. Example: a width of 260 gives
            // f = 33, so value 2 is centred at x = 30 + 66 - 16 = 80.
            const int left = 30 + (v - offset) * f - f / 2 - d / 2;
            painter->setBrush(Qt::black);
            painter->drawEllipse(QRect(left, top, d, d));
        } else {
            // A 0 value gets a ring and a negative value a cross, both left of the nut.
            const int left = 30 - d - h / 40;
            if (v == 0) {
                painter->setBrush(Qt::NoBrush);
                painter->drawEllipse(QRect(left, top, d, d));
            } else {
                painter->drawLine(left, top, left + d, top + d);
                painter->drawLine(left + d, top, left, top + d);
            }
        }
        painter->restore();
    }

    // bass2 gets no thick nut line, since its numbering starts at fret 5.
    if (!highBass) {
        painter->setPen(QPen(Qt::black, h / 20));
        painter->drawLine(30, s + 10, 30, depth * s + 10);
    }
}

} // namespace REDerur
