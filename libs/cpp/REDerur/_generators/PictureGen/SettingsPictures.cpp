// The pictures of the settings dialog and the update check: the outcome
// badges, the loading animation and the settings file buttons.

#include "GifWriter.h"
#include "Look.h"
#include "PictureSet.h"

#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// A round badge, 64 x 64, lit from the top left.
void drawBadge(QPainter& p, const QColor& light, const QColor& deep)
{
    QRadialGradient ground(QPointF(24, 20), 46);
    ground.setColorAt(0, light);
    ground.setColorAt(1, deep);
    p.setPen(QPen(Look::outline, 1.6));
    p.setBrush(ground);
    p.drawEllipse(QPointF(32, 32), 29, 29);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(32, 32), 26.5, 26.5);
}

// An arrow coming down into an open tray: a download waits.
void drawUpdateAvailable(QPainter& p)
{
    drawBadge(p, QColor(255, 206, 122), Look::accentDeep);
    const QPen line(Look::ink, 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    p.drawLine(QPointF(32, 14), QPointF(32, 38));
    p.drawPolyline(QPolygonF({QPointF(22, 29), QPointF(32, 39), QPointF(42, 29)}));
    p.drawPolyline(QPolygonF({QPointF(18, 38), QPointF(18, 46), QPointF(46, 46), QPointF(46, 38)}));
}

// A check mark on grey: nothing to fetch.
void drawUpdateNotAvailable(QPainter& p)
{
    drawBadge(p, QColor(150, 150, 156), QColor(52, 52, 56));
    p.setPen(QPen(Look::ink, 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(19, 33), QPointF(28, 42), QPointF(45, 22)}));
}

// Eight dots on a ring, the lit one moving on clockwise with a fading tail.
QImage loadingFrame(int frame, int frames)
{
    const int side = 32;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < frames; ++i) {
        const int behind = (frame - i + frames) % frames;
        const double t = double(behind) / (frames - 1);
        const QColor c = behind == 0
            ? Look::accent
            : QColor::fromRgbF(Look::inkDim.redF() * (1 - t) + 0.30 * t, Look::inkDim.greenF() * (1 - t) + 0.30 * t,
                  Look::inkDim.blueF() * (1 - t) + 0.31 * t);
        const double a = -M_PI / 2 + 2 * M_PI * i / frames;
        p.setBrush(c);
        p.drawEllipse(QPointF(16 + 11 * std::cos(a), 16 + 11 * std::sin(a)), behind == 0 ? 3.6 : 3.0,
            behind == 0 ? 3.6 : 3.0);
    }
    return image;
}

QStringList writeLoading(const QString& dir)
{
    const int frames = 8;
    QList<QImage> images;
    for (int i = 0; i < frames; ++i)
        images << loadingFrame(i, frames);
    const QString name = QStringLiteral("pix/loading.gif");
    QDir(dir).mkpath(QStringLiteral("pix"));
    QFile file(QDir(dir).filePath(name));
    // A failed write is reported by the caller, which finds the file missing.
    if (file.open(QIODevice::WriteOnly))
        file.write(GifWriter::encode(images, 10, QColor(48, 48, 50)));
    return {name};
}

enum class Storage { Save, Load };

// A settings file button, 32 x 32: a sheet with an arrow going into it
// (save) or out of an open folder (load); lit on a plate under the mouse.
void drawStorageButton(QPainter& p, Storage kind, bool hover)
{
    if (hover) {
        p.setPen(QPen(QColor(255, 255, 255, 80), 1.0));
        p.setBrush(QColor(255, 255, 255, 34));
        p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    }
    const QColor body = hover ? Look::ink : Look::inkDim;
    const QColor arrow = hover ? Look::accent : Look::accentDeep.lighter(130);
    p.setBrush(Qt::NoBrush);
    if (kind == Storage::Save) {
        // A sheet with a folded corner.
        p.setPen(QPen(body, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolygon(QPolygonF({QPointF(8, 5), QPointF(19, 5), QPointF(24, 10), QPointF(24, 27), QPointF(8, 27)}));
        p.drawPolyline(QPolygonF({QPointF(19, 5), QPointF(19, 10), QPointF(24, 10)}));
        p.setPen(QPen(arrow, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(16, 11), QPointF(16, 22));
        p.drawPolyline(QPolygonF({QPointF(11.5, 17.5), QPointF(16, 22), QPointF(20.5, 17.5)}));
    } else {
        // An open folder.
        p.setPen(QPen(body, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolygon(QPolygonF({QPointF(4, 11), QPointF(11, 11), QPointF(13.5, 14), QPointF(28, 14),
            QPointF(28, 27), QPointF(4, 27)}));
        p.setPen(QPen(arrow, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(16, 23), QPointF(16, 4));
        p.drawPolyline(QPolygonF({QPointF(11.5, 8.5), QPointF(16, 4), QPointF(20.5, 8.5)}));
    }
}

QStringList generateSettingsPictures(const QString& dir)
{
    QStringList files;
    files += Look::writePicture(dir, QStringLiteral("pix/update_available.png"), QSize(64, 64), drawUpdateAvailable);
    files += Look::writePicture(dir, QStringLiteral("pix/update_not_available.png"), QSize(64, 64),
        drawUpdateNotAvailable);
    files += writeLoading(dir);
    const struct
    {
        const char* name;
        Storage kind;
    } buttons[] = {
        {"pix/settings_save", Storage::Save},
        {"pix/settings_load", Storage::Load},
    };
    for (const auto& button : buttons) {
        const Storage kind = button.kind;
        files += Look::writePicture(dir, QLatin1String(button.name) + QStringLiteral(".png"), QSize(32, 32),
            [kind](QPainter& p) { drawStorageButton(p, kind, false); });
        files += Look::writePicture(dir, QLatin1String(button.name) + QStringLiteral("_hover.png"), QSize(32, 32),
            [kind](QPainter& p) { drawStorageButton(p, kind, true); });
    }
    return files;
}

} // namespace

PICTURE_SET(settingsPictures, generateSettingsPictures);
