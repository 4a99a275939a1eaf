// The tuners' pictures: the eleven instrument photographs on black (":/Violin.jpg"
// ...), the explorer's instrument buttons in four states, and the menu icons
// and backgrounds the tuners' style sheet and menus name.

#include "Instruments.h"
#include "Look.h"
#include "PictureSet.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// The violin family, drawn from the top of the scroll (y 0) to the end of the
// body or endpin (y 100), centred on x 0. Each is fitted to its picture by its
// extent, so only proportions and details tell the four apart: the violin
// slim and orange with a chin rest and one fine tuner, the viola broader and
// darker, the cello on a long endpin with deep sides and four fine tuners, the
// double bass with sloping shoulders, geared machine heads and a wide lower body.
struct BowedShape
{
    double bodyTop;     // where the upper bout starts
    double upper;       // half-widths of the bouts and the waist
    double waist;
    double lower;
    double shoulder;    // 0 round shoulders, 1 sloping like a double bass
    double endpin;      // length below the body
    QColor varnish;
    double ribs;        // depth of the sides seen aslant, 0 for a flat view
    int fineTuners;     // on the tailpiece, from the highest string down
    bool chinrest;
    bool machineHeads;  // metal gears in place of wooden pegs
};

const BowedShape kViolin{38, 14.5, 9.4, 17.5, 0.0, 0.0, QColor(204, 112, 36), 0.0, 1, true, false};
const BowedShape kViola{33, 18.0, 12.2, 22.0, 0.0, 0.0, QColor(118, 46, 26), 0.0, 0, true, false};
const BowedShape kCello{30, 16.0, 10.5, 20.5, 0.0, 15.0, QColor(150, 70, 28), 2.4, 4, false, false};
const BowedShape kDoubleBass{27, 12.0, 10.8, 22.5, 1.0, 7.0, QColor(92, 48, 24), 3.2, 0, false, true};

QPainterPath bowedOutline(const BowedShape& s)
{
    const double top = s.bodyTop;
    const double bottom = 100.0 - s.endpin;
    const double h = bottom - top;
    QPainterPath half;
    half.moveTo(0, top);
    if (s.shoulder > 0) {
        // Sloping shoulders run down from the neck to the upper bout.
        half.cubicTo(s.upper * 0.3, top, s.upper * 0.75, top + 0.1 * h, s.upper * 0.97, top + 0.22 * h);
        half.cubicTo(s.upper * 1.03, top + 0.28 * h, s.upper * 0.98, top + 0.33 * h, s.upper * 0.99, top + 0.37 * h);
    } else {
        half.cubicTo(s.upper * 0.55, top, s.upper, top + 0.06 * h, s.upper, top + 0.19 * h);
        half.cubicTo(s.upper, top + 0.29 * h, s.upper * 0.93, top + 0.33 * h, s.upper * 0.99, top + 0.37 * h);
    }
    // Pointed corners around the C-bout.
    half.cubicTo(s.waist * 1.02, top + 0.37 * h, s.waist * 0.98, top + 0.44 * h, s.waist, top + 0.5 * h);
    half.cubicTo(s.waist * 1.02, top + 0.57 * h, s.waist * 1.08, top + 0.63 * h, s.lower * 0.95, top + 0.63 * h);
    half.cubicTo(s.lower * 0.9, top + 0.67 * h, s.lower, top + 0.7 * h, s.lower, top + 0.8 * h);
    half.cubicTo(s.lower, top + 0.94 * h, s.lower * 0.55, bottom, 0, bottom);
    return Look::symmetric(half);
}

QPainterPath fHole(double x, double y, double length, bool mirrored)
{
    const double m = mirrored ? -1.0 : 1.0;
    QPainterPath f;
    f.moveTo(x + m * 0.9, y - length / 2);
    f.cubicTo(x - m * 0.6, y - length / 4, x + m * 0.8, y + length / 4, x - m * 0.9, y + length / 2);
    return f;
}

void drawBowed(QPainter& p, const BowedShape& s, double scale)
{
    const double hair = 1.0 / scale;
    const double bottom = 100.0 - s.endpin;
    const double h = bottom - s.bodyTop;
    const QPen outline(Look::outline, 1.2 * hair, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Endpin: the cello's ends in a steel point, the double bass's in a rubber foot.
    if (s.endpin > 0) {
        p.setPen(QPen(Look::metalDark, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, bottom), QPointF(0, 100));
        p.setPen(outline);
        p.setBrush(s.machineHeads ? Look::keyBlack : Look::metal);
        if (s.machineHeads)
            p.drawRoundedRect(QRectF(-1.5, 97.6, 3.0, 2.4), 0.8, 0.8);
        else
            p.drawPolygon(QPolygonF({QPointF(-0.9, 97.0), QPointF(0.9, 97.0), QPointF(0, 100)}));
    }

    // The sides, seen past the edge of the top as the instrument lies aslant.
    const QPainterPath body = bowedOutline(s);
    if (s.ribs > 0) {
        p.setPen(outline);
        p.setBrush(s.varnish.darker(170));
        p.drawPath(body.translated(s.ribs, s.ribs * 0.35));
    }

    // Body with its varnish shading and purfling.
    QRadialGradient wood(QPointF(-s.lower * 0.3, s.bodyTop + 0.35 * h), s.lower * 2.2);
    wood.setColorAt(0.0, s.varnish.lighter(150));
    wood.setColorAt(0.55, s.varnish);
    wood.setColorAt(1.0, s.varnish.darker(190));
    p.setPen(outline);
    p.setBrush(wood);
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 22, 12, 180), 0.5));
    const double middle = (s.bodyTop + bottom) / 2;
    QTransform inset;
    inset.translate(0, middle);
    inset.scale(0.93, 0.965);
    inset.translate(0, -middle);
    p.drawPath(inset.map(body));

    // f-holes beside the bridge.
    const double bridgeY = s.bodyTop + 0.56 * h;
    p.setPen(QPen(Look::hole, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(fHole(s.waist * 0.62, bridgeY - 0.02 * h, 0.22 * h, false));
    p.drawPath(fHole(-s.waist * 0.62, bridgeY - 0.02 * h, 0.22 * h, true));

    // Neck, pegbox and scroll.
    const double neckHalf = 2.0;
    QPainterPath neck;
    neck.addRect(QRectF(-neckHalf, 9, 2 * neckHalf, s.bodyTop - 9 + 1));
    p.setPen(outline);
    p.setBrush(s.varnish.darker(120));
    p.drawPath(neck);
    p.setBrush(s.varnish.darker(140));
    p.drawRoundedRect(QRectF(-2.3, 3.5, 4.6, 7.5), 1.5, 1.5);
    QRadialGradient scrollShade(QPointF(-0.8, 2.4), 3.2);
    scrollShade.setColorAt(0, s.varnish.lighter(130));
    scrollShade.setColorAt(1, s.varnish.darker(150));
    p.setBrush(scrollShade);
    p.drawEllipse(QPointF(0, 2.6), 2.6, 2.6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Look::outline, 0.5));
    p.drawEllipse(QPointF(0, 2.6), 1.3, 1.3);
    p.setPen(outline);
    if (s.machineHeads) {
        // Two brass plates down the pegbox's sides, each with two gears and keys.
        p.setBrush(QColor(196, 160, 72));
        p.drawRect(QRectF(2.3, 4.0, 1.0, 7.0));
        p.drawRect(QRectF(-3.3, 4.0, 1.0, 7.0));
        for (double y : {5.6, 9.2}) {
            for (double side : {1.0, -1.0}) {
                p.setBrush(QColor(196, 160, 72));
                p.drawEllipse(QPointF(side * 3.9, y), 1.0, 1.0);
                p.drawLine(QPointF(side * 4.9, y), QPointF(side * 6.0, y));
                p.setBrush(Look::cream);
                p.drawEllipse(QPointF(side * 7.0, y), 1.1, 1.5);
            }
        }
    } else {
        // Wooden pegs, two a side.
        p.setBrush(Look::keyBlack);
        for (double y : {5.0, 8.5}) {
            p.drawRoundedRect(QRectF(2.0, y - 0.7, 4.2, 1.4), 0.6, 0.6);
            p.drawRoundedRect(QRectF(-6.2, y + 1.2 - 0.7, 4.2, 1.4), 0.6, 0.6);
        }
    }

    // Fingerboard over the neck and the upper body.
    const double boardEnd = s.bodyTop + 0.42 * h;
    QPainterPath board;
    board.moveTo(-1.6, 10.5);
    board.lineTo(1.6, 10.5);
    board.lineTo(2.9, boardEnd);
    board.quadTo(0, boardEnd + 1.0, -2.9, boardEnd);
    board.closeSubpath();
    p.setBrush(Look::keyBlack);
    p.drawPath(board);

    // Bridge, tailpiece and the four strings.
    p.setBrush(Look::cream);
    p.drawRoundedRect(QRectF(-4.2, bridgeY - 0.6, 8.4, 1.4), 0.5, 0.5);
    const double tailTop = bridgeY + 0.08 * h;
    QPainterPath tail;
    tail.moveTo(-2.6, tailTop);
    tail.lineTo(2.6, tailTop);
    tail.lineTo(1.6, bottom - 0.07 * h);
    tail.lineTo(-1.6, bottom - 0.07 * h);
    tail.closeSubpath();
    p.setBrush(Look::keyBlack);
    p.drawPath(tail);
    // The chin rest sits on the lower bout left of the tailpiece.
    if (s.chinrest) {
        p.save();
        p.translate(-s.lower * 0.42, bottom - 0.09 * h);
        p.rotate(-14);
        p.drawEllipse(QPointF(0, 0), s.lower * 0.34, 0.075 * h);
        p.restore();
    }
    // Strings from the lowest on the left; the fine tuners count from the highest.
    for (int i = 0; i < 4; ++i) {
        const double t = (i - 1.5) / 1.5;
        p.setPen(QPen(Look::metal, (1.2 - 0.12 * i) * hair * 1.4));
        p.drawLine(QPointF(t * 1.1, 10.5), QPointF(t * 3.2, bridgeY));
        p.drawLine(QPointF(t * 3.2, bridgeY), QPointF(t * 1.9, tailTop + 0.6));
        if (3 - i < s.fineTuners) {
            p.setPen(QPen(Look::outline, 0.3));
            p.setBrush(Look::metal);
            p.drawEllipse(QPointF(t * 1.9, tailTop + 1.6), 0.65, 0.65);
        }
    }
}

// A dombra: a pear-shaped body on a long fretted neck, two strings.
void drawDombra(QPainter& p, double scale)
{
    const double hair = 1.0 / scale;
    const QPen outline(Look::outline, 1.2 * hair, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const double bodyTop = 52.0;
    QPainterPath half;
    half.moveTo(0, bodyTop);
    half.cubicTo(5, bodyTop, 11, bodyTop + 14, 14, bodyTop + 28);
    half.cubicTo(16, bodyTop + 40, 10, 100, 0, 100);
    const QPainterPath body = Look::symmetric(half);
    QRadialGradient wood(QPointF(-4, 78), 26);
    wood.setColorAt(0, Look::spruce.lighter(110));
    wood.setColorAt(0.6, Look::koa);
    wood.setColorAt(1, Look::mahogany);
    p.setPen(outline);
    p.setBrush(wood);
    p.drawPath(body);

    // Neck and head.
    p.setBrush(Look::mahogany);
    p.drawRect(QRectF(-1.8, 8, 3.6, bodyTop - 8 + 2));
    QPainterPath head;
    head.moveTo(-1.8, 9);
    head.lineTo(-2.6, 0.5);
    head.quadTo(0, -0.8, 2.6, 0.5);
    head.lineTo(1.8, 9);
    head.closeSubpath();
    p.setBrush(Look::mahogany.darker(120));
    p.drawPath(head);
    p.setBrush(Look::ivory);
    p.drawEllipse(QPointF(3.6, 3.2), 1.3, 0.8);
    p.drawEllipse(QPointF(-3.6, 5.6), 1.3, 0.8);

    // Frets down the neck, closer together towards the body.
    p.setPen(QPen(Look::metal, 0.5));
    double y = 9.0;
    double step = 3.6;
    while (y + step < bodyTop) {
        y += step;
        p.drawLine(QPointF(-1.8, y), QPointF(1.8, y));
        step *= 0.943;
    }

    // Bridge and strings.
    p.setPen(outline);
    p.setBrush(Look::cream);
    p.drawRoundedRect(QRectF(-3.0, 84, 6.0, 1.2), 0.4, 0.4);
    p.setBrush(Look::rosewood);
    p.drawRoundedRect(QRectF(-2.2, 95.5, 4.4, 1.8), 0.5, 0.5);
    for (double x : {-0.6, 0.6}) {
        p.setPen(QPen(Look::cream, 0.8 * hair * 1.4));
        p.drawLine(QPointF(x * 0.8, 9), QPointF(x * 1.6, 84.6));
        p.drawLine(QPointF(x * 1.6, 84.6), QPointF(x * 1.4, 96.3));
    }
}

enum class Tuner { Violin, Viola, Cello, DoubleBass, Guitar, BassGuitar, Ukulele, Banjo, Balalaika, Mandolin, Dombra };

void drawInstrument(QPainter& p, Tuner tuner, const QRectF& box)
{
    auto bowed = [&](const BowedShape& shape) {
        Look::drawFitted(p, box, [&](QPainter& q, double scale) {
            q.translate(0, -50);
            drawBowed(q, shape, scale);
        });
    };
    switch (tuner) {
    case Tuner::Violin: bowed(kViolin); return;
    case Tuner::Viola: bowed(kViola); return;
    case Tuner::Cello: bowed(kCello); return;
    case Tuner::DoubleBass: bowed(kDoubleBass); return;
    case Tuner::Dombra:
        Look::drawFitted(p, box, [&](QPainter& q, double scale) {
            q.translate(0, -50);
            drawDombra(q, scale);
        });
        return;
    case Tuner::Guitar: Instruments::draw(p, Instruments::Kind::Guitar, box); return;
    case Tuner::BassGuitar: Instruments::draw(p, Instruments::Kind::Bass, box); return;
    case Tuner::Ukulele: Instruments::draw(p, Instruments::Kind::Ukulele, box); return;
    case Tuner::Banjo: Instruments::draw(p, Instruments::Kind::Banjo, box); return;
    case Tuner::Balalaika: Instruments::draw(p, Instruments::Kind::Balalaika, box); return;
    case Tuner::Mandolin: Instruments::draw(p, Instruments::Kind::Mandolin, box); return;
    }
}

const struct {
    const char* name;
    Tuner tuner;
} kTuners[] = {
    {"Violin", Tuner::Violin},
    {"Viola", Tuner::Viola},
    {"Cello", Tuner::Cello},
    {"DoubleBass", Tuner::DoubleBass},
    {"Guitar", Tuner::Guitar},
    {"BassGuitar", Tuner::BassGuitar},
    {"Ukulele", Tuner::Ukulele},
    {"Banjo", Tuner::Banjo},
    {"Balalaika", Tuner::Balalaika},
    {"Mandolin", Tuner::Mandolin},
    {"Dombra", Tuner::Dombra},
};

// A photograph: the instrument lying slightly aslant under a spot light on
// black.
QString writePhoto(const QString& dir, const QString& name, Tuner tuner)
{
    const QSize size(600, 800);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QRadialGradient spot(QPointF(300, 380), 430);
    spot.setColorAt(0, QColor(58, 52, 46));
    spot.setColorAt(0.6, QColor(22, 20, 18));
    spot.setColorAt(1, Qt::black);
    p.fillRect(image.rect(), spot);
    p.save();
    p.translate(300, 400);
    p.rotate(-12);
    p.translate(-300, -400);
    drawInstrument(p, tuner, QRectF(90, 50, 420, 700));
    p.restore();
    p.end();
    image.save(QDir(dir).filePath(name), "JPG", 90);
    return name;
}

void drawTile(QPainter& p, Tuner tuner, bool pressed, bool hover)
{
    const QRectF tile(1, 1, 90, 90);
    if (pressed)
        Look::drawPlate(p, tile, 9, Look::plateBottom, Look::plateTop.darker(120), Look::accent, 2.0);
    else
        Look::drawPlate(p, tile, 9, Look::plateTop, Look::plateBottom, Look::plateEdge, 1.0);
    if (pressed)
        Look::drawGlow(p, tile, 9, tile.center(), 50, hover ? 150 : 100);
    else if (hover)
        Look::drawGloss(p, tile, 9, 90);
    drawInstrument(p, tuner, QRectF(14, 8, 64, 76));
}

void drawShareIcon(QPainter& p)
{
    // Three joined circles: the usual sign for passing something on.
    p.setPen(QPen(Look::inkDim, 1.4));
    p.drawLine(QPointF(4, 8), QPointF(12, 3.5));
    p.drawLine(QPointF(4, 8), QPointF(12, 12.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Look::accent);
    for (const QPointF& c : {QPointF(4, 8), QPointF(12, 3.5), QPointF(12, 12.5)})
        p.drawEllipse(c, 2.6, 2.6);
}

void drawAboutBackground(QPainter& p)
{
    QLinearGradient ground(0, 0, 0, 400);
    ground.setColorAt(0, QColor(46, 50, 58));
    ground.setColorAt(1, QColor(12, 12, 14));
    p.fillRect(QRectF(0, 0, 400, 400), ground);
    // Faint strings across the ground.
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 16 + 4 * i), 1.0 + 0.4 * i));
        p.drawLine(QPointF(-20, 300 + 14 * i), QPointF(420, 120 + 22 * i));
    }
}

void drawDownArrow(QPainter& p)
{
    QPainterPath arrow;
    arrow.moveTo(1, 2.5);
    arrow.lineTo(8, 2.5);
    arrow.lineTo(4.5, 7);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Look::inkDim);
    p.drawPath(arrow);
}

QStringList generateTunerPictures(const QString& dir)
{
    QStringList files;
    for (const auto& t : kTuners) {
        const QString name = QLatin1String(t.name);
        const Tuner tuner = t.tuner;
        files += writePhoto(dir, name + QStringLiteral(".jpg"), tuner);
        const QString button = name + QStringLiteral("Button");
        // The cello's plain picture lives at a path of its own.
        const QString plain = tuner == Tuner::Cello ? QStringLiteral("_resources/imgs/CelloButton.png") : button + QStringLiteral(".png");
        const QSize size(92, 92);
        files += Look::writePicture(dir, plain, size, [tuner](QPainter& p) { drawTile(p, tuner, false, false); });
        files += Look::writePicture(dir, button + QStringLiteral("_hvr.png"), size,
            [tuner](QPainter& p) { drawTile(p, tuner, false, true); });
        files += Look::writePicture(dir, button + QStringLiteral("_pressed.png"), size,
            [tuner](QPainter& p) { drawTile(p, tuner, true, false); });
        files += Look::writePicture(dir, button + QStringLiteral("_pressed_hvr.png"), size,
            [tuner](QPainter& p) { drawTile(p, tuner, true, true); });
    }
    files += Look::writePicture(dir, QStringLiteral("recommend.png"), QSize(16, 16), drawShareIcon);
    files += Look::writePicture(dir, QStringLiteral("aboutbackground.png"), QSize(400, 400), drawAboutBackground);
    files += Look::writePicture(dir, QStringLiteral("spinbox_button_dw.png"), QSize(9, 9), drawDownArrow);
    return files;
}

} // namespace

void Instruments::drawViolin(QPainter& p, const QRectF& box)
{
    drawInstrument(p, Tuner::Violin, box);
}

PICTURE_SET(tunerPictures, generateTunerPictures);
