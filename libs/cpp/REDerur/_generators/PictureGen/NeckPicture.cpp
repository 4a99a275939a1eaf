/*
 * Renders an instrument neck in a photographic style, and overlays that mark notes on it, from a
 * FrettedBoardTable that gives each string's points. The constructor works out the geometry once,
 * in table units. It fits a straight line to each string, places the fret wires, the board end and
 * the body start, and sizes the marker dot. The painting steps multiply by scale to reach pixels.
 * neck() paints in a fixed order: surroundings, body, the board pixel by pixel, then head, frets
 * and strings with a painter, and last a soft blur, a vignette and grain. marker(note) lays dots
 * for one note over the same geometry on a transparent picture.
 */
#include "NeckPicture.h"

#include "Texture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

using REDerur::BoardString;
using REDerur::FrettedBoardTable;
using Texture::unitNoise;
using Texture::valueNoise;

namespace {

// Factor from table units to pixels: painter steps scale by it, and the pixel loops divide a pixel
// x by it to ask the geometry.
constexpr double kS = NeckPicture::scale;

// Multiplies each channel by v and clamps it to 0..255, so v above 1 brightens until a channel
// saturates: (200,100,50) at 1.5 gives (255,150,75).
QColor shaded(const QColor& colour, double v)
{
    return QColor(qBound(0, int(colour.red() * v), 255), qBound(0, int(colour.green() * v), 255),
        qBound(0, int(colour.blue() * v), 255));
}

} // namespace

NeckPicture::NeckPicture(const FrettedBoardTable& table, const NeckLook& look)
    : m_table(table)
    , m_look(look)
{
    // Each string: the straight line nearest to all its points.
    for (int s = 0; s < table.stringCount; ++s) {
        // Least squares over both the neck points and the body points, so the line spans the whole
        // string. With (0,10), (10,12) and (20,14): n=3, sx=30, sy=36, sxx=500, sxy=400, so
        // slope=(1200-1080)/(1500-900)=0.2 and offset=(36-6)/3=10.
        const BoardString& string = table.strings[s];
        double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        auto add = [&](double x, double y) {
            n += 1;
            sx += x;
            sy += y;
            sxx += x * x;
            sxy += x * y;
        };
        for (int i = 0; i < string.pointCount; ++i)
            add(string.x[i], string.y[i]);
        for (int i = 0; i < string.bodyCount; ++i)
            add(string.bodyX[i], string.bodyY[i]);
        const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
        // m_slope and m_offset are indexed by string and read only through stringY.
        m_slope.append(slope);
        m_offset.append((sy - slope * sx) / n);
    }

    // The mean place of each fret across the strings; a short string's
    // open point lies by its peg, not on a fret.
    QVector<double> sum, count;
    for (int s = 0; s < table.stringCount; ++s) {
        const BoardString& string = table.strings[s];
        // A fret slot is firstFret + i, so short and full strings add into the same slots. For a
        // short string, point 0 is skipped: with firstFret 5, points 1, 2… feed frets 6, 7….
        for (int i = string.firstFret > 0 ? 1 : 0; i < string.pointCount; ++i) {
            const int fret = string.firstFret + i;
            // Grows both vectors together so any fret index can be added into.
            while (sum.size() <= fret) {
                sum.append(0);
                count.append(0);
            }
            sum[fret] += string.x[i];
            count[fret] += 1;
        }
    }
    QVector<double> mean;
    // Slot 0 is the mean open point and slot i the mean place of fret i.
    for (int i = 0; i < sum.size(); ++i)
        mean.append(sum[i] / count[i]);

    // Each wire lies midway between neighbouring fret places, and the last one half a spacing past
    // its fret. std::max keeps every wire at least 7 units past the one before, even for crowded
    // or unordered means. Means 10, 40, 70 give wires 25, 55 and 85 (70 + 30/2).
    if (table.fretted) {
        // The open string's point lies before the nut; every other point
        // between its fret wire and the one before.
        m_wires.append((mean[0] + mean[1]) / 2);
        for (int i = 1; i < mean.size(); ++i) {
            const double wire = i + 1 < mean.size() ? (mean[i] + mean[i + 1]) / 2 : mean[i] + (mean[i] - mean[i - 1]) / 2;
            m_wires.append(std::max(wire, m_wires.last() + 7.0));
        }
        // The board ends half of the last wire spacing past the last wire, and at least 5 units
        // past it. On a drumhead the body starts 9 units before the board end; otherwise it starts
        // 2.5 spacings before, so the board runs over the body.
        const double step = m_wires.last() - m_wires[m_wires.size() - 2];
        m_boardEnd = m_wires.last() + std::max(5.0, step * 0.5);
        m_bodyStart = m_look.body == NeckLook::Body::Drumhead ? m_boardEnd - 9 : m_boardEnd - 2.5 * step;
    } else {
        // No frets: the open string's point sits just past the nut.
        m_wires.append(mean[0] - (mean[1] - mean[0]) / 2);
        m_boardEnd = 690;
        m_bodyStart = 470;
    }

    // Dots a little narrower than the closest neighbouring strings.
    double spacing = 99;
    for (int s = 0; s + 1 < table.stringCount; ++s) {
        for (double x = 100; x <= 780; x += 20)
            spacing = std::min(spacing, std::fabs(stringY(s + 1, x) - stringY(s, x)));
    }
    m_dotRadius = qBound(3.8, spacing * 0.45, 6.2);
}

// Evaluates string's fitted line at x in table units; string must be a valid index.
double NeckPicture::stringY(int string, double x) const
{
    return m_offset[string] + m_slope[string] * x;
}

double NeckPicture::dotRadius() const
{
    return m_dotRadius;
}

// The board, head and body outlines all follow these edges, so they slope with the outer strings,
// m_look.margin beyond them.
double NeckPicture::topEdge(double x) const
{
    return stringY(0, x) - m_look.margin;
}

double NeckPicture::bottomEdge(double x) const
{
    return stringY(m_table.stringCount - 1, x) + m_look.margin;
}

// Index 0 is the nut; fret n's wire is index n.
double NeckPicture::wireX(int fret) const
{
    return m_wires[fret];
}

// Tuning posts in two staggered rows on the head; a short string starts at
// its own peg on the neck, by the fret wire it is stopped from.
double NeckPicture::leftEnd(int string) const
{
    // A short string starts at the wire of its first fret. A bowed head spaces its pegs 24 apart
    // from 30 (string 3 at 102). Others alternate between 18 and 34 by parity (string 3 at 34).
    const BoardString& s = m_table.strings[string];
    if (s.firstFret > 0)
        return wireX(s.firstFret);
    if (m_look.body == NeckLook::Body::Bowed)
        return 30 + 24 * string;
    return 18 + 16 * (string % 2);
}

// Writes every pixel itself, so the image needs no fill first. The brown ground dims with distance
// from (160,40), by half at 1700 px. Value noise multiplies it by a mottle between 0.65 and 1.0.
void NeckPicture::paintSurroundings(QImage& image) const
{
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double light = 1.0 - 0.5 * std::hypot(x - 160.0, y - 40.0) / 1700.0;
            const double blotch = valueNoise(x, y, 96.0, 7) * 0.35 + 0.65;
            const double v = light * blotch;
            line[x] = qRgb(int(58 * v), int(44 * v), int(36 * v));
        }
    }
}

void NeckPicture::paintBody(QPainter& p, QImage& image) const
{
    // Vertical middle between the outer strings where the body starts; the bout and the drumhead
    // are centred on it.
    const double middle = (stringY(0, m_bodyStart) + stringY(m_table.stringCount - 1, m_bodyStart)) / 2;
    const QColor& top = m_look.top;
    p.save();
    p.scale(kS, kS);

    // The drumhead branch restores the painter and returns early, so its head gets no grain pass.
    if (m_look.body == NeckLook::Body::Drumhead) {
        // A chrome rim and the pale, slightly mottled head inside it.
        const double radius = 330;
        const QPointF centre(m_bodyStart + radius, middle);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(44, 28, 18));
        // Dark wood behind the head, from 14 units before the body start and 194 units tall.
        p.drawRect(QRectF(m_bodyStart - 14, 0, 800, 194));
        // The gradient pads inside 0.9 with the darker colour, so the head is evenly a shade
        // darker and lightens to top only in its outer tenth.
        QRadialGradient head(centre, radius);
        head.setColorAt(0.9, top.darker(104));
        head.setColorAt(1.0, top);
        p.setBrush(head);
        p.drawEllipse(centre, radius, radius);
        // Three rings outside the head: a 7 wide chrome rim, a dark line beyond it and a white
        // highlight just inside it.
        QPen rim(QColor(214, 218, 224), 7);
        p.setBrush(Qt::NoBrush);
        p.setPen(rim);
        p.drawEllipse(centre, radius + 3.5, radius + 3.5);
        p.setPen(QPen(QColor(120, 124, 132), 1.2));
        p.drawEllipse(centre, radius + 7, radius + 7);
        p.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
        p.drawEllipse(centre, radius + 2.2, radius + 2.2);
        p.restore();
        return;
    }

    // The upper bout: its edge curves away from the neck toward both sides.
    QPainterPath outline;
    // The edge is x = bodyStart + bend·(y − middle)², a parabola nearest the neck at the middle:
    // 100 units off the middle, a bend of 0.02 puts it 200 units right. The path closes through x
    // 900 so the body fills to the right.
    const double bend = m_look.body == NeckLook::Body::Bowed ? 0.012 : 0.02;
    outline.moveTo(900, -20);
    for (double y = -20; y <= 214; y += 2)
        outline.lineTo(m_bodyStart + bend * (y - middle) * (y - middle), y);
    outline.lineTo(900, 214);
    outline.closeSubpath();

    p.setPen(Qt::NoPen);
    QLinearGradient wood(m_bodyStart, 0, 800, 0);
    wood.setColorAt(0.0, top.darker(118));
    wood.setColorAt(0.25, top);
    wood.setColorAt(1.0, top.darker(108));
    p.setBrush(wood);
    p.drawPath(outline);
    // A solid body gets a gloss overlay and no binding. Other bodies get one cream line offset by
    // 1, or for bowed two thin dark lines offset by 4 and 6.
    if (m_look.body == NeckLook::Body::Solid) {
        // A deep gloss over the lacquer.
        QLinearGradient gloss(0, 0, 0, 194);
        gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
        gloss.setColorAt(0.35, QColor(255, 255, 255, 0));
        gloss.setColorAt(0.8, QColor(0, 0, 0, 40));
        p.setBrush(gloss);
        p.drawPath(outline);
    } else {
        // Binding, or the violin's inlaid purfling.
        const bool bowed = m_look.body == NeckLook::Body::Bowed;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(bowed ? QColor(40, 22, 12) : QColor(232, 220, 190), bowed ? 1.0 : 2.2));
        p.drawPath(outline.translated(bowed ? 4 : 1, 0));
        if (bowed)
            p.drawPath(outline.translated(6, 0));
    }
    if (m_look.body == NeckLook::Body::SoundHole) {
        // The hole's radius is 0.48 of the board's width at the board end. It sits 5 units past
        // the board end, so it never runs under the board; a thicker brown rosette ring is drawn
        // between two thin ones.
        const double bodyWidth = bottomEdge(m_boardEnd) - topEdge(m_boardEnd);
        const double radius = bodyWidth * 0.48;
        const QPointF centre(m_boardEnd + radius + 5, middle);
        for (int ring = 0; ring < 3; ++ring) {
            p.setPen(QPen(ring == 1 ? QColor(120, 62, 30) : QColor(40, 26, 16), ring == 1 ? 2.4 : 0.9));
            p.drawEllipse(centre, radius + 5 + ring * 2.2, radius + 5 + ring * 2.2);
        }
        QRadialGradient hole(centre - QPointF(radius * 0.3, 0), radius * 1.2);
        hole.setColorAt(0.0, QColor(14, 9, 6));
        hole.setColorAt(0.8, QColor(24, 16, 10));
        hole.setColorAt(1.0, QColor(60, 40, 24));
        p.setPen(Qt::NoPen);
        p.setBrush(hole);
        p.drawEllipse(centre, radius, radius);
    }
    // The painter state is restored before the grain, which edits pixels directly.
    p.restore();

    // Grain of the top running along the strings.
    if (m_look.body != NeckLook::Body::Solid) {
        // Grain covers every row from 40 px before the body start, whatever the body's shape, and
        // multiplies by 0.88..1.0. The board, painted later, overwrites it where the two overlap.
        const int from = int(m_bodyStart * kS) - 40;
        for (int y = 0; y < height; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = std::max(0, from); x < width; ++x) {
                const QRgb c = line[x];
                const double grain = 0.94 + 0.06 * std::sin(y * 1.9 + valueNoise(x, y, 40.0, 21) * 4.0);
                line[x] = qRgb(int(qRed(c) * grain), int(qGreen(c) * grain), int(qBlue(c) * grain));
            }
        }
    }
}

// The head plate runs from the nut to x 0 and flares 10 units past both edges at the far end. Its
// veneer darkens toward that end.
void NeckPicture::paintHead(QPainter& p) const
{
    const double nut = m_wires[0];
    p.save();
    p.scale(kS, kS);
    QPainterPath face;
    face.moveTo(nut, topEdge(nut) - 1);
    face.lineTo(0, topEdge(0) - 10);
    face.lineTo(0, bottomEdge(0) + 10);
    face.lineTo(nut, bottomEdge(nut) + 1);
    face.closeSubpath();
    QLinearGradient veneer(0, 0, nut, 0);
    veneer.setColorAt(0.0, m_look.head.darker(150));
    veneer.setColorAt(1.0, m_look.head);
    p.setPen(QPen(QColor(0, 0, 0, 120), 1.2));
    p.setBrush(veneer);
    p.drawPath(face);

    // Even strings take their peg from above the board and odd strings from below. Each peg is a
    // shadowed ebony bar from 24 units beyond the edge to its string, with a head and a pale dot
    // at the outer end. The branch returns before the posts.
    if (m_look.body == NeckLook::Body::Bowed) {
        // The pegbox: ebony pegs through its sides, each string wound on its own,
        // their heads standing out above and below in turn.
        for (int s = 0; s < m_table.stringCount; ++s) {
            const double x = leftEnd(s);
            const double y = stringY(s, x);
            const bool above = s % 2 == 0;
            const double from = above ? topEdge(0) - 24 : y;
            const double to = above ? y : bottomEdge(0) + 24;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 100));
            p.drawRoundedRect(QRectF(x - 3.4 + 1.2, from + 1.5, 6.8, to - from), 3.4, 3.4);
            QLinearGradient ebony(x - 4, 0, x + 4, 0);
            ebony.setColorAt(0.0, QColor(20, 16, 14));
            ebony.setColorAt(0.4, QColor(70, 60, 54));
            ebony.setColorAt(1.0, QColor(16, 12, 10));
            p.setBrush(ebony);
            p.drawRoundedRect(QRectF(x - 3.4, from, 6.8, to - from), 3.4, 3.4);
            const double head = above ? from : to;
            p.drawEllipse(QPointF(x, head), 6.5, 9.0);
            p.setBrush(QColor(236, 226, 200));
            p.drawEllipse(QPointF(x, head), 1.6, 1.6);
        }
        p.restore();
        return;
    }

    // The posts the strings wind onto.
    for (int s = 0; s < m_table.stringCount; ++s) {
        // Short strings get their peg in paintStrings instead, at the fret where they start.
        if (m_table.strings[s].firstFret > 0)
            continue;
        const QPointF post(leftEnd(s), stringY(s, leftEnd(s)));
        QRadialGradient metal(post - QPointF(1.2, 1.2), 4.5);
        metal.setColorAt(0.0, QColor(250, 250, 246));
        metal.setColorAt(0.6, QColor(176, 180, 186));
        metal.setColorAt(1.0, QColor(90, 92, 98));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawEllipse(post + QPointF(1.2, 1.6), 4.2, 4.2);
        p.setBrush(metal);
        p.drawEllipse(post, 3.8, 3.8);
    }
    p.restore();
}

// Works on pixels, columns from the nut to the board end, clipped to the width. The first pass
// shades 14 px below the bottom edge, fading to a quarter. The second fills only the pixels
// between the edges of each column.
void NeckPicture::paintBoard(QImage& image) const
{
    const double nut = m_wires[0];
    // The rounded side of the neck below the board, in shadow.
    for (int x = int(nut * kS); x < int(m_boardEnd * kS) && x < width; ++x) {
        const double bottom = bottomEdge(x / kS) * kS;
        for (int y = int(bottom); y < std::min(height, int(bottom + 14)); ++y) {
            const double t = (y - bottom) / 14.0;
            const double grain = valueNoise(x * 0.25, y * 2.0, 6.0, 11);
            const double v = (1.0 - t * 0.75) * (0.8 + 0.2 * grain);
            reinterpret_cast<QRgb*>(image.scanLine(y))[x] = qRgb(int(120 * v), int(74 * v), int(42 * v));
        }
    }
    // The board: long, wavy grain along the neck, lighter in the middle.
    const QColor& wood = m_look.board;
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = int(nut * kS); x < int(m_boardEnd * kS) && x < width; ++x) {
            const double top = topEdge(x / kS) * kS, bottom = bottomEdge(x / kS) * kS;
            if (y < top || y >= bottom)
                continue;
            // across runs 0..1 over the board. shade goes from 0.8 at the edges to 1.0 in the
            // middle, and light from 1.06 at the left to 0.81 at the right. The grain mix spans
            // 0.72..1.06, so values above 1 reach shaded's clamp.
            const double across = (y - top) / (bottom - top);
            const double wave = valueNoise(x, y, 72.0, 3) * 14.0;
            const double grain = 0.5 + 0.5 * std::sin((y + wave) * 1.1 + valueNoise(x, y, 18.0, 5) * 2.5);
            const double streak = valueNoise(x * 0.06, y * 1.4, 6.0, 9);
            const double shade = 0.8 + 0.2 * std::sin(across * M_PI);
            const double light = 1.06 - 0.25 * x / width;
            const double v = shade * light * (0.72 + 0.14 * grain + 0.2 * streak);
            const QColor c = shaded(wood, v);
            line[x] = c.rgb();
        }
    }
}

// Draws in table units: bindings except on bowed necks, then pearls, then wires, then the nut and,
// for bowed, the bridge, so later parts cover earlier ones.
void NeckPicture::paintFrets(QPainter& p) const
{
    const double nut = m_wires[0];
    p.save();
    p.scale(kS, kS);
    if (m_look.body != NeckLook::Body::Bowed) {
        // A cream binding along both edges of the board.
        p.setPen(QPen(QColor(214, 198, 160), 1.4));
        p.drawLine(QPointF(nut, topEdge(nut) + 0.7), QPointF(m_boardEnd, topEdge(m_boardEnd) + 0.7));
        p.setPen(QPen(QColor(170, 152, 118), 1.4));
        p.drawLine(QPointF(nut, bottomEdge(nut) - 0.7), QPointF(m_boardEnd, bottomEdge(m_boardEnd) - 0.7));
    }

    // Pearl dots in the middle of their fret.
    auto pearl = [&p](const QPointF& at, double radius) {
        QRadialGradient shine(at - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
        shine.setColorAt(0.0, QColor(250, 248, 240));
        shine.setColorAt(0.6, QColor(214, 222, 226));
        shine.setColorAt(1.0, QColor(168, 176, 186));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawEllipse(at, radius, radius);
    };
    // One fewer than the wires, since wire 0 is the nut; an unfretted neck has 0 and gets no dots
    // or wires.
    const int frets = m_wires.size() - 1;
    for (int fret = 1; fret <= frets; ++fret) {
        const double x = (wireX(fret - 1) + wireX(fret)) / 2;
        const double top = topEdge(x), bottom = bottomEdge(x);
        // Dots sit midway between wire fret−1 and wire fret. The radius is 0.22 of that spacing,
        // at most 3.6: a spacing of 10 gives 2.2.
        const double radius = std::min(3.6, (wireX(fret) - wireX(fret - 1)) * 0.22);
        // The two lists are checked separately, so a fret in both gets three dots.
        if (m_look.inlays.contains(fret))
            pearl(QPointF(x, (top + bottom) / 2), radius);
        if (m_look.doubleInlays.contains(fret)) {
            pearl(QPointF(x, top + (bottom - top) * 0.3), radius);
            pearl(QPointF(x, top + (bottom - top) * 0.7), radius);
        }
    }

    for (int fret = 1; fret <= frets; ++fret) {
        const double x = wireX(fret);
        const double top = topEdge(x), bottom = bottomEdge(x);
        // A dark strip just right of each wire, then the 2 wide metal gradient over it, reaching
        // 0.5 past the edges.
        p.fillRect(QRectF(x + 1, top, 1.6, bottom - top), QColor(0, 0, 0, 80));
        QLinearGradient wire(x - 1, 0, x + 1, 0);
        wire.setColorAt(0.0, QColor(96, 96, 92));
        wire.setColorAt(0.45, QColor(236, 234, 226));
        wire.setColorAt(0.6, QColor(250, 250, 246));
        wire.setColorAt(1.0, QColor(110, 108, 102));
        p.fillRect(QRectF(x - 1, top - 0.5, 2, bottom - top + 1), wire);
    }

    // The bone nut.
    QLinearGradient bone(nut - 3, 0, nut + 2, 0);
    bone.setColorAt(0.0, QColor(190, 178, 150));
    bone.setColorAt(0.5, QColor(244, 236, 214));
    bone.setColorAt(1.0, QColor(200, 188, 160));
    const QColor ebonyNut(30, 26, 24);
    // The nut covers the nut's place from 3 before to 1.5 after, 1.5 past each edge; it is ebony
    // when bowed and bone otherwise.
    p.fillRect(QRectF(nut - 3, topEdge(nut) - 1.5, 4.5, bottomEdge(nut) - topEdge(nut) + 3),
        m_look.body == NeckLook::Body::Bowed ? QBrush(ebonyNut) : QBrush(bone));

    if (m_look.body == NeckLook::Body::Bowed) {
        // The bridge the strings cross before the tailpiece.
        const double x = 784;
        QLinearGradient maple(x - 3, 0, x + 3, 0);
        maple.setColorAt(0.0, QColor(160, 120, 72));
        maple.setColorAt(0.5, QColor(232, 204, 150));
        maple.setColorAt(1.0, QColor(150, 110, 64));
        p.fillRect(QRectF(x - 3, topEdge(x) - 6, 6, bottomEdge(x) - topEdge(x) + 12), maple);
    }
    p.restore();
}

void NeckPicture::paintStrings(QPainter& p) const
{
    p.save();
    p.scale(kS, kS);
    p.setRenderHint(QPainter::Antialiasing);
    // Every string ends at the same x, 800 units.
    const double rightEnd = 800;
    for (int s = 0; s < m_table.stringCount; ++s) {
        const BoardString& string = m_table.strings[s];
        const double from = leftEnd(s);
        const double gauge = string.gauge;
        // Wound strings take the look's wound colour; the others are cream when nylon and steel
        // grey otherwise.
        const QColor colour = string.wound ? m_look.wound : m_look.nylon ? QColor(238, 234, 224) : QColor(204, 206, 210);
        for (int c = 0; c < string.course; ++c) {
            // A course of two lays its lines (gauge + 1.4)/2 each side of the fitted line: gauge 1
            // gives ±1.2.
            const double offset = string.course > 1 ? (c - 0.5) * (gauge + 1.4) : 0.0;
            const QPointF a(from, stringY(s, from) + offset), b(rightEnd, stringY(s, rightEnd) + offset);
            // Each line: a shadow 1.4 below, the string, slanted winding marks every 0.9 units
            // when wound, then a highlight above its centre.
            p.setPen(QPen(QColor(0, 0, 0, 110), gauge + 0.3, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(a + QPointF(0, 1.4), b + QPointF(0, 1.4));
            p.setPen(QPen(colour, gauge, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(a, b);
            if (string.wound) {
                p.setPen(QPen(shaded(colour, 0.55), 0.35));
                for (double x = from; x < rightEnd; x += 0.9)
                    p.drawLine(QPointF(x, stringY(s, x) + offset - gauge / 2), QPointF(x + 0.5, stringY(s, x) + offset + gauge / 2));
            }
            p.setPen(QPen(QColor(255, 255, 250, string.wound ? 120 : 200), gauge * 0.35, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(a - QPointF(0, gauge * 0.22), b - QPointF(0, gauge * 0.22));
        }
        if (string.firstFret > 0) {
            // The short string's own peg in the side of the neck.
            const QPointF peg(from, stringY(s, from));
            QRadialGradient ivory(peg - QPointF(1.5, 1.5), 6);
            ivory.setColorAt(0.0, QColor(255, 250, 236));
            ivory.setColorAt(0.7, QColor(222, 206, 170));
            ivory.setColorAt(1.0, QColor(150, 132, 100));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 90));
            p.drawEllipse(peg + QPointF(1, 1.5), 4.5, 4.5);
            p.setBrush(ivory);
            p.drawEllipse(peg, 4.2, 4.2);
        }
    }
    p.restore();
}

void NeckPicture::finish(QImage& image) const
{
    // Blending a 1-pixel blur at 35% softens hard edges. The painter sits in its own scope so it
    // ends before the scanline writes.
    QImage soft = Texture::blurred(image, 1).convertToFormat(QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setOpacity(0.35);
        p.drawImage(0, 0, soft);
    }
    // Grain is repeatable for one table and differs between tables: lowest note 40 with 6 strings
    // gives the seed 5246.
    const quint32 seed = quint32(m_table.lowestNote * 131 + m_table.stringCount);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // d is about 0.92 in a corner, so the vignette keeps about 66% there and 100% in the
            // centre. The grain adds ±4.5 per channel before the clamp.
            const double d = std::hypot((x - width / 2.0) / width, (y - height / 2.0) / height) * 1.3;
            const double vignette = 1.0 - 0.4 * d * d;
            const double grain = (unitNoise(x, y, seed) - 0.5) * 9.0;
            const QRgb c = line[x];
            auto channel = [&](int v) { return qBound(0, int(v * vignette + grain), 255); };
            line[x] = qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
        }
    }
}

// The order matters: the board overwrites the body where they overlap, and the head, frets and
// strings are painted on top of both.
QImage NeckPicture::neck() const
{
    QImage image(width, height, QImage::Format_RGB32);
    paintSurroundings(image);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintBody(p, image);
    }
    paintBoard(image);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintHead(p);
        paintFrets(p);
        paintStrings(p);
    }
    finish(image);
    return image;
}

QImage NeckPicture::marker(int note) const
{
    // A transparent picture the size of the neck, so it overlays neck() pixel for pixel.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kS, kS);
    const double r = m_dotRadius;
    for (int s = 0; s < m_table.stringCount; ++s) {
        const BoardString& string = m_table.strings[s];
        for (int i = 0; i < string.pointCount; ++i) {
            // The note of point i is openNote + i. A note found on several strings gets a dot on
            // each.
            if (string.openNote + i != note)
                continue;
            // On the drawn string, never far from the point the click map holds.
            const double y = qBound(string.y[i] - 3.0, stringY(s, string.x[i]), string.y[i] + 3.0);
            const QPointF at(string.x[i], y);
            // The shadow is dark, so the training mask does not take it for the dot.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 110));
            p.drawEllipse(at + QPointF(0.8, 1.2), r + 0.8, r + 0.8);
            QRadialGradient fill(at - QPointF(r * 0.35, r * 0.35), r * 1.4);
            fill.setColorAt(0.0, QColor(255, 222, 160));
            fill.setColorAt(0.5, QColor(242, 169, 59));
            fill.setColorAt(1.0, QColor(196, 118, 28));
            p.setBrush(fill);
            p.setPen(QPen(QColor(255, 246, 230), 0.9));
            p.drawEllipse(at, r, r);
        }
    }
    return image;
}
