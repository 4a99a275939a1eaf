// The pictures of the toolkit's small windows and fields: the frameless
// window's title-bar buttons, the e-mail field's buttons, the search field's
// icon and clear button, the on/off switch's icon, and the ground of the
// video-introduction offer.

#include "Look.h"
#include "PictureSet.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

enum class TitleGlyph { Close, Maximize, Minimize };

// A title-bar button, 24 x 24: a small round plate with its glyph; the close
// button lights up red under the mouse, the others amber.
void drawTitleButton(QPainter& p, TitleGlyph glyph, bool hover)
{
    const QColor top = hover ? (glyph == TitleGlyph::Close ? QColor(210, 70, 56) : Look::accent) : Look::plateTop;
    const QColor bottom = hover ? (glyph == TitleGlyph::Close ? QColor(120, 24, 18) : Look::accentDeep) : Look::plateBottom;
    Look::drawPlate(p, QRectF(2, 2, 20, 20), 10, top, bottom, hover ? Look::ink : Look::plateEdge);
    Look::drawGloss(p, QRectF(4, 3, 16, 9), 6, 40);
    p.setPen(QPen(hover ? Look::ink : Look::inkDim, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case TitleGlyph::Close:
        p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
        p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
        break;
    case TitleGlyph::Maximize:
        p.drawRect(QRectF(8, 8, 8, 8));
        p.drawLine(QPointF(8, 9.2), QPointF(16, 9.2));
        break;
    case TitleGlyph::Minimize:
        p.drawLine(QPointF(8, 15.5), QPointF(16, 15.5));
        break;
    }
}

// The e-mail field's buttons, 24 x 24: an envelope, or a card with a star;
// dimmed while there is no valid address.
void drawEnvelope(QPainter& p, bool enabled)
{
    const QColor ink = enabled ? Look::ink : QColor(120, 120, 122);
    const QColor detail = enabled ? Look::accent : QColor(96, 96, 98);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 6, 18, 13), 1.5, 1.5);
    p.setPen(QPen(detail, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(4, 7.5), QPointF(12, 13.5), QPointF(20, 7.5)}));
}

void drawCard(QPainter& p, bool enabled)
{
    const QColor ink = enabled ? Look::ink : QColor(120, 120, 122);
    const QColor detail = enabled ? Look::accent : QColor(96, 96, 98);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 5, 18, 14), 2, 2);
    // A heart on the card.
    QPainterPath heart;
    heart.moveTo(12, 16.5);
    heart.cubicTo(5.5, 12, 7.5, 7.5, 12, 10);
    heart.cubicTo(16.5, 7.5, 18.5, 12, 12, 16.5);
    p.setPen(Qt::NoPen);
    p.setBrush(detail);
    p.drawPath(heart);
}

// The search icon: a magnifying glass, drawn for a square field end.
void drawSearch(QPainter& p)
{
    p.setPen(QPen(Look::inkDim, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(255, 255, 255, 30));
    p.drawEllipse(QPointF(10, 10), 5.5, 5.5);
    p.setPen(QPen(Look::accent, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.2, 14.2), QPointF(19.5, 19.5));
}

// The clear button, 16 x 16: a small grey disc with a cross.
void drawClear(QPainter& p, bool hover)
{
    p.setPen(Qt::NoPen);
    p.setBrush(hover ? Look::accent : QColor(150, 150, 152));
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    p.setPen(QPen(QColor(40, 40, 42), 1.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
    p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
}

// The ground of the video-introduction offer, 360 x 177: a dark stage with a
// film strip along both edges and a large, quiet play button on the right,
// dark enough for the white heading laid over it.
void drawIntroGround(QPainter& p)
{
    const QRectF all(0, 0, 360, 177);
    QLinearGradient ground(all.topLeft(), all.bottomRight());
    ground.setColorAt(0, QColor(38, 44, 70));
    ground.setColorAt(1, QColor(16, 16, 24));
    p.fillRect(all, ground);

    QRadialGradient light(QPointF(250, 90), 170);
    QColor warm = Look::accent;
    warm.setAlpha(70);
    light.setColorAt(0, warm);
    warm.setAlpha(0);
    light.setColorAt(1, warm);
    p.fillRect(all, light);

    // Film strips.
    p.setPen(Qt::NoPen);
    for (double y : {0.0, 163.0}) {
        p.setBrush(QColor(8, 8, 10));
        p.drawRect(QRectF(0, y, 360, 14));
        p.setBrush(QColor(70, 70, 76));
        for (int i = 0; i < 24; ++i)
            p.drawRoundedRect(QRectF(4 + 15 * i, y + 4, 8, 6), 1.5, 1.5);
    }

    // Play button.
    p.setBrush(QColor(255, 255, 255, 36));
    p.setPen(QPen(QColor(255, 255, 255, 90), 2.5));
    p.drawEllipse(QPointF(300, 118), 34, 34);
    QPainterPath triangle;
    triangle.moveTo(290, 100);
    triangle.lineTo(318, 118);
    triangle.lineTo(290, 136);
    triangle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(242, 169, 59, 170));
    p.drawPath(triangle);

    // Strings of an instrument across the stage, faint.
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(236, 228, 204, 40 + 10 * i), 1.0 + 0.4 * i));
        p.drawLine(QPointF(0, 118 + 9 * i), QPointF(252, 104 + 11 * i));
    }
}

// The on/off switch's icon, 20 x 20: the power sign, light on the dark
// button when off, dark on the amber button when on.
void drawPowerSign(QPainter& p, bool on)
{
    p.setPen(QPen(on ? QColor(40, 40, 40) : Look::inkDim, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // An open ring with the bar through its gap.
    p.drawArc(QRectF(4, 4.5, 12, 12), 60 * 16, -300 * 16);
    p.drawLine(QPointF(10, 2.5), QPointF(10, 9.5));
}

// A photograph-like ground is written as JPEG, at its size and at twice it.
QStringList writeJpeg(const QString& dir, const QString& name, const QSize& size, const Look::Draw& draw)
{
    QStringList written;
    for (int scale : {1, 2}) {
        QImage image(size * scale, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale, scale);
            draw(p);
        }
        const QString file = scale == 1 ? name : QString(name).replace(QStringLiteral(".jpg"), QStringLiteral("@2x.jpg"));
        QDir(dir).mkpath(QFileInfo(QDir(dir).filePath(file)).path());
        image.save(QDir(dir).filePath(file), "JPG", 90); // a failed write is reported by the caller
        written.append(file);
    }
    return written;
}

QStringList generateToolkitPictures(const QString& dir)
{
    QStringList files;
    const struct
    {
        const char* name;
        TitleGlyph glyph;
    } titleButtons[] = {
        {"TopWidgetClose", TitleGlyph::Close},
        {"TopWidgetMaximize", TitleGlyph::Maximize},
        {"TopWidgetMinimize", TitleGlyph::Minimize},
    };
    for (const auto& button : titleButtons) {
        const TitleGlyph glyph = button.glyph;
        files += Look::writePicture(dir, QLatin1String(button.name) + QStringLiteral(".png"), QSize(24, 24),
            [glyph](QPainter& p) { drawTitleButton(p, glyph, false); });
        files += Look::writePicture(dir, QLatin1String(button.name) + QStringLiteral("_hover.png"), QSize(24, 24),
            [glyph](QPainter& p) { drawTitleButton(p, glyph, true); });
    }
    files += Look::writePicture(dir, QStringLiteral("EmailEditButton.png"), QSize(24, 24),
        [](QPainter& p) { drawEnvelope(p, true); });
    files += Look::writePicture(dir, QStringLiteral("EmailEditButton_disabled.png"), QSize(24, 24),
        [](QPainter& p) { drawEnvelope(p, false); });
    files += Look::writePicture(dir, QStringLiteral("CardEditButton.png"), QSize(24, 24),
        [](QPainter& p) { drawCard(p, true); });
    files += Look::writePicture(dir, QStringLiteral("CardEditButton_disabled.png"), QSize(24, 24),
        [](QPainter& p) { drawCard(p, false); });
    files += Look::writePicture(dir, QStringLiteral("pix/search.png"), QSize(24, 24), drawSearch);
    files += Look::writePicture(dir, QStringLiteral("SearchFilterDel.png"), QSize(16, 16),
        [](QPainter& p) { drawClear(p, false); });
    files += Look::writePicture(dir, QStringLiteral("SearchFilterDel_hover.png"), QSize(16, 16),
        [](QPainter& p) { drawClear(p, true); });
    files += Look::writePicture(dir, QStringLiteral("AniSwitchIcon.png"), QSize(20, 20),
        [](QPainter& p) { drawPowerSign(p, false); });
    files += Look::writePicture(dir, QStringLiteral("AniSwitchIcon_on.png"), QSize(20, 20),
        [](QPainter& p) { drawPowerSign(p, true); });
    files += writeJpeg(dir, QStringLiteral("pix/nemo2.jpg"), QSize(360, 177), drawIntroGround);
    return files;
}

} // namespace

PICTURE_SET(toolkitPictures, generateToolkitPictures);
