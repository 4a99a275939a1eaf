// The icons of the More menu's shop entries: a white figure one and two, a
// light grey open book, a grey ear, a grey eye (16 x 16, the book 16 x 11) and
// an encyclopedia globe (64 x 64), all on a transparent ground.

#include "PictureSet.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage figure(const QString& digit)
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, digit);
    return image;
}

QImage book()
{
    QImage image = canvas(16, 11);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(170, 170, 170), 1.0));
    p.setBrush(QColor(215, 215, 215));
    QPainterPath left;
    left.moveTo(8, 2.5);
    left.cubicTo(6, 1, 3, 0.8, 0.5, 1.5);
    left.lineTo(0.5, 9.5);
    left.cubicTo(3, 8.8, 6, 9, 8, 10.5);
    left.closeSubpath();
    p.drawPath(left);
    QTransform mirror(-1, 0, 0, 1, 16, 0);
    p.drawPath(mirror.map(left));
    p.setPen(QPen(QColor(150, 150, 150), 0.8));
    for (double y : {3.5, 5.5, 7.5}) {
        p.drawLine(QPointF(2.2, y), QPointF(6.5, y + 0.6));
        p.drawLine(QPointF(9.5, y + 0.6), QPointF(13.8, y));
    }
    return image;
}

QImage ear()
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 150, 150), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath outer;
    outer.moveTo(5, 12.5);
    outer.cubicTo(6, 15.5, 10, 15.5, 10.5, 12);
    outer.cubicTo(11, 9.5, 13.5, 8.5, 13.5, 6);
    outer.cubicTo(13.5, 2.5, 11, 1, 8.5, 1);
    outer.cubicTo(5.5, 1, 3.5, 3, 3.5, 6);
    p.drawPath(outer);
    QPainterPath inner;
    inner.moveTo(6.2, 6.2);
    inner.cubicTo(6.2, 4, 10.8, 3.6, 10.8, 6.4);
    inner.cubicTo(10.8, 8, 8.5, 8.2, 8.5, 10);
    p.setPen(QPen(QColor(130, 130, 130), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(inner);
    return image;
}

QImage eye()
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath lids;
    lids.moveTo(0.8, 8);
    lids.quadTo(8, -0.5, 15.2, 8);
    lids.quadTo(8, 16.5, 0.8, 8);
    p.setPen(QPen(QColor(140, 140, 140), 1.3));
    p.setBrush(QColor(235, 235, 235));
    p.drawPath(lids);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 130, 130));
    p.drawEllipse(QPointF(8, 8), 3.4, 3.4);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QPointF(8, 8), 1.6, 1.6);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(9, 7), 0.8, 0.8);
    return image;
}

// A grey globe with meridians and parallels over an open book's pages.
QImage encyclopedia()
{
    QImage image = canvas(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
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
        const double half = std::sqrt(24.0 * 24.0 - dy * dy);
        p.drawLine(QPointF(32 - half, 30 + dy), QPointF(32 + half, 30 + dy));
    }
    QPainterPath pages;
    pages.moveTo(6, 56);
    pages.quadTo(19, 51, 32, 58);
    pages.quadTo(45, 51, 58, 56);
    p.setPen(QPen(QColor(80, 80, 80), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(pages);
    return image;
}

QStringList generateShopIcons(const QString& outputDir)
{
    const QDir dir(outputDir);
    const QList<QPair<QString, QImage>> icons = {
        {QStringLiteral("musthave.png"), figure(QStringLiteral("1"))},
        {QStringLiteral("nicetohave.png"), figure(QStringLiteral("2"))},
        {QStringLiteral("read.png"), book()},
        {QStringLiteral("ohr.png"), ear()},
        {QStringLiteral("eye.png"), eye()},
        {QStringLiteral("wikipedia.png"), encyclopedia()},
    };
    QStringList files;
    for (const auto& icon : icons) {
        icon.second.save(dir.filePath(icon.first), "PNG"); // a failed write is reported by the caller
        files.append(icon.first);
    }
    return files;
}

} // namespace

PICTURE_SET(shopIcons, generateShopIcons);
