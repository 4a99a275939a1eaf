// The media toolbox's default cover picture: a record in its sleeve, shown
// when a media file's folder holds no picture.

#include "Look.h"
#include "PictureSet.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

void drawDefaultCover(QPainter& p)
{
    const QRectF sleeve(8, 8, 240, 240);
    QLinearGradient ground(sleeve.topLeft(), sleeve.bottomRight());
    ground.setColorAt(0, Look::plateTop);
    ground.setColorAt(1, Look::plateBottom);
    p.setPen(QPen(Look::plateEdge, Look::strokePx * 2));
    p.setBrush(ground);
    p.drawRoundedRect(sleeve, 14, 14);

    // The record, grooves in rings, and its label.
    const QPointF centre(128, 128);
    QRadialGradient vinyl(centre, 100);
    vinyl.setColorAt(0, QColor(40, 40, 44));
    vinyl.setColorAt(1, QColor(12, 12, 14));
    p.setPen(QPen(Look::outline, Look::strokePx));
    p.setBrush(vinyl);
    p.drawEllipse(centre, 100, 100);
    p.setBrush(Qt::NoBrush);
    for (int r = 48; r <= 94; r += 7) {
        p.setPen(QPen(QColor(70, 70, 76), 1));
        p.drawEllipse(centre, r, r);
    }
    QRadialGradient label(centre - QPointF(8, 8), 44);
    label.setColorAt(0, Look::accent);
    label.setColorAt(1, Look::accentDeep);
    p.setPen(QPen(Look::outline, Look::strokePx));
    p.setBrush(label);
    p.drawEllipse(centre, 38, 38);

    // A note on the label.
    p.setPen(Qt::NoPen);
    p.setBrush(Look::ink);
    p.drawEllipse(QPointF(120, 140), 9, 7);
    p.drawRect(QRectF(127, 108, 3.5, 32));
    p.drawRect(QRectF(127, 108, 14, 5));
    p.setBrush(Look::outline);
    p.drawEllipse(centre, 4, 4);
}

QStringList generateMediaPictures(const QString& dir)
{
    return Look::writePicture(dir, QStringLiteral("pix/Pellora.png"), QSize(256, 256), drawDefaultCover);
}

} // namespace

PICTURE_SET(mediaPictures, generateMediaPictures);
