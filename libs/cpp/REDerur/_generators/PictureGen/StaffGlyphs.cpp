/*
 * Draws music glyphs with a QPainter in staff spaces. Each drawing function saves the painter,
 * moves the origin to its anchor point and scales by the size of one space, so every coordinate
 * and pen width below is in spaces. It then restores the painter, so the caller's transform, pen
 * and brush come back unchanged. trebleClef supplies the stroked outline that drawTrebleClef
 * thickens with a heavier belly stroke and a filled ball at the tail.
 */
#include "StaffGlyphs.h"

#include <QPainter>
#include <QPen>
#include <QTransform>

namespace StaffGlyphs {

// Coordinates in staff spaces, y growing downwards.

// The treble clef around its G line (y 0), the stem near x 0.
QPainterPath trebleClef()
{
    QPainterPath line;
    line.moveTo(0.32, 0.05);
    line.cubicTo(0.30, -0.45, -0.35, -0.55, -0.55, -0.05);
    line.cubicTo(-0.85, 0.6, -0.25, 1.1, 0.25, 1.05);
    line.cubicTo(0.95, 1.0, 1.1, 0.1, 0.65, -0.45);
    line.cubicTo(0.2, -1.0, -0.75, -1.45, -0.7, -2.55);
    line.cubicTo(-0.65, -3.7, 0.35, -4.7, 0.58, -4.2);
    line.cubicTo(0.8, -3.65, 0.25, -3.0, -0.05, -2.6);
    // The straight stem runs from the top loop at y -2.6 down through the G line to y 2.1, and the
    // final curve then hooks it left into the tail.
    line.lineTo(0.35, 2.1);
    line.cubicTo(0.4, 2.8, -0.1, 3.05, -0.45, 2.85);
    return line;
}

void drawTrebleClef(QPainter& p, const QPointF& gLine, double space, const QColor& ink)
{
    p.save();
    p.translate(gLine);
    // Scaling after translating means a path point is first multiplied by space and then offset,
    // so with space 10 and gLine (100, 50) the point (0.32, 0.05) lands at (103.2, 50.5).
    p.scale(space, space);
    p.setBrush(Qt::NoBrush);
    // The pen is set after the scale, so its 0.2 width is in spaces too, which is 2 pixels at a
    // space of 10.
    p.setPen(QPen(ink, 0.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trebleClef());
    // The heavy left side of the belly.
    QPainterPath belly;
    belly.moveTo(-0.2, -0.35);
    belly.cubicTo(-0.65, -0.2, -0.72, 0.55, -0.2, 0.9);
    p.setPen(QPen(ink, 0.34, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(belly);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The filled ball closes the tail near the path's last point (-0.45, 2.85).
    p.drawEllipse(QPointF(-0.3, 2.65), 0.3, 0.3);
    p.restore();
}

// The bass clef from its F line (y 0): a head on the line, a curve to the
// right and down, and the two dots around the line.
void drawBassClef(QPainter& p, const QPointF& fLine, double space, const QColor& ink)
{
    p.save();
    p.translate(fLine);
    p.scale(space, space);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(0.0, 0.0), 0.38, 0.38);
    QPainterPath curve;
    curve.moveTo(-0.3, -0.25);
    curve.cubicTo(-0.1, -1.1, 1.55, -1.15, 1.6, 0.1);
    curve.cubicTo(1.65, 1.3, 0.6, 2.2, -0.45, 2.75);
    curve.cubicTo(0.75, 2.0, 1.25, 1.2, 1.2, 0.1);
    curve.cubicTo(1.15, -0.75, 0.1, -0.95, -0.3, -0.25);
    // The outer edge runs out and down to the tail tip, and the inner edge returns to the start,
    // so the filled shape is a crescent that is thick at the right and pointed at the tail.
    curve.closeSubpath();
    p.drawPath(curve);
    // The dots sit half a space above and below the F line, to the right of the curve.
    p.drawEllipse(QPointF(2.05, -0.5), 0.17, 0.17);
    p.drawEllipse(QPointF(2.05, 0.5), 0.17, 0.17);
    p.restore();
}

void drawAccidental(QPainter& p, const QPointF& centre, int accidental, double space, const QColor& ink)
{
    p.save();
    p.translate(centre);
    p.scale(space, space);
    p.setBrush(Qt::NoBrush);
    // Values above 1 draw a double sharp and 1 draws a sharp. Otherwise the flat count is the
    // negated value, so 0 draws nothing because the loop never runs.
    if (accidental > 1) {
        // The double sharp: a small x.
        p.setPen(QPen(ink, 0.22, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-0.32, -0.32), QPointF(0.32, 0.32));
        p.drawLine(QPointF(-0.32, 0.32), QPointF(0.32, -0.32));
    } else if (accidental == 1) {
        p.setPen(QPen(ink, 0.12, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(-0.18, -1.3), QPointF(-0.18, 1.2));
        p.drawLine(QPointF(0.18, -1.2), QPointF(0.18, 1.3));
        p.setPen(QPen(ink, 0.3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(-0.45, -0.32), QPointF(0.45, -0.5));
        p.drawLine(QPointF(-0.45, 0.5), QPointF(0.45, 0.32));
    } else {
        const int flats = -accidental;
        for (int i = 0; i < flats; ++i) {
            // Flats are spaced 0.62 apart and centred on x 0: one flat sits at 0, and two sit at
            // -0.31 and 0.31.
            const double x = (i - (flats - 1) / 2.0) * 0.62;
            p.setPen(QPen(ink, 0.14, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(x - 0.22, -1.8), QPointF(x - 0.22, 0.5));
            QPainterPath bowl;
            bowl.moveTo(x - 0.22, 0.5);
            bowl.cubicTo(x + 0.55, 0.05, x + 0.45, -0.6, x - 0.22, -0.15);
            p.setPen(QPen(ink, 0.2, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(bowl);
        }
    }
    p.restore();
}

void drawNatural(QPainter& p, const QPointF& centre, double space, const QColor& ink)
{
    p.save();
    p.translate(centre);
    p.scale(space, space);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 0.12, Qt::SolidLine, Qt::FlatCap));
    // The natural's two stems are offset vertically, the left one reaching up and the right one
    // reaching down.
    p.drawLine(QPointF(-0.28, -1.3), QPointF(-0.28, 0.55));
    p.drawLine(QPointF(0.28, -0.55), QPointF(0.28, 1.3));
    p.setPen(QPen(ink, 0.3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(-0.28, -0.3), QPointF(0.28, -0.46));
    p.drawLine(QPointF(-0.28, 0.46), QPointF(0.28, 0.3));
    p.restore();
}

// A whole note: an oval ring, thicker at the sides, tilted a little.
void drawNoteHead(QPainter& p, const QPointF& centre, double space, const QColor& ink)
{
    p.save();
    p.translate(centre);
    p.scale(space, space);
    QPainterPath head;
    head.addEllipse(QPointF(0, 0), 0.78, 0.5);
    QPainterPath hole;
    QTransform tilt;
    // Only the hole is rotated, so the outer oval stays level. The 0.3-wide hole inside the 0.78
    // half-width head leaves thick sides and thin top and bottom.
    tilt.rotate(-35);
    hole.addEllipse(QPointF(0, 0), 0.3, 0.44);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(head.subtracted(tilt.map(hole)));
    p.restore();
}

} // namespace StaffGlyphs
