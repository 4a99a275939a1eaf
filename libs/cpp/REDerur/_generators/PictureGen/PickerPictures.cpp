// The pictures of the toolkit's pickers and buttons: the community menu's
// site glyphs, the virtual-resolution dialog's logo and the progress combo's
// Stop button.

#include "Look.h"
#include "PictureSet.h"

#include <QPainter>

namespace {

// A site glyph, 32 x 32: a neutral round plate with the site's initial, no
// site's own mark.
void drawSiteGlyph(QPainter& p, const QString& initial)
{
    Look::drawPlate(p, QRectF(1, 1, 30, 30), 15, Look::plateTop, Look::plateBottom, Look::plateEdge);
    p.setPen(Look::ink);
    p.setFont(Look::font(17));
    p.drawText(QRectF(0, 0.5, 32, 32), Qt::AlignCenter, initial);
    p.setPen(Qt::NoPen);
    p.setBrush(Look::accent);
    p.drawEllipse(QPointF(25, 7), 3.2, 3.2);
}

// The virtual-resolution logo, 300 x 64: a large screen holding a smaller one
// with arrows between their corners, and the words.
void drawResolutionLogo(QPainter& p)
{
    Look::drawPlate(p, QRectF(0.5, 0.5, 299, 63), 10, Look::plateTop, Look::plateBottom, Look::plateEdge);
    p.setPen(QPen(Look::ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(20, 20, 24));
    p.drawRoundedRect(QRectF(12, 10, 56, 38), 3, 3);
    p.drawLine(QPointF(32, 54), QPointF(48, 54));
    p.drawLine(QPointF(40, 48), QPointF(40, 54));
    p.setPen(QPen(Look::accent, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(30, 22, 20, 14));
    for (const QLineF& arrow : {QLineF(28, 20, 17, 14), QLineF(52, 38, 63, 44)}) {
        p.drawLine(arrow);
        QLineF head(arrow.p2(), arrow.p1());
        for (double turn : {30.0, -30.0}) {
            QLineF side(head);
            side.setLength(5);
            side.setAngle(head.angle() + turn);
            p.drawLine(side);
        }
    }
    p.setPen(Look::ink);
    p.setFont(Look::font(20));
    p.drawText(QRectF(82, 0, 214, 40), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Virtual Resolution"));
    p.setPen(Look::inkDim);
    p.setFont(Look::font(11, false));
    p.drawText(QRectF(83, 40, 214, 18), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("any layout on any screen"));
}

// The Stop glyph, 16 x 16: a square on a small dark plate, readable on a
// light and on a dark ground.
void drawStop(QPainter& p)
{
    Look::drawPlate(p, QRectF(0.5, 0.5, 15, 15), 4, Look::plateTop, Look::plateBottom, Look::plateEdge);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 72, 56));
    p.drawRoundedRect(QRectF(4.5, 4.5, 7, 7), 1, 1);
}

QStringList generatePickerPictures(const QString& dir)
{
    QStringList files;
    const struct
    {
        const char* file;
        const char* initial;
    } sites[] = {
        {"facebook", "F"},
        {"youtube", "Y"},
        {"twitter", "T"},
        {"xing", "X"},
        {"mailru", "M"},
    };
    for (const auto& site : sites) {
        const QString initial = QLatin1String(site.initial);
        files += Look::writePicture(dir, QStringLiteral("pix/") + QLatin1String(site.file) + QStringLiteral(".png"),
            QSize(32, 32), [initial](QPainter& p) { drawSiteGlyph(p, initial); });
    }
    files += Look::writePicture(dir, QStringLiteral("pix/vrlogo.png"), QSize(300, 64), drawResolutionLogo);
    files += Look::writePicture(dir, QStringLiteral("pix/stop.png"), QSize(16, 16), drawStop);
    return files;
}

} // namespace

PICTURE_SET(pickerPictures, generatePickerPictures);
