#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

// The one palette and stroke of the program's drawn pictures, and the way
// every picture is written: once at its size and once at twice its size.
namespace Look {

// Glyphs and text on the dark ground of the application.
inline const QColor ink(246, 246, 246);
inline const QColor inkDim(196, 196, 196);
inline const QColor accent(242, 169, 59);
inline const QColor accentDeep(196, 118, 28);
inline const QColor outline(22, 20, 18);

// Plates: the tiles and buttons that carry a glyph.
inline const QColor plateTop(78, 78, 80);
inline const QColor plateBottom(34, 34, 36);
inline const QColor plateEdge(128, 128, 130);

// Instruments.
inline const QColor spruce(236, 198, 128);
inline const QColor koa(214, 142, 58);
inline const QColor mahogany(112, 62, 30);
inline const QColor rosewood(58, 36, 22);
inline const QColor ivory(246, 240, 222);
inline const QColor cream(238, 228, 204);
inline const QColor metal(206, 210, 216);
inline const QColor metalDark(118, 124, 132);
inline const QColor hole(30, 20, 12);
inline const QColor bassRed(160, 36, 30);
inline const QColor keyBlack(24, 24, 26);

// Outline width in device pixels at the picture's own size.
constexpr double strokePx = 1.1;

using Draw = std::function<void(QPainter&)>;

// Draws a picture of the given logical size on a transparent ground into
// <dir>/<name> and, at twice the size, into the same name with "@2x" before
// the extension. Returns both names relative to dir.
QStringList writePicture(const QString& dir, const QString& name, const QSize& size, const Draw& draw);

// Draws a drawing made around the origin (within 128 units of it) as large as
// it fits into target, centred there: the drawing's extent is found first.
// The drawing is told the scale it is drawn at, to keep its strokes thin.
using ScaledDraw = std::function<void(QPainter&, double scale)>;
void drawFitted(QPainter& p, const QRectF& target, const ScaledDraw& draw);

// A rounded plate with a vertical gradient and a thin lighter edge.
void drawPlate(QPainter& p, const QRectF& rect, double radius, const QColor& top, const QColor& bottom,
    const QColor& edge, double edgeWidth = 1.0);

// A soft light over a plate: white fading downwards (gloss) or the accent
// fading outwards from a point (glow), inside a rounded rectangle.
void drawGloss(QPainter& p, const QRectF& rect, double radius, int alpha);
void drawGlow(QPainter& p, const QRectF& rect, double radius, const QPointF& centre, double reach, int alpha);

// The closed outline made of a right half (from the top of the centre line to
// its bottom) and its mirror image.
QPainterPath symmetric(const QPainterPath& rightHalf);

// Text in the pictures' one typeface.
QFont font(double pixelSize, bool bold = true);

} // namespace Look
