/*
 * Draws the chord-reference instruments with QPainter in a shared frame 100 units tall, head at y
 * 0 and body bottom at y 100, centred on x 0. draw picks the instrument's half-width and drawing
 * function, scales the painter so the frame fits the box, and hands the drawing a Pen. The Pen
 * converts picture pixels to units and says whether thin parts are shown. Each instrument is built
 * from the helpers here (body, neck, frets, strings, bridge, sound hole, pegs), painted back to
 * front so that later parts cover earlier ones. The piano reuses drawKeyboard, turned upright.
 */
#include "Instruments.h"

#include "Look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace Instruments {

namespace {

// Each instrument is drawn in its own frame: 100 units from the top of the
// head (y 0) to the bottom of the body (y 100), centred on x 0.
struct Pen
{
    // Already scaled into frame units by draw.
    QPainter& p;
    // Includes outerScale, so px measures pixels of the final picture rather than of the painter's
    // own units.
    double unit;   // logical pixels per unit
    // draw sets this when the frame is at least 40 final pixels tall.
    bool detail;   // large enough for strings, frets and pegs

    // Converts a width in picture pixels to units: with unit 2, a 1.4 px line becomes 0.7 units,
    // so strokes keep their pixel width at any size.
    double px(double pixels) const { return pixels / unit; }

    void outlined(const QPainterPath& path, const QBrush& fill, double width = Look::strokePx) const
    {
        p.setPen(QPen(Look::outline, px(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(fill);
        p.drawPath(path);
    }

    void filled(const QPainterPath& path, const QColor& color) const
    {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(path);
    }

    void line(const QPointF& a, const QPointF& b, const QColor& color, double widthPx) const
    {
        p.setPen(QPen(color, px(widthPx), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    }
};

// Horizontal gradient that is dark at both edges and lightest 35% of the way across from the left,
// so the surface looks round and lit from the left.
QLinearGradient across(double halfWidth, const QColor& middle, int darker = 135)
{
    QLinearGradient g(-halfWidth, 0, halfWidth, 0);
    g.setColorAt(0.0, middle.darker(darker));
    g.setColorAt(0.35, middle.lighter(108));
    g.setColorAt(1.0, middle.darker(darker));
    return g;
}

// Closed trapezoid, used for necks and tailpieces.
QPainterPath taper(double top, double bottom, double halfTop, double halfBottom)
{
    QPainterPath path;
    path.moveTo(-halfTop, top);
    path.lineTo(halfTop, top);
    path.lineTo(halfBottom, bottom);
    path.lineTo(-halfBottom, bottom);
    path.closeSubpath();
    return path;
}

// Fret positions of an equal-tempered neck whose last fret sits at bottom.
void frets(const Pen& pen, double top, double bottom, double halfTop, double halfBottom, int count)
{
    if (!pen.detail)
        return;
    // Equal temperament puts fret k at scale × (1 − 2^(−k/12)) from the nut, and span is the scale
    // that places fret count exactly at bottom. With 12 frets the factor is 0.5, so span is twice
    // the neck length. For the guitar's neck from 12 to 52, span is 80 and fret 1 lands near 16.5.
    const double span = (bottom - top) / (1.0 - std::pow(2.0, -count / 12.0));
    for (int k = 1; k <= count; ++k) {
        const double y = top + span * (1.0 - std::pow(2.0, -k / 12.0));
        // Frets follow the neck's taper: the half-width is interpolated linearly along y.
        const double half = halfTop + (halfBottom - halfTop) * (y - top) / (bottom - top);
        pen.line(QPointF(-half, y), QPointF(half, y), Look::metalDark, 0.7);
    }
}

void neck(const Pen& pen, double top, double bottom, double halfTop, double halfBottom, const QColor& board, int fretCount)
{
    pen.outlined(taper(top, bottom, halfTop, halfBottom), QBrush(board));
    frets(pen, top, bottom, halfTop, halfBottom, fretCount);
    // The nut is drawn after the frets so that it lies on top of them.
    pen.line(QPointF(-halfTop, top), QPointF(halfTop, top), Look::ivory, 1.4);
}

// count strings fanning out from the nut to the bridge; paired strings for the mandolin.
void strings(const Pen& pen, int count, double top, double bottom, double spreadTop, double spreadBottom, bool paired = false)
{
    if (!pen.detail)
        return;
    // Paired strings give count/2 courses, and each course is drawn as two lines.
    const int courses = paired ? count / 2 : count;
    for (int i = 0; i < courses; ++i) {
        // Courses spread evenly from −spread to +spread, and a single course sits in the centre.
        // Six strings with spreadTop 2.3 start at −2.3, −1.38, and so on up to 2.3.
        const double t = courses == 1 ? 0.5 : double(i) / (courses - 1);
        const double xTop = -spreadTop + 2 * spreadTop * t;
        const double xBottom = -spreadBottom + 2 * spreadBottom * t;
        if (paired) {
            // The gap is given in pixels, so a pair stays close but distinct at any size.
            const double gap = pen.px(0.55);
            pen.line(QPointF(xTop - gap, top), QPointF(xBottom - gap, bottom), Look::metal, 0.5);
            pen.line(QPointF(xTop + gap, top), QPointF(xBottom + gap, bottom), Look::metal, 0.5);
        } else {
            pen.line(QPointF(xTop, top), QPointF(xBottom, bottom), Look::metal, 0.6);
        }
    }
}

QPainterPath circle(const QPointF& c, double r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

// count dots of the given radius evenly around a circle.
void ring(const Pen& pen, const QPointF& c, double r, int count, double dotRadius, const QColor& color)
{
    // ring draws without checking detail; callers decide whether to call it.
    pen.p.setPen(Qt::NoPen);
    pen.p.setBrush(color);
    for (int i = 0; i < count; ++i) {
        // Angle 0 points along +x; with y pointing down, the dots run clockwise.
        const double a = i * 2 * M_PI / count;
        pen.p.drawEllipse(c + QPointF(r * std::cos(a), r * std::sin(a)), dotRadius, dotRadius);
    }
}

void pegs(const Pen& pen, const QList<QPointF>& at, double radius)
{
    if (!pen.detail)
        return;
    for (const QPointF& c : at) {
        // Each shaft runs 1.8 radii toward the centre line, and the ball is drawn over its outer
        // end.
        const double side = c.x() < 0 ? 1.0 : -1.0;
        pen.line(c, QPointF(c.x() + side * radius * 1.8, c.y()), Look::metalDark, 1.0);
        // The highlight sits up and to the left, matching the light of across.
        QRadialGradient shine(c - QPointF(radius / 3, radius / 3), radius * 1.4);
        shine.setColorAt(0, Look::ivory);
        shine.setColorAt(1, Look::metalDark);
        pen.outlined(circle(c, radius), QBrush(shine), 0.8);
    }
}

// The right half starts at the centre, crown above top, curves out to halfTop, runs straight down
// to halfBottom and returns to the centre. symmetric mirrors it into the whole head.
QPainterPath headstock(double top, double bottom, double halfTop, double halfBottom, double crown)
{
    QPainterPath right;
    right.moveTo(0, top - crown);
    right.quadTo(halfTop * 0.6, top - crown, halfTop, top);
    right.lineTo(halfBottom, bottom);
    right.lineTo(0, bottom);
    return Look::symmetric(right);
}

void soundhole(const Pen& pen, const QPointF& c, double r)
{
    // The rosette ring, at 1.28 times the hole radius, is drawn only with detail; the hole itself
    // is always drawn.
    if (pen.detail) {
        pen.p.setPen(QPen(Look::mahogany, pen.px(1.0)));
        pen.p.setBrush(Qt::NoBrush);
        pen.p.drawEllipse(c, r * 1.28, r * 1.28);
    }
    pen.outlined(circle(c, r), QBrush(Look::hole), 0.8);
}

void body(const Pen& pen, const QPainterPath& shape, const QColor& wood)
{
    const QRectF r = shape.boundingRect();
    // The gradient centre sits up and to the left of the body's centre and darkens toward the rim.
    QRadialGradient fill(r.center() + QPointF(-r.width() * 0.15, -r.height() * 0.1), r.height() * 0.75);
    fill.setColorAt(0.0, wood.lighter(112));
    fill.setColorAt(0.75, wood);
    fill.setColorAt(1.0, wood.darker(150));
    pen.outlined(shape, QBrush(fill), Look::strokePx * 1.2);
    if (pen.detail) {
        pen.p.setPen(QPen(wood.darker(190), pen.px(0.8)));
        pen.p.setBrush(Qt::NoBrush);
        pen.p.save();
        const QPointF c = r.center();
        pen.p.translate(c);
        // Purfling line: the outline is scaled about its centre so each edge sits about 1.6 px
        // inside, with factor 1 − 2·px(1.6)/width. save and restore keep this transform out of
        // later parts.
        pen.p.scale(1.0 - 2 * pen.px(1.6) / r.width(), 1.0 - 2 * pen.px(1.6) / r.height());
        pen.p.translate(-c);
        pen.p.drawPath(shape);
        pen.p.restore();
    }
}

void bridge(const Pen& pen, double y, double half, double height, const QColor& color)
{
    QPainterPath b;
    // A corner radius of half the height gives fully rounded ends.
    b.addRoundedRect(QRectF(-half, y - height / 2, 2 * half, height), height / 2, height / 2);
    pen.outlined(b, QBrush(color), 0.8);
}

// ---- The instruments ----

constexpr double guitarHalf = 17.5;
// Each Half constant is the half-width in units that draw fits into the box; 17.5 lies just
// outside the guitar body's widest point, 17.3. Parts are painted from the body outward, and the
// head comes last at the top of the neck.
void guitar(const Pen& pen)
{
    QPainterPath half;
    half.moveTo(0, 46);
    half.cubicTo(9, 46, 14, 50, 14, 57.5);
    half.cubicTo(14, 63.5, 10.2, 65.5, 10.6, 70);
    half.cubicTo(11, 74, 17.3, 77, 17.3, 86);
    half.cubicTo(17.3, 95, 9.5, 99.4, 0, 99.4);
    body(pen, Look::symmetric(half), Look::spruce);

    if (pen.detail) {
        QPainterPath guard;
        guard.moveTo(3.5, 67.5);
        guard.cubicTo(6, 74, 11, 74.5, 11.6, 69.5);
        guard.cubicTo(12, 65.5, 9, 63, 6.5, 62.5);
        guard.closeSubpath();
        pen.filled(guard, QColor(70, 40, 22, 220));
    }
    soundhole(pen, QPointF(0, 63), 4.8);
    neck(pen, 12, 52, 3.1, 3.7, Look::rosewood, 12);
    bridge(pen, 85.5, 6.8, 2.8, Look::rosewood);
    // Strings run from the nut at 12 to the bridge at 85.5.
    strings(pen, 6, 12, 85.5, 2.3, 3.9);
    pen.outlined(headstock(1.5, 12, 4.6, 3.4, 1.2), QBrush(across(4.6, Look::mahogany)));
    pegs(pen, {{-6.4, 3.5}, {-6.4, 6.6}, {-6.4, 9.7}, {6.4, 3.5}, {6.4, 6.6}, {6.4, 9.7}}, 1.25);
}

// A soprano ukulele: a narrow body with a shallow waist and nearly equal
// bouts, a neck that is wide for the body and meets it at the twelfth fret,
// a large sound hole, a tie-bar bridge, four strings and a small rounded head
// with two pegs a side.
constexpr double ukuleleHalf = 15.6;
void ukulele(const Pen& pen)
{
    QPainterPath half;
    half.moveTo(0, 54);
    half.cubicTo(8.5, 54, 12.6, 57.5, 12.6, 64);
    half.cubicTo(12.6, 69, 10.8, 71.5, 11.0, 75);
    half.cubicTo(11.2, 79, 15.4, 81.5, 15.4, 88.5);
    half.cubicTo(15.4, 96, 8.5, 99.5, 0, 99.5);
    body(pen, Look::symmetric(half), Look::koa);

    soundhole(pen, QPointF(0, 68.5), 5.0);
    neck(pen, 15, 56, 3.4, 3.9, Look::rosewood, 12);
    // The tie bar: a wide block with the saddle on it.
    QPainterPath tieBar;
    tieBar.addRoundedRect(QRectF(-7.2, 86.2, 14.4, 4.2), 1.2, 1.2);
    pen.outlined(tieBar, QBrush(Look::rosewood), 0.8);
    // The saddle on the tie bar, where the strings end at 87.2.
    pen.line(QPointF(-4.6, 87.2), QPointF(4.6, 87.2), Look::ivory, 1.0);
    strings(pen, 4, 15, 87.2, 2.4, 3.0);
    QPainterPath head;
    head.moveTo(0, 0.6);
    head.cubicTo(3.6, 0.6, 5.3, 2.0, 5.3, 5.0);
    head.cubicTo(5.3, 9.0, 4.0, 12.0, 3.6, 15);
    head.lineTo(0, 15);
    pen.outlined(Look::symmetric(head), QBrush(across(5.3, Look::mahogany)));
    pegs(pen, {{-7.0, 5.0}, {-6.6, 10.6}, {7.0, 5.0}, {6.6, 10.6}}, 1.5);
}

// 16.5 covers the body's widest point, x 16.
constexpr double mandolinHalf = 16.5;
void mandolin(const Pen& pen)
{
    QPainterPath half;
    half.moveTo(0, 48);
    half.cubicTo(8.5, 49, 16, 62, 16, 79);
    half.cubicTo(16, 92, 9, 99.4, 0, 99.4);
    const QPainterPath shape = Look::symmetric(half);
    // Sunburst: a light centre on the lower bout, darkening toward radius 22.
    QRadialGradient burst(QPointF(0, 76), 22);
    burst.setColorAt(0.0, QColor(240, 176, 80));
    burst.setColorAt(0.55, QColor(206, 120, 42));
    burst.setColorAt(1.0, QColor(70, 32, 14));
    pen.outlined(shape, QBrush(burst), Look::strokePx * 1.2);

    // Oval sound hole and a small guard beside it.
    if (pen.detail) {
        QPainterPath guard;
        guard.moveTo(4.5, 64);
        guard.cubicTo(9, 66, 10, 74, 6.5, 79);
        guard.lineTo(4.8, 76);
        guard.closeSubpath();
        pen.filled(guard, QColor(40, 24, 14, 230));
    }
    QPainterPath oval;
    oval.addEllipse(QPointF(0, 69), 3.2, 5.0);
    pen.outlined(oval, QBrush(Look::hole), 0.8);

    neck(pen, 15, 52, 3.0, 3.5, Look::rosewood, 10);
    bridge(pen, 86, 5.6, 2.0, Look::rosewood);
    // Tailpiece.
    pen.outlined(taper(91, 98.6, 2.2, 3.4), QBrush(across(3.4, Look::metal, 150)), 0.8);
    // Eight strings as four pairs, ending at the top of the tailpiece at 91.
    strings(pen, 8, 15, 91, 2.2, 2.6, true);
    // A flat, wide head with four pegs a side.
    pen.outlined(headstock(1.0, 15, 5.2, 3.2, 1.6), QBrush(across(5.2, QColor(48, 26, 14))));
    pegs(pen, {{-6.8, 3.2}, {-6.6, 6.2}, {-6.2, 9.2}, {-5.8, 12.2}, {6.8, 3.2}, {6.6, 6.2}, {6.2, 9.2}, {5.8, 12.2}}, 1.05);
}

// 23 covers the rim of radius 22.6.
constexpr double banjoHalf = 23.0;
void banjo(const Pen& pen)
{
    // The rim, radius 22.6 around y 76.6, spans y 54 to 99.2, so the neck's end at 58 lies on the
    // drum.
    const QPointF centre(0, 76.6);
    // Metal rim, then the pale drum head with the brackets around it.
    QRadialGradient rim(centre - QPointF(6, 6), 26);
    rim.setColorAt(0.0, Look::ivory);
    rim.setColorAt(0.8, Look::metal);
    rim.setColorAt(1.0, Look::metalDark);
    pen.outlined(circle(centre, 22.6), QBrush(rim), Look::strokePx * 1.2);
    QRadialGradient head(centre - QPointF(5, 6), 22);
    head.setColorAt(0.0, QColor(252, 248, 236));
    head.setColorAt(1.0, Look::cream.darker(112));
    pen.outlined(circle(centre, 19.2), QBrush(head), 0.8);
    if (pen.detail)
        ring(pen, centre, 20.9, 18, 0.75, Look::metalDark.darker(130));
    neck(pen, 9.5, 58, 2.6, 3.1, Look::rosewood, 17);
    // Tailpiece from the rim's bottom to the bridge.
    if (pen.detail)
        pen.outlined(taper(87, 98, 1.2, 2.2), QBrush(across(2.2, Look::metal, 150)), 0.7);
    bridge(pen, 84, 5.2, 1.8, QColor(196, 150, 90));
    strings(pen, 4, 9.5, 87, 1.8, 2.4);
    // The short fifth string starts at its peg on the side of the neck.
    if (pen.detail) {
        // The fifth string runs from its side peg at y 31 down to the tailpiece.
        pen.line(QPointF(-2.4, 31), QPointF(-3.2, 87), Look::metal, 0.6);
        pegs(pen, {{-5.2, 31}}, 1.1);
    }
    pen.outlined(headstock(0.8, 9.5, 4.6, 2.8, 1.4), QBrush(across(4.6, Look::mahogany)));
    pegs(pen, {{-6.2, 3.2}, {-6.0, 7.0}, {6.2, 3.2}, {6.0, 7.0}}, 1.15);
}

constexpr double balalaikaHalf = 22.0;
// Three strings with three pegs: two on the left and one on the right.
void balalaika(const Pen& pen)
{
    QPainterPath half;
    half.moveTo(0, 49);
    half.cubicTo(5, 58, 14.5, 77, 20.5, 92.5);
    half.quadTo(22.2, 97.6, 17.5, 98.4);
    half.quadTo(9, 99.6, 0, 99.6);
    body(pen, Look::symmetric(half), Look::spruce);
    if (pen.detail) {
        // Guard plate below the sound hole.
        QPainterPath guard;
        guard.moveTo(-3.5, 76.5);
        guard.cubicTo(-8, 82, -9, 87, -7.5, 89);
        guard.lineTo(7.5, 89);
        guard.cubicTo(9, 87, 8, 82, 3.5, 76.5);
        guard.closeSubpath();
        pen.filled(guard, QColor(70, 40, 22, 200));
        // Rosette of dots.
        ring(pen, QPointF(0, 71), 4.3, 12, 0.45, Look::mahogany);
    }
    pen.outlined(circle(QPointF(0, 71), 3.0), QBrush(Look::hole), 0.8);
    neck(pen, 11, 54, 2.4, 3.0, Look::rosewood, 14);
    bridge(pen, 91, 4.4, 1.6, Look::rosewood);
    // The strings run past the bridge at 91 to 93.5.
    strings(pen, 3, 11, 93.5, 1.5, 2.2);
    // A spade-shaped head.
    QPainterPath headHalf;
    headHalf.moveTo(0, 0.4);
    headHalf.quadTo(3.8, 1.5, 4.4, 5.0);
    headHalf.lineTo(3.0, 11);
    headHalf.lineTo(0, 11);
    pen.outlined(Look::symmetric(headHalf), QBrush(across(4.4, Look::mahogany)));
    pegs(pen, {{-6.2, 4.4}, {-6.0, 8.2}, {6.2, 6.2}}, 1.1);
}

// 18.5 covers the body, whose curves reach about x 18.2.
constexpr double bassHalf = 18.5;
void bass(const Pen& pen)
{
    // An offset, double-cut solid body, the upper horn reaching further.
    QPainterPath shape;
    // The body is one closed outline rather than a mirrored half, because the horns differ: the
    // right one rises to 46.5, the left only to 53.5.
    shape.moveTo(3.4, 60);
    shape.cubicTo(3.8, 54, 6.5, 46.5, 10.5, 46.5);
    shape.cubicTo(13.6, 46.5, 13.4, 55, 12.8, 61);
    shape.cubicTo(12.2, 67, 17.6, 71, 17.9, 81.5);
    shape.cubicTo(18.2, 93.5, 10.5, 99.5, 0, 99.5);
    shape.cubicTo(-11.5, 99.5, -18.2, 93, -17.8, 83);
    shape.cubicTo(-17.4, 73.5, -12.4, 70.5, -12.6, 64.5);
    shape.cubicTo(-12.8, 58.5, -11.4, 53.5, -8.4, 53.5);
    shape.cubicTo(-5.6, 53.5, -3.8, 57, -3.4, 60);
    shape.closeSubpath();
    QLinearGradient paint(-18, 0, 18, 0);
    paint.setColorAt(0.0, Look::bassRed.darker(170));
    paint.setColorAt(0.4, Look::bassRed.lighter(125));
    paint.setColorAt(1.0, Look::bassRed.darker(150));
    pen.outlined(shape, QBrush(paint), Look::strokePx * 1.2);

    // Guard, two pickups, bridge and knobs.
    QPainterPath guard;
    guard.moveTo(-4.2, 58);
    guard.cubicTo(-9.5, 60, -10.5, 70, -8.0, 78);
    guard.lineTo(8.5, 78);
    guard.cubicTo(10.5, 70, 9.5, 60, 4.2, 58);
    guard.closeSubpath();
    pen.outlined(guard, QBrush(QColor(28, 26, 26)), 0.8);
    // Two pickups at 70.5 and 83, each with four pole dots 2 units apart when detail is on.
    for (double y : {70.5, 83.0}) {
        QPainterPath pickup;
        pickup.addRoundedRect(QRectF(-5.0, y - 2.0, 10.0, 4.0), 1.4, 1.4);
        pen.outlined(pickup, QBrush(QColor(16, 16, 16)), 0.8);
        if (pen.detail) {
            pen.p.setPen(Qt::NoPen);
            pen.p.setBrush(Look::metal);
            for (int i = 0; i < 4; ++i)
                pen.p.drawEllipse(QPointF(-3.0 + 2.0 * i, y), 0.55, 0.55);
        }
    }
    QPainterPath plate;
    plate.addRoundedRect(QRectF(-5.6, 89.5, 11.2, 4.2), 0.8, 0.8);
    pen.outlined(plate, QBrush(across(5.6, Look::metal, 150)), 0.8);
    if (pen.detail) {
        for (double y : {85.5, 90.5})
            pen.outlined(circle(QPointF(11.5, y), 1.5), QBrush(QColor(30, 30, 30)), 0.7);
    }
    // Twenty frets between 10 and 62.
    neck(pen, 10, 62, 2.5, 3.3, Look::rosewood, 20);
    strings(pen, 4, 10, 91.6, 1.6, 2.7);
    // Four keys in a row along one side of the head.
    QPainterPath head;
    head.moveTo(-2.8, 10);
    head.lineTo(-3.6, 1.5);
    head.quadTo(-3.4, 0.3, -1.6, 0.4);
    head.quadTo(4.2, 0.8, 5.2, 4.0);
    head.lineTo(2.5, 10);
    head.closeSubpath();
    pen.outlined(head, QBrush(across(4.4, QColor(226, 196, 146), 120)));
    if (pen.detail) {
        for (int i = 0; i < 4; ++i) {
            // Keys 2.3 units apart, starting at 1.8, all on the left side of the head.
            const double y = 1.8 + i * 2.3;
            QPainterPath key;
            key.addRoundedRect(QRectF(-7.6, y - 0.9, 3.2, 1.8), 0.8, 0.8);
            pen.line(QPointF(-4.4, y), QPointF(-3.2, y), Look::metalDark, 0.9);
            pen.outlined(key, QBrush(Look::metal), 0.7);
        }
    }
}

// 18 is half the keyboard's 36-unit depth, which becomes its width once rotated.
constexpr double pianoHalf = 18.0;
void piano(const Pen& pen)
{
    // Upright: the keyboard turned so that its keys point to the right.
    pen.p.save();
    // Rotating 90 degrees about y 50 maps the box's x from −50 to 50 onto y 0 to 100 and its depth
    // onto x −18 to 18, so the piano fills the same frame. hair is one picture pixel.
    pen.p.translate(0, 50);
    pen.p.rotate(90);
    drawKeyboard(pen.p, QRectF(-50, -18, 100, 36), 8, pen.px(1.0));
    pen.p.restore();
}

} // namespace

void drawKeyboard(QPainter& p, const QRectF& box, int whiteKeys, double hair)
{
    // Fall board (dark wood with a felt line) along the back, keys in front of it.
    const double boardDepth = box.height() * 0.22;
    // The fall board takes 22% of the depth, and the felt strip takes its bottom 20%, inset by one
    // hair at each side.
    const QRectF board(box.left(), box.top(), box.width(), boardDepth);
    QLinearGradient wood(board.topLeft(), board.bottomLeft());
    wood.setColorAt(0, QColor(60, 44, 34));
    wood.setColorAt(1, QColor(26, 18, 14));
    p.setPen(QPen(Look::outline, hair * Look::strokePx));
    p.setBrush(wood);
    p.drawRoundedRect(board, boardDepth * 0.25, boardDepth * 0.25);
    p.fillRect(QRectF(board.left() + hair, board.bottom() - boardDepth * 0.2, board.width() - 2 * hair, boardDepth * 0.2),
        QColor(150, 28, 36));

    const QRectF keys(box.left(), board.bottom(), box.width(), box.height() - boardDepth);
    // Each white key gets an equal share of the width: 100 units and 8 keys give 12.5.
    const double w = keys.width() / whiteKeys;
    for (int i = 0; i < whiteKeys; ++i) {
        const QRectF key(keys.left() + i * w, keys.top(), w, keys.height());
        QLinearGradient shade(key.topLeft(), key.bottomLeft());
        shade.setColorAt(0, QColor(222, 218, 208));
        shade.setColorAt(0.15, Look::ivory);
        shade.setColorAt(1, QColor(236, 230, 214));
        p.setPen(QPen(QColor(90, 86, 80), hair * 0.9));
        p.setBrush(shade);
        // Keys are inset by 0.4 hair at each side, which leaves a hairline gap between neighbours.
        p.drawRoundedRect(key.adjusted(hair * 0.4, 0, -hair * 0.4, 0), w * 0.12, w * 0.12);
    }
    // Black keys follow the octave's pattern from C: after C, D, F, G and A.
    static const bool blackAfter[7] = {true, true, false, true, true, true, false};
    // i % 7 counts from C. With 8 white keys, the gaps after keys 0, 1, 3, 4 and 5 get black keys
    // and those after 2 (E) and 6 (B) do not; the last white key never gets one after it. Each
    // black key is 0.6 key wide, centred on the gap and 60% as long.
    for (int i = 0; i + 1 < whiteKeys; ++i) {
        if (!blackAfter[i % 7])
            continue;
        const QRectF key(keys.left() + (i + 1) * w - w * 0.3, keys.top(), w * 0.6, keys.height() * 0.6);
        QLinearGradient shade(key.topLeft(), key.bottomLeft());
        shade.setColorAt(0, QColor(70, 70, 74));
        shade.setColorAt(0.85, Look::keyBlack);
        shade.setColorAt(1, QColor(60, 60, 64));
        p.setPen(QPen(Look::outline, hair * 0.8));
        p.setBrush(shade);
        p.drawRoundedRect(key, w * 0.1, w * 0.1);
    }
    // The outline is drawn after the black keys so that nothing covers it.
    p.setPen(QPen(Look::outline, hair * Look::strokePx));
    p.setBrush(Qt::NoBrush);
    p.drawRect(keys);
}

void draw(QPainter& p, Kind kind, const QRectF& box, double outerScale)
{
    // The guitar is the fallback if kind matches no case.
    double half = guitarHalf;
    void (*drawing)(const Pen&) = guitar;
    switch (kind) {
    case Kind::Guitar: half = guitarHalf; drawing = guitar; break;
    case Kind::Ukulele: half = ukuleleHalf; drawing = ukulele; break;
    case Kind::Mandolin: half = mandolinHalf; drawing = mandolin; break;
    case Kind::Banjo: half = banjoHalf; drawing = banjo; break;
    case Kind::Balalaika: half = balalaikaHalf; drawing = balalaika; break;
    case Kind::Bass: half = bassHalf; drawing = bass; break;
    case Kind::Piano: half = pianoHalf; drawing = piano; break;
    }
    // Takes the largest unit that fits both the 100-unit height and the instrument's width: a 200
    // × 300 box for the guitar gives min(3, 200/35 = 5.71) = 3.
    const double unit = std::min(box.height() / 100.0, box.width() / (2 * half));
    p.save();
    // Places frame y 50 on the box centre.
    p.translate(box.center().x(), box.center().y() - 50 * unit);
    p.scale(unit, unit);
    // Detail is on when the 100-unit frame is at least 40 pixels tall in the final picture.
    drawing(Pen{p, unit * outerScale, 100 * unit * outerScale >= 40});
    p.restore();
}

} // namespace Instruments
