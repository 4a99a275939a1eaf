/*
 * Renders an 800 by 600 slide. It paints a vertical gradient ground, then a top band with the
 * slide number in an amber disc and the title, then the given picture centred in a fixed area with
 * a shadow and a thin border, and then a caption. Marks given in the picture's own pixels (rings,
 * sound arcs, pointers) are mapped onto the slide with the same scale and offset as the picture.
 * The title and caption get the largest font size that fits their boxes, found by fittingFont one
 * pixel at a time.
 */
#include "SlideCanvas.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor kGround(40, 40, 42);
const QColor kBand(24, 24, 26);
const QColor kInk(246, 246, 246);
const QColor kAccent(242, 169, 59);
// The picture area spans x 16 to 784 and y 70 to 490, and its centre is (400, 280).
const QRectF kPictureArea(16, 70, SlideCanvas::width - 32, 420);
// The caption box spans x 28 to 772 and y 500 to 592.
const QRectF kCaptionArea(28, 500, SlideCanvas::width - 56, 92);

QFont font(double pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // Fractional sizes are truncated, so 29.7 becomes 29.
    f.setPixelSize(int(pixelSize));
    f.setBold(bold);
    return f;
}

// The largest size, from the given one down, at which the wrapped text fits.
QFont fittingFont(const QString& text, const QRectF& rect, double pixelSize, bool bold)
{
    // Starting from 30, it tries 30, 29, ... down to 15. If none fits, it returns 14 whether or
    // not the text fits at that size.
    for (; pixelSize > 14; pixelSize -= 1) {
        const QFont f = font(pixelSize, bold);
        // The text is measured wrapped at the rect's width, and both the width and the height must
        // fit.
        const QRectF needed = QFontMetricsF(f).boundingRect(rect, Qt::TextWordWrap | Qt::AlignCenter, text);
        if (needed.width() <= rect.width() && needed.height() <= rect.height())
            return f;
    }
    return font(14, bold);
}

// A mouse pointer whose tip is at the given point.
void drawPointer(QPainter& p, const QPointF& tip)
{
    // The arrow extends 25 px right and 40 px down from the tip.
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(0, 34));
    arrow.lineTo(tip + QPointF(8.5, 26));
    arrow.lineTo(tip + QPointF(15, 40));
    arrow.lineTo(tip + QPointF(21, 37.5));
    arrow.lineTo(tip + QPointF(14.5, 24));
    arrow.lineTo(tip + QPointF(25, 24));
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    // A translucent copy shifted 3 right and 4 down is drawn first, so it lies under the outlined
    // arrow as a shadow.
    p.drawPath(arrow.translated(3, 4));
    p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
}

void drawRing(QPainter& p, const QRectF& rect)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 120), 7));
    // The ring lies 5 px outside the rect. A wide dark stroke under a narrower amber one gives the
    // amber a dark edge.
    p.drawRoundedRect(rect.adjusted(-5, -5, 5, 5), 9, 9);
    p.setPen(QPen(kAccent, 4));
    p.drawRoundedRect(rect.adjusted(-5, -5, 5, 5), 9, 9);
}

// Arcs of sound spreading to the right of a point.
void drawSound(QPainter& p, const QPointF& centre)
{
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // The radii are 16, 29 and 42.
        const double r = 16 + i * 13;
        p.setPen(QPen(QColor(0, 0, 0, 110), 7, Qt::SolidLine, Qt::RoundCap));
        // Qt gives angles in sixteenths of a degree, so this is an 80 degree arc from -40 to +40
        // degrees around three o'clock, to the right of the centre.
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
        p.setPen(QPen(kAccent, 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    }
}

} // namespace

QImage SlideCanvas::draw(int number, const QString& title, const SlidePicture& shown, const QString& caption)
{
    // The gradient fill below covers every pixel, so the uninitialised image never shows.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    QLinearGradient ground(0, 0, 0, height);
    // The ground is lighter at the top and darker at the bottom.
    ground.setColorAt(0, kGround.lighter(115));
    ground.setColorAt(1, kGround.darker(115));
    p.fillRect(image.rect(), ground);

    // The band: the slide's number in an amber disc, then the title.
    p.fillRect(QRectF(0, 0, width, 58), kBand);
    p.fillRect(QRectF(0, 58, width, 2), kAccent);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(38, 29), 20, 20);
    p.setPen(kBand);
    p.setFont(font(24, true));
    // This 40 px box is centred on (38, 29), the disc's centre.
    p.drawText(QRectF(18, 9, 40, 40), Qt::AlignCenter, QString::number(number));
    // The title box runs from x 74 to 784.
    const QRectF titleRect(74, 4, width - 90, 50);
    p.setFont(fittingFont(title, titleRect, 30, true));
    p.setPen(kInk);
    p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, title);

    // The program's picture, as large as fits but never enlarged, centred.
    const QSizeF size = QSizeF(shown.picture.size()).scaled(kPictureArea.size(), Qt::KeepAspectRatio);
    // For example, a 1536 by 840 picture is scaled to 768 by 420, giving a scale of 0.5. A 400 by
    // 300 picture would be scaled to 560 by 420, but the scale of 1.4 is capped at 1, so the
    // picture keeps its size.
    const double scale = qMin(1.0, size.width() / shown.picture.width());
    const QSizeF placed = QSizeF(shown.picture.size()) * scale;
    const QRectF target(kPictureArea.center().x() - placed.width() / 2, kPictureArea.center().y() - placed.height() / 2,
                        placed.width(), placed.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // The shadow is offset 4 right and 6 down and reaches 2 px beyond the picture.
    p.drawRoundedRect(target.translated(4, 6).adjusted(-2, -2, 2, 2), 6, 6);
    p.drawImage(target, shown.picture);
    p.setPen(QPen(QColor(120, 120, 124), 1.5));
    p.setBrush(Qt::NoBrush);
    // Half the border's width lies outside the picture.
    p.drawRect(target.adjusted(-0.75, -0.75, 0.75, 0.75));

    // With scale 0.5 and the target at (16, 70), the picture point (100, 40) lands at (66, 90).
    auto place = [&](const QPointF& point) { return target.topLeft() + point * scale; };
    for (const QRectF& ring : shown.rings)
        drawRing(p, QRectF(place(ring.topLeft()), place(ring.bottomRight())));
    for (const QPointF& sound : shown.sounds)
        drawSound(p, place(sound));
    for (const QPointF& pointer : shown.pointers)
        drawPointer(p, place(pointer));

    p.setFont(fittingFont(caption, kCaptionArea, 26, false));
    p.setPen(kInk);
    p.drawText(kCaptionArea, Qt::AlignCenter | Qt::TextWordWrap, caption);
    return image;
}
