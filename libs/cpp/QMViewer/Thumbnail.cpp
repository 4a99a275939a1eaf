/*
 * Builds fixed-size pixmaps that show a source fitted and centred on dark grey; every constructor
 * that takes a source goes through drawCentered.
 */
#include "Thumbnail.h"

#include <QImage>
#include <QPainter>

namespace QMViewer {

Thumbnail::Thumbnail()
    : QPixmap(30, 30)
{
}

Thumbnail::Thumbnail(int width, int height)
    : QPixmap(width, height)
{
}

Thumbnail::Thumbnail(int width, int height, const QPixmap& source)
    : QPixmap(width, height)
{
    // A null source is handed on unchanged, so only the grey ground is drawn.
    drawCentered(source.isNull() ? source : source.scaled(width, height, Qt::KeepAspectRatio, Qt::FastTransformation));
}

Thumbnail::Thumbnail(int width, int height, const QImage& source)
    : QPixmap(width, height)
{
    drawCentered(source.isNull()
            ? QPixmap()
            : QPixmap::fromImage(source.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

Thumbnail::~Thumbnail() = default;

void Thumbnail::drawCentered(const QPixmap& picture)
{
    // A zero-sized pixmap is null and cannot be painted on.
    if (isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(Qt::darkGray, Qt::SolidPattern));
    p.drawRect(rect());
    if (picture.isNull())
        return;
    const QPixmap fitted = picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Centred by the size actually drawn, not by the size handed in.
    p.drawPixmap((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted);
}

} // namespace QMViewer
