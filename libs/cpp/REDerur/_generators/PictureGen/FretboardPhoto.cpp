/*
 * Paints the fretboard photographs in layers on a square 32-bit image, working in units of a 256
 * square scaled by pixelsPerUnit. paintNeck lays down the dark surroundings, the side of the neck,
 * the grained board, the binding, the headstock veneer, the dots, the frets and the nut; the
 * caller then draws the strings through paintStrings. placeFingers turns a chord's values into
 * fingertips, which paintFingers draws over their blurred shadows and the blurred hand. finish
 * adds softness, grain and a vignette. fretX, topEdge, bottomEdge and stringY derive every
 * position from the one Neck, so all the layers line up.
 */
#include "FretboardPhoto.h"

#include "Texture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// The x of the nut in units; everything left of it is headstock, and along() starts measuring from
// here.
constexpr double kNutX = 30.0;
constexpr double kSize = FretboardPhoto::extent;     // units across the photo
constexpr int kPixels = FretboardPhoto::size;        // pixels across the photo
constexpr int kPerUnit = FretboardPhoto::pixelsPerUnit;

using Finger = FretboardPhoto::Finger;
using Texture::blurred;
using Texture::unitNoise;
using Texture::valueNoise;

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

// How far x lies from the nut toward the right edge, clamped to 0..1: x = 143 gives 113 / 226 =
// 0.5, and any x left of the nut gives 0.
double along(double x)
{
    return qBound(0.0, (x - kNutX) / (kSize - kNutX), 1.0);
}

// Dark, out-of-focus surroundings with a warm light from the upper left.
void paintSurroundings(QImage& image)
{
    for (int py = 0; py < kPixels; ++py) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < kPixels; ++px) {
            const double x = double(px) / kPerUnit, y = double(py) / kPerUnit;
            // The light falls off linearly with distance from (40, 20); at 330 units away it is
            // 0.45 of full.
            const double light = 1.0 - 0.55 * std::hypot(x - 40.0, y - 20.0) / 330.0;
            const double blotch = valueNoise(x, y, 48.0, 7) * 0.35 + 0.65;
            const double v = light * blotch;
            line[px] = qRgb(int(58 * v), int(44 * v), int(36 * v));
        }
    }
}

QPointF curvePoint(const Finger& finger, double t)
{
    // A slight bend toward the body of the instrument, as a relaxed finger has.
    const QPointF bend((finger.tip.x() + finger.base.x()) / 2 + 6, (finger.tip.y() + finger.base.y()) / 2);
    // A quadratic Bezier from the base (t = 0) to the tip (t = 1), with its control point at the
    // midpoint moved 6 units right, away from the nut.
    return (1 - t) * (1 - t) * finger.base + 2 * (1 - t) * t * bend + t * t * finger.tip;
}

// The finger's outline: wider toward the hand, round at the tip.
QPainterPath fingerShape(const Finger& finger)
{
    constexpr int steps = 24;
    QPolygonF left, right;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF p = curvePoint(finger, t);
        // The tangent comes from a central difference over plus or minus 0.01, clamped to the
        // curve's ends, so t = 0 and t = 1 use a one-sided step.
        const QPointF q = curvePoint(finger, qMin(1.0, t + 0.01)) - curvePoint(finger, qMax(0.0, t - 0.01));
        const double length = std::hypot(q.x(), q.y());
        const QPointF normal(-q.y() / length, q.x() / length);
        // The half width runs from 1.25 * width / 2 at the base to exactly width / 2 at the tip,
        // which matches the tip circle's radius, so the union has no step.
        const double half = finger.width / 2 * (1.25 - 0.25 * t);
        left.append(p + normal * half);
        right.prepend(p - normal * half);
    }
    QPainterPath outline;
    outline.addPolygon(left + right);
    outline.closeSubpath();
    QPainterPath tip;
    tip.addEllipse(finger.tip, finger.width / 2, finger.width / 2);
    return outline.united(tip);
}

void paintFingerShadows(QImage& image, const QVector<Finger>& fingers)
{
    QImage shadow(image.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 150));
        p.scale(kPerUnit, kPerUnit);
        for (const Finger& finger : fingers)
            p.drawPath(fingerShape(finger).translated(5, 6));
    }
    QPainter p(&image);
    p.drawImage(0, 0, blurred(shadow, 3 * kPerUnit));
}

// The back of the hand beyond the far edge of the neck, out of focus, joining
// the fingers that reach in from the top.
void paintHand(QImage& image, const QVector<Finger>& fingers)
{
    // Takes the span of the bases of fingers that reach in from the top (base y <= 0); a finger
    // based below the top, such as one from below, is left out.
    double left = kSize, right = 0;
    for (const Finger& finger : fingers) {
        if (finger.base.y() > 0)
            continue;
        left = qMin(left, finger.base.x());
        right = qMax(right, finger.base.x());
    }
    if (left > right)
        return;
    QImage hand(image.size(), QImage::Format_ARGB32_Premultiplied);
    hand.fill(Qt::transparent);
    {
        QPainter p(&hand);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(kPerUnit, kPerUnit);
        // The ellipse reaches 34 units beyond the span on each side and runs from y = -60 to 40,
        // so most of it lies outside the frame.
        const QRectF back(left - 34, -60, right - left + 68, 100);
        QRadialGradient skin(back.center() + QPointF(-10, 10), back.width() * 0.7);
        skin.setColorAt(0.0, QColor(214, 150, 122));
        skin.setColorAt(1.0, QColor(120, 70, 52));
        p.setPen(Qt::NoPen);
        p.setBrush(skin);
        p.drawEllipse(back);
    }
    QPainter p(&image);
    p.drawImage(0, 0, blurred(hand, 4 * kPerUnit));
}

void paintFinger(QPainter& p, const Finger& finger)
{
    const QPainterPath shape = fingerShape(finger);
    // The axis runs from tip to base; across is its unit normal, and half spans half the
    // fingertip's width along that normal.
    const QLineF axis(finger.tip, finger.base);
    const QLineF across = axis.normalVector().unitVector();
    const QPointF half = (across.p2() - across.p1()) * (finger.width / 2);

    // Skin, rounder in the middle: dark at both sides, a soft highlight left of centre.
    QLinearGradient skin(finger.tip - half, finger.tip + half);
    skin.setColorAt(0.0, QColor(150, 88, 68));
    skin.setColorAt(0.3, QColor(226, 166, 136));
    skin.setColorAt(0.45, QColor(238, 184, 154));
    skin.setColorAt(0.8, QColor(200, 132, 104));
    skin.setColorAt(1.0, QColor(132, 74, 56));
    p.setPen(QPen(QColor(110, 60, 44, 160), 0.8));
    p.setBrush(skin);
    p.drawPath(shape);

    const QLineF unit = axis.unitVector();
    const QPointF forward = unit.p2() - unit.p1(); // from the tip toward the hand

    // Knuckle creases.
    p.setPen(QPen(QColor(140, 80, 62, 150), 1.0));
    for (double d : {34.0, 62.0}) {
        // The crease distances scale with the width: at width 19 they sit 34 and 62 units back
        // from the tip.
        const QPointF c = finger.tip + forward * (d * finger.width / 19.0);
        p.drawLine(c - half * 0.55, c + half * 0.55);
        p.drawLine(c - half * 0.4 + forward * 2.5, c + half * 0.4 + forward * 2.5);
    }

    // The nail, near the tip.
    p.save();
    // The nail's local x axis points from the tip toward the hand, so the rectangle reaches 0.15
    // of its length in front of this anchor and the rest behind it.
    p.translate(finger.tip + forward * (finger.width * 0.42));
    p.rotate(qRadiansToDegrees(std::atan2(forward.y(), forward.x())));
    const double nailLength = finger.width * 0.62, nailWidth = finger.width * 0.56;
    QLinearGradient nail(0, -nailWidth / 2, 0, nailWidth / 2);
    nail.setColorAt(0.0, QColor(214, 160, 146));
    nail.setColorAt(0.4, QColor(246, 214, 204));
    nail.setColorAt(1.0, QColor(200, 142, 128));
    p.setPen(QPen(QColor(168, 108, 92), 0.8));
    p.setBrush(nail);
    p.drawRoundedRect(QRectF(-nailLength * 0.15, -nailWidth / 2, nailLength, nailWidth), nailWidth * 0.45, nailWidth * 0.45);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(nailLength * 0.1, -nailWidth * 0.2), QPointF(nailLength * 0.6, -nailWidth * 0.2));
    p.restore();

    // The pad where it presses the string is lit from above.
    QRadialGradient pad(finger.tip + forward * 3 - half * 0.3, finger.width * 0.45);
    pad.setColorAt(0.0, QColor(255, 214, 190, 120));
    pad.setColorAt(1.0, QColor(255, 214, 190, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(pad);
    p.drawEllipse(finger.tip + forward * 3, finger.width * 0.5, finger.width * 0.5);
}

} // namespace

FretboardPhoto::FretboardPhoto(const Neck& neck)
    : m_neck(neck)
{
}

double FretboardPhoto::fretX(double fret) const
{
    // Equal-tempered spacing: fret 12 lands half the scale length right of the nut; with
    // scaleLength 600, fret 1 is at about 63.7 and fret 8 at about 252.0.
    return kNutX + m_neck.scaleLength * (1.0 - std::pow(2.0, -fret / 12.0));
}

void FretboardPhoto::beginUnits(QPainter& p, QImage& image)
{
    // The painter must end, by scope exit or end(), before another painter opens on the same image
    // or its pixels are written through scanLine; the callers arrange this with braces.
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kPerUnit, kPerUnit);
}

double FretboardPhoto::topEdge(double x) const
{
    // The edges are linear in x from the nut to the right edge and stay at their nut values left
    // of the nut, since along() clamps to 0.
    return lerp(m_neck.topAtNut, m_neck.topAtEnd, along(x));
}

double FretboardPhoto::bottomEdge(double x) const
{
    return lerp(m_neck.bottomAtNut, m_neck.bottomAtEnd, along(x));
}

// Position 0 lowest, the last position highest, evenly inside the board with
// a margin at each edge.
double FretboardPhoto::stringY(double position, double x) const
{
    const double top = topEdge(x), bottom = bottomEdge(x);
    const double margin = (bottom - top) * 0.09;
    // Example: a board from 20 to 206 with three strings gives a margin of 16.74 and a step of
    // 76.26, so position 0 lies at 189.26 and position 2 at 36.74.
    const double step = (bottom - top - 2 * margin) / (m_neck.strings - 1);
    return bottom - margin - position * step;
}

void FretboardPhoto::paintNeck(QImage& image) const
{
    paintSurroundings(image);

    // The side of the neck below the board: a rounded wooden edge in shadow.
    for (int px = 0; px < kPixels; ++px) {
        const double x = double(px) / kPerUnit;
        const double bottom = bottomEdge(x);
        // A 16-unit band under the board's bottom edge, darkening from full to a quarter as t goes
        // from 0 to 1, clipped at the bottom of the image.
        for (int py = int(bottom * kPerUnit); py < qMin(kPixels, int((bottom + 16) * kPerUnit)); ++py) {
            const double y = double(py) / kPerUnit;
            const double t = (y - bottom) / 16.0;
            const double grain = valueNoise(x * 0.25, y * 2.0, 6.0, 11);
            const double v = (1.0 - t * 0.75) * (0.8 + 0.2 * grain);
            reinterpret_cast<QRgb*>(image.scanLine(py))[px] = qRgb(int(120 * v), int(74 * v), int(42 * v));
        }
    }

    // The board: long, wavy grain running along the neck.
    const QColor& wood = m_neck.board;
    for (int py = 0; py < kPixels; ++py) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < kPixels; ++px) {
            const double x = double(px) / kPerUnit, y = double(py) / kPerUnit;
            const double top = topEdge(x), bottom = bottomEdge(x);
            // Only pixels between the edges are painted, so the surroundings and the side of the
            // neck stay as they are elsewhere.
            if (y < top || y >= bottom)
                continue;
            const double across = (y - top) / (bottom - top);
            const double wave = valueNoise(x, y, 36.0, 3) * 9.0;
            const double grain = 0.5 + 0.5 * std::sin((y + wave) * 1.7 + valueNoise(x, y, 9.0, 5) * 2.5);
            const double streak = valueNoise(x * 0.08, y * 1.6, 4.0, 9);
            const double shade = 0.82 + 0.18 * std::sin(across * M_PI); // rounded board catches more light in the middle
            const double light = 1.05 - 0.35 * along(x);
            const double v = shade * light * (0.72 + 0.16 * grain + 0.2 * streak);
            // v can pass 1, so each channel is capped at 255.
            line[px] = qRgb(qMin(255, int(wood.red() * v)), qMin(255, int(wood.green() * v)), qMin(255, int(wood.blue() * v)));
        }
    }

    QPainter p;
    beginUnits(p, image);
    // A cream binding along both edges of the board.
    p.setPen(QPen(QColor(214, 198, 160), 2.0));
    p.drawLine(QPointF(kNutX, m_neck.topAtNut + 1), QPointF(kSize, m_neck.topAtEnd + 1));
    p.setPen(QPen(QColor(170, 152, 118), 2.0));
    p.drawLine(QPointF(kNutX, m_neck.bottomAtNut - 1), QPointF(kSize, m_neck.bottomAtEnd - 1));

    // The headstock veneer left of the nut.
    QLinearGradient veneer(0, 0, kNutX, 0);
    veneer.setColorAt(0.0, QColor(28, 18, 12));
    veneer.setColorAt(1.0, QColor(52, 33, 22));
    p.fillRect(QRectF(0, m_neck.topAtNut - 4, kNutX, m_neck.bottomAtNut - m_neck.topAtNut + 8), veneer);

    // Pearl dots on the third, fifth and seventh fret.
    for (int fret : {3, 5, 7}) {
        // Each dot sits midway between the previous fret and its own, on a string line that may be
        // fractional.
        const double x = (fretX(fret - 1) + fretX(fret)) / 2;
        const double y = stringY(m_neck.inlayPosition, x);
        QRadialGradient pearl(QPointF(x - 2, y - 2), 7);
        pearl.setColorAt(0.0, QColor(250, 248, 240));
        pearl.setColorAt(0.6, QColor(214, 222, 226));
        pearl.setColorAt(1.0, QColor(168, 176, 186));
        p.setPen(Qt::NoPen);
        p.setBrush(pearl);
        p.drawEllipse(QPointF(x, y), 5.5, 5.5);
    }

    for (int fret = 1; fret <= 8; ++fret) {
        const double x = fretX(fret);
        // Frets only move right as the number grows, so the first one past the frame ends the
        // loop.
        if (x > kSize + 4)
            break;
        const double top = topEdge(x), bottom = bottomEdge(x);
        p.fillRect(QRectF(x + 2, top, 3, bottom - top), QColor(0, 0, 0, 70)); // shadow on the board
        QLinearGradient wire(x - 2, 0, x + 2, 0);
        wire.setColorAt(0.0, QColor(96, 96, 92));
        wire.setColorAt(0.45, QColor(236, 234, 226));
        wire.setColorAt(0.6, QColor(250, 250, 246));
        wire.setColorAt(1.0, QColor(110, 108, 102));
        p.fillRect(QRectF(x - 2, top - 1, 4, bottom - top + 2), wire);
    }
    // The bone nut.
    QLinearGradient bone(kNutX - 6, 0, kNutX + 2, 0);
    bone.setColorAt(0.0, QColor(190, 178, 150));
    bone.setColorAt(0.5, QColor(244, 236, 214));
    bone.setColorAt(1.0, QColor(200, 188, 160));
    p.fillRect(QRectF(kNutX - 6, m_neck.topAtNut - 3, 8, m_neck.bottomAtNut - m_neck.topAtNut + 6), bone);
}

void FretboardPhoto::paintStrings(QPainter& p, const QVector<double>& startX) const
{
    for (int position = 0; position < m_neck.strings; ++position) {
        // startX needs one entry per string; each string runs straight from its start to the right
        // edge, following the widening board only through stringY at its two ends.
        const QPointF from(startX[position], stringY(position, startX[position])), to(kSize, stringY(position, kSize));
        const double width = m_neck.stringWidths[position];
        p.setPen(QPen(QColor(0, 0, 0, 110), width + 0.6, Qt::SolidLine, Qt::FlatCap));
        // Each string takes three passes: a shadow 2.6 units below and a little wider, the string
        // colour, and a thin highlight raised by a quarter of the width.
        p.drawLine(from + QPointF(0, 2.6), to + QPointF(0, 2.6));
        p.setPen(QPen(m_neck.stringColours[position], width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(from, to);
        p.setPen(QPen(QColor(245, 245, 240, 220), width * 0.45, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(from - QPointF(0, width * 0.25), to - QPointF(0, width * 0.25));
        if (position == m_neck.woundString) {
            p.setPen(QPen(QColor(90, 86, 80, 150), 0.8));
            for (double x = startX[position]; x < kSize; x += 2.0)
                p.drawLine(QPointF(x, stringY(position, x) - 1.0), QPointF(x + 1.2, stringY(position, x) + 1.0));
        }
    }
}

// Fingers on one fret stand apart, the lower the string the nearer the nut.
QVector<FretboardPhoto::Finger> FretboardPhoto::placeFingers(const int* values, int firstPosition) const
{
    QVector<Finger> fingers;
    // 99 marks that no string is fretted; values of 0 or below never count here.
    int lowest = 99;
    for (int position = firstPosition; position < m_neck.strings; ++position)
        if (values[position] > 0)
            lowest = qMin(lowest, values[position]);
    if (lowest == 99)
        return fingers;

    QVector<int> atLowest;
    for (int position = firstPosition; position < m_neck.strings; ++position)
        if (values[position] == lowest)
            atLowest.append(position);
    const bool barre = atLowest.size() >= 3;
    if (barre) {
        // The barre lies 42% of the fret spacing behind its fret; its tip is 5 units below the
        // lowest barred string, and its base is 8 units nearer the nut, above the frame.
        const double x = fretX(lowest) - 0.42 * (fretX(lowest) - fretX(lowest - 1));
        const int lowestString = atLowest.first();
        fingers.append({QPointF(x, stringY(lowestString, x) + 5), QPointF(x - 8, -30), m_neck.fingerWidth + 1});
    }

    // Frets from the lowest up to 12 are scanned; on the barre's fret every string is left to the
    // barre, and values above 12 get no finger.
    for (int fret = lowest; fret <= 12; ++fret) {
        QVector<int> here;
        for (int position = firstPosition; position < m_neck.strings; ++position)
            if (values[position] == fret && !(barre && fret == lowest))
                here.append(position);
        for (int i = 0; i < here.size(); ++i) {
            const double space = fretX(fret) - fretX(fret - 1);
            // A lone finger sits at 62% of the fret space; several spread from 42% to 82%, lowest
            // position first, so two fingers sit at 42% and 82%.
            const double share = here.size() == 1 ? 0.62 : 0.42 + 0.4 * i / (here.size() - 1);
            const double x = fretX(fret - 1) + share * space;
            const double y = stringY(here[i], x);
            // The bases fan out 4 units further right per finger, 30 units above the frame; a
            // finger on the last position is 1 unit narrower.
            fingers.append({QPointF(x, y), QPointF(x + 10 + 4 * i, -30),
                            here[i] == m_neck.strings - 1 ? m_neck.fingerWidth - 1 : m_neck.fingerWidth});
        }
    }
    return fingers;
}

void FretboardPhoto::paintFingers(QImage& image, QVector<Finger> fingers) const
{
    // Tips lowest in the picture are painted first and so end up underneath; the stable sort keeps
    // ties in placement order, and sorting the by-value copy leaves the caller's vector unchanged.
    std::stable_sort(fingers.begin(), fingers.end(), [](const Finger& a, const Finger& b) { return a.tip.y() > b.tip.y(); });
    // Shadows, then the hand, then the fingers; each of these opens and closes its own painter on
    // the image before the next one starts.
    paintFingerShadows(image, fingers);
    paintHand(image, fingers);
    QPainter p;
    beginUnits(p, image);
    for (const Finger& finger : fingers)
        paintFinger(p, finger);
}

void FretboardPhoto::finish(QImage& image, const int* values) const
{
    // A touch of softness, as a lens gives it.
    QImage soft = blurred(image, kPerUnit).convertToFormat(QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setOpacity(0.4);
        p.drawImage(0, 0, soft);
    }

    // The seed follows the values, each shifted by 2 so that -1 and 0 add different positive
    // amounts; for {0, 2, 2} it goes 17, 529, 16403, 508497.
    quint32 seed = 17;
    for (int i = 0; i < m_neck.strings; ++i)
        seed = seed * 31 + quint32(values[i] + 2);
    for (int y = 0; y < kPixels; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kPixels; ++x) {
            // d is the distance from the centre divided by 368.64 pixels; a corner, about 362
            // away, gets d of about 0.98 and a vignette of about 0.57, while the centre gets 1.
            const double d = std::hypot(x - kPixels / 2.0, y - kPixels / 2.0) / (kPixels * 0.72);
            const double vignette = 1.0 - 0.45 * d * d;
            const double grain = (unitNoise(x, y, seed) - 0.5) * 10.0;
            const QRgb c = line[x];
            auto channel = [&](int v) { return qBound(0, int(v * vignette + grain), 255); };
            line[x] = qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
        }
    }
}

QString FretboardPhoto::photoName(const QString& id, const int* values, int strings)
{
    // For the id "balalaika" and the values {2, 2, 0}, this builds "balalaika_220.jpg".
    QString name = id + QLatin1Char('_');
    for (int i = 0; i < strings; ++i)
        name += values[i] < 0 ? QStringLiteral("X") : QString::number(values[i]);
    return name + QStringLiteral(".jpg");
}
