// The icons of the transposer's Favorites menu, 16 x 16 on a transparent
// ground: a blank sheet with a turned corner (new), a disk (save) and a red
// cross (delete).

#include "Look.h"
#include "PictureSet.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A blank page with its top-right corner cut off diagonally; the half-unit coordinates put each
// one-unit outline on the middle of a unit cell.
void sheet(QPainter& p)
{
    QPainterPath page;
    page.moveTo(3.5, 1.5);
    page.lineTo(9.5, 1.5);
    page.lineTo(13.5, 5.5);
    page.lineTo(13.5, 14.5);
    page.lineTo(3.5, 14.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(120, 120, 120), 1.0));
    p.setBrush(Qt::white);
    p.drawPath(page);
    // The fold is left open: the brush fills it as a triangle, while the pen strokes only its two
    // inner edges.
    QPainterPath corner;
    corner.moveTo(9.5, 1.5);
    corner.lineTo(9.5, 5.5);
    corner.lineTo(13.5, 5.5);
    p.setBrush(QColor(215, 215, 215));
    p.drawPath(corner);
}

void disk(QPainter& p)
{
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(12.5, 1.5);
    body.lineTo(14.5, 3.5);
    body.lineTo(14.5, 14.5);
    body.lineTo(1.5, 14.5);
    body.closeSubpath();
    p.setPen(QPen(QColor(40, 60, 110), 1.0));
    p.setBrush(QColor(70, 100, 170));
    p.drawPath(body);
    // There is no pen from here on, so the light top plate, its blue slot and the white label are
    // plain fills; the slot must come after the plate to sit on it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 228, 235));
    p.drawRect(QRectF(4, 2, 7, 4.5));
    p.setBrush(QColor(70, 100, 170));
    p.drawRect(QRectF(8.5, 2.7, 1.6, 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 9, 9, 5));
}

void cross(QPainter& p)
{
    p.setPen(QPen(QColor(200, 40, 40), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

// Makes three 16 x 16 pictures and collects what Look::writePicture returns for each, in the order
// new, save, delete.
QStringList generateFavoritesIcons(const QString& dir)
{
    QStringList files;
    files += Look::writePicture(dir, QStringLiteral("new.png"), QSize(16, 16), sheet);
    files += Look::writePicture(dir, QStringLiteral("save.png"), QSize(16, 16), disk);
    files += Look::writePicture(dir, QStringLiteral("delete.png"), QSize(16, 16), cross);
    return files;
}

} // namespace

PICTURE_SET(favoritesIcons, generateFavoritesIcons);
