// The icons of the More menu's shop entries: a white figure one and two, a
// light grey open book, a grey ear, a grey eye (16 x 16, the book 16 x 11) and
// an encyclopedia globe (64 x 64), all on a transparent ground.

#include "Look.h"
#include "PictureSet.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

void figure(QPainter& p, const QString& digit)
{
    p.setFont(Look::font(15));
    p.setPen(Look::ink);
    // The digit is centred in the whole 16 x 16 box at a 15-pixel font in the ink colour.
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, digit);
}

void book(QPainter& p)
{
    p.setPen(QPen(QColor(170, 170, 170), 1.0));
    p.setBrush(QColor(215, 215, 215));
    QPainterPath left;
    left.moveTo(8, 2.5);
    left.cubicTo(6, 1, 3, 0.8, 0.5, 1.5);
    left.lineTo(0.5, 9.5);
    left.cubicTo(3, 8.8, 6, 9, 8, 10.5);
    left.closeSubpath();
    // The left page runs from the spine at x 8 out to x 0.5, with curved top and bottom edges.
    p.drawPath(left);
    // The matrix maps x to 16 - x. The spine at x 8 stays put and the outer edge at 0.5 moves to
    // 15.5, so the right page meets the left one at the spine.
    QTransform mirror(-1, 0, 0, 1, 16, 0);
    p.drawPath(mirror.map(left));
    p.setPen(QPen(QColor(150, 150, 150), 0.8));
    // On each page the text lines drop by 0.6 toward the spine, mirroring each other.
    for (double y : {3.5, 5.5, 7.5}) {
        p.drawLine(QPointF(2.2, y), QPointF(6.5, y + 0.6));
        p.drawLine(QPointF(9.5, y + 0.6), QPointF(13.8, y));
    }
}

void ear(QPainter& p)
{
    p.setPen(QPen(QColor(150, 150, 150), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath outer;
    outer.moveTo(5, 12.5);
    outer.cubicTo(6, 15.5, 10, 15.5, 10.5, 12);
    outer.cubicTo(11, 9.5, 13.5, 8.5, 13.5, 6);
    outer.cubicTo(13.5, 2.5, 11, 1, 8.5, 1);
    outer.cubicTo(5.5, 1, 3.5, 3, 3.5, 6);
    // The outer curve is left open and drawn with NoBrush, so only the stroke shows.
    p.drawPath(outer);
    QPainterPath inner;
    inner.moveTo(6.2, 6.2);
    inner.cubicTo(6.2, 4, 10.8, 3.6, 10.8, 6.4);
    inner.cubicTo(10.8, 8, 8.5, 8.2, 8.5, 10);
    p.setPen(QPen(QColor(130, 130, 130), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(inner);
}

void eye(QPainter& p)
{
    QPainterPath lids;
    lids.moveTo(0.8, 8);
    // The control points at y -0.5 and 16.5 put the curves' middles at y 3.75 and 12.25. The lids
    // meet at the corners (0.8, 8) and (15.2, 8).
    lids.quadTo(8, -0.5, 15.2, 8);
    lids.quadTo(8, 16.5, 0.8, 8);
    p.setPen(QPen(QColor(140, 140, 140), 1.3));
    p.setBrush(QColor(235, 235, 235));
    p.drawPath(lids);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 130, 130));
    // The iris, pupil and highlight are drawn in that order, each over the last.
    p.drawEllipse(QPointF(8, 8), 3.4, 3.4);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QPointF(8, 8), 1.6, 1.6);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(9, 7), 0.8, 0.8);
}

// A grey globe with meridians and parallels over an open book's pages.
void encyclopedia(QPainter& p)
{
    const QPointF centre(32, 30);
    QRadialGradient shade(centre - QPointF(8, 8), 30);
    shade.setColorAt(0.0, QColor(250, 250, 250));
    shade.setColorAt(1.0, QColor(168, 168, 168));
    p.setPen(QPen(QColor(90, 90, 90), 1.6));
    p.setBrush(shade);
    p.drawEllipse(centre, 24, 24);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 110, 110), 1.1));
    for (double w : {8.0, 16.0})
        p.drawEllipse(centre, w, 24);
    p.drawLine(QPointF(32, 6), QPointF(32, 54));
    for (double dy : {-12.0, 0.0, 12.0}) {
        // The half-length comes from the circle's equation, so each parallel ends on the outline.
        // At dy = ±12 it is √(576 − 144) ≈ 20.8; at the equator it is the full 24.
        const double half = std::sqrt(24.0 * 24.0 - dy * dy);
        p.drawLine(QPointF(32 - half, 30 + dy), QPointF(32 + half, 30 + dy));
    }
    QPainterPath pages;
    pages.moveTo(6, 56);
    // The two curves meet low at (32, 58), forming the pages' middle fold under the globe.
    pages.quadTo(19, 51, 32, 58);
    pages.quadTo(45, 51, 58, 56);
    p.setPen(QPen(QColor(80, 80, 80), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(pages);
}

QStringList generateShopIcons(const QString& dir)
{
    QStringList files;
    files += Look::writePicture(dir, QStringLiteral("musthave.png"), QSize(16, 16),
        [](QPainter& p) { figure(p, QStringLiteral("1")); });
    files += Look::writePicture(dir, QStringLiteral("nicetohave.png"), QSize(16, 16),
        [](QPainter& p) { figure(p, QStringLiteral("2")); });
    // The book is drawn on a 16 x 11 canvas; its shapes span y 0.8 to 10.5.
    files += Look::writePicture(dir, QStringLiteral("read.png"), QSize(16, 11), book);
    files += Look::writePicture(dir, QStringLiteral("ohr.png"), QSize(16, 16), ear);
    files += Look::writePicture(dir, QStringLiteral("eye.png"), QSize(16, 16), eye);
    files += Look::writePicture(dir, QStringLiteral("wikipedia.png"), QSize(64, 64), encyclopedia);
    return files;
}

} // namespace

PICTURE_SET(shopIcons, generateShopIcons);
