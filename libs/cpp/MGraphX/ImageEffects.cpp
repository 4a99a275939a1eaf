/*
 * Image effects on Qt pictures: a text bubble drawn through a QPainter, plus colour maps, a hue
 * recolouring, a blur and an alpha mask, each returning a new image or pixmap. The gray and
 * brightness maps go through mapPixels, which runs a pixel function over a copy in whichever way
 * suits the format and hands back the original format. The blur makes four one-sided exponential
 * sweeps over a clipped rectangle of premultiplied bytes, forward and back along each axis, so the
 * smoothing reaches both sides of each pixel.
 */
#include "ImageEffects.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cstdint>

namespace MGraphX {

namespace {

// Formats whose scanlines can be read and written directly as arrays of 0xAARRGGBB QRgb words.
bool isPlain32Bit(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

// Applies map to every 0xAARRGGBB pixel of a copy of image and returns it in
// the image's own format: 32-bit pictures are mapped in place, indexed ones
// through their colour table, all others converted to 32 bits and back.
template <typename Map>
QImage mapPixels(const QImage& image, Map map)
{
    if (image.isNull())
        return image;
    const QImage::Format format = image.format();
    // A palette image maps only its colour table, at most 256 entries, and its indices stay as
    // they were.
    if (image.colorCount() > 0 && image.depth() <= 8) {
        QImage result = image.copy();
        QVector<QRgb> table = result.colorTable();
        for (QRgb& entry : table)
            entry = map(entry);
        result.setColorTable(table);
        return result;
    }
    if (isPlain32Bit(format)) {
        QImage result = image.copy();
        // Premultiplied pixels are mapped as the colours they stand for, so
        // that no channel ends above its alpha.
        const bool premultiplied = format == QImage::Format_ARGB32_Premultiplied;
        for (int y = 0; y < result.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < result.width(); ++x)
                line[x] = premultiplied ? qPremultiply(map(qUnpremultiply(line[x]))) : map(line[x]);
        }
        return result;
    }
    // Any other format goes to 32 bits and back, staying premultiplied if the source was; the
    // converted image is plain 32-bit, so the recursive call ends in the branch above.
    const QImage::Format wide = image.pixelFormat().premultiplied() == QPixelFormat::Premultiplied
        ? QImage::Format_ARGB32_Premultiplied
        : QImage::Format_ARGB32;
    return mapPixels(image.convertToFormat(wide), map).convertToFormat(format);
}

int clampByte(int value)
{
    return std::clamp(value, 0, 255);
}

// Weights of the exponential blur for radius 1 to 17, in 1/16 units.
constexpr int kBlurWeights[17] = {14, 10, 8, 6, 5, 5, 4, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2};

// Radius below 1 gives 16, which leaves each pixel unchanged in blurRun; above 17 gives 1, the
// strongest smoothing; radius 3 picks 8.
int blurWeight(int radius)
{
    if (radius < 1)
        return 16;
    if (radius > 17)
        return 1;
    return kBlurWeights[radius - 1];
}

// One exponential pass over count pixels, step bytes apart from first, for
// the bytes firstByte to lastByte of each pixel at once.
inline void blurRun(uchar* first, int count, ptrdiff_t step, int weight, int firstByte, int lastByte)
{
    // Running values are kept 16 times larger, as four fractional bits; only entries firstByte to
    // lastByte are used.
    int acc[4];
    for (int b = firstByte; b <= lastByte; ++b)
        acc[b] = 16 * first[b];
    uchar* p = first;
    for (int k = 1; k < count; ++k) {
        p += step;
        for (int b = firstByte; b <= lastByte; ++b) {
            // Each pixel moves weight/16 of the way from the running value to its own: with weight
            // 8, acc 1600 (value 100) meeting 200 gives 1600 + 1600 * 8 / 16 = 2400, stored as
            // 150, and the next pixel blends with that result.
            acc[b] += ((16 * int(p[b]) - acc[b]) * weight) / 16;
            p[b] = uchar(acc[b] >> 4);
        }
    }
}

} // namespace

void drawTextBubble(QPainter* painter, const QPoint& position, const QString& text, const QFont& font,
                    const QColor& colour, bool outline, float opacity)
{
    if (!painter)
        return;
    // In floating point: a bubble near the end of the int range must not overflow.
    const qreal x = position.x();
    const qreal y = position.y();
    painter->save();
    painter->setFont(font);
    const QFontMetrics metrics = painter->fontMetrics();
    const qreal w = metrics.horizontalAdvance(text);
    const qreal h = metrics.height();
    painter->setRenderHint(QPainter::Antialiasing);

    painter->setPen(Qt::NoPen);
    painter->setOpacity(0.6);
    painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    // A black shape at 60% opacity, 3 pixels wider and taller than the bubble, shows as its
    // shadow; rounding 100 in relative size makes the ends fully round.
    painter->drawRoundedRect(QRectF(x, y, w + 15, h + 6), 100, 100, Qt::RelativeSize);

    painter->setOpacity(1.0);
    painter->setOpacity(opacity);
    QRadialGradient gradient(QPointF(x + 2, y + 2), w + 12, QPointF(x + 2, y + 2));
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, colour);
    if (outline)
        painter->setPen(Qt::white);
    painter->setBrush(gradient);
    painter->drawRoundedRect(QRectF(x, y, w + 12, h + 3), 100, 100, Qt::RelativeSize);

    painter->setPen(Qt::white);
    painter->drawText(QRectF(x, y, w + 12, h + 3), Qt::AlignCenter, text);
    painter->restore();
}

QImage grayImage(const QImage& image)
{
    return mapPixels(image, [](QRgb p) {
        // E.g. (255, 0, 0) becomes 85 in all three channels; the alpha bits are kept.
        const uint g = uint(qRed(p) + qGreen(p) + qBlue(p)) / 3;
        return (p & 0xFF000000u) | (g << 16) | (g << 8) | g;
    });
}

QImage brightnessContrastImage(const QImage& image, int brightness, int contrast)
{
    // Sums in 64 bits and the product clamped before it becomes an int: any
    // brightness and contrast stay defined, ordinary ones compute as before.
    const float factor = float(int64_t(contrast) + 127) / 127.0f;
    // Contrast 0 gives factor 1, so only brightness acts; contrast 127 doubles, so c 200 with
    // brightness 20 gives 440 and ends as 255; contrast -127 makes every channel 0.
    auto channel = [=](int c) { return clampByte(int(std::clamp(float(int64_t(c) + brightness) * factor, -1.0f, 256.0f))); };
    return mapPixels(image, [&](QRgb p) {
        return (p & 0xFF000000u) | (uint(channel(qRed(p))) << 16) | (uint(channel(qGreen(p))) << 8)
            | uint(channel(qBlue(p)));
    });
}

QImage recolorImage(const QImage& image, const QColor& source, const QColor& target)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    int hs, ss, vs;
    int ht, st, vt;
    source.getHsv(&hs, &ss, &vs);
    target.getHsv(&ht, &st, &vt);
    // A source with zero saturation or value gives ratio 0, so matched pixels lose that component
    // instead of dividing by zero.
    const float saturationRatio = ss == 0 ? 0.0f : float(st) / float(ss);
    const float valueRatio = vs == 0 ? 0.0f : float(vt) / float(vs);
    for (int y = 0; y < result.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            int h, s, v, a;
            QColor::fromRgba(line[x]).getHsv(&h, &s, &v, &a);
            if (std::abs(h - hs) > 9)
                continue;
            // With source hue 120, target 0 and a pixel at 125, the result is 5; adding 360 keeps
            // a sum such as 120 - 125 + 0 from going negative before the modulo.
            const int hue = (h - hs + ht + 360) % 360;
            const int saturation = clampByte(int(float(s) * saturationRatio));
            const int value = clampByte(int(float(v) * valueRatio));
            line[x] = QColor::fromHsv(hue, saturation, value, a).rgba();
        }
    }
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage blurredImage(const QImage& image, const QRect& rect, int radius, bool alphaOnly)
{
    // The blur writes into this converted copy, so the caller's image keeps its pixels.
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // After normalizing and clipping, a rect wholly outside the image leaves left past right or
    // top past bottom, and the copy comes back unblurred.
    QRect r = rect.normalized();
    if (r.top() < 0)
        r.setTop(0);
    if (r.left() < 0)
        r.setLeft(0);
    if (r.bottom() > result.height() - 1)
        r.setBottom(result.height() - 1);
    if (r.right() > result.width() - 1)
        r.setRight(result.width() - 1);
    if (r.left() > r.right() || r.top() > r.bottom())
        return result;

    const int weight = blurWeight(radius);
    const ptrdiff_t line = result.bytesPerLine();
    const int columns = r.width();
    const int rows = r.height();
    uchar* origin = result.bits() + r.top() * line + r.left() * 4;
    // The alpha byte of a 0xAARRGGBB pixel in memory.
    const int alphaByte = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? 3 : 0;
    const int firstByte = alphaOnly ? alphaByte : 0;
    const int lastByte = alphaOnly ? alphaByte : 3;

    // The channels are independent, so each pass takes all of them together.
    for (int x = 0; x < columns; ++x)
        blurRun(origin + 4 * x, rows, line, weight, firstByte, lastByte);
    for (int y = 0; y < rows; ++y)
        blurRun(origin + y * line, columns, 4, weight, firstByte, lastByte);
    // The last two sweeps run backward, from the bottom row and the right column with negative
    // steps.
    for (int x = 0; x < columns; ++x)
        blurRun(origin + (rows - 1) * line + 4 * x, rows, -line, weight, firstByte, lastByte);
    for (int y = 0; y < rows; ++y)
        blurRun(origin + y * line + 4 * (columns - 1), columns, -4, weight, firstByte, lastByte);
    return result;
}

QPixmap applyAlphaMask(const QPixmap& pixmap, const QPixmap& mask)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // The mask is stretched to the image's size without smoothing and made 32-bit, so its red
    // channel sits in the same place in every pixel.
    const QImage alpha = mask.toImage()
                             .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    // A null mask scales to a null image, whose size differs from a non-empty pixmap's; the pixmap
    // then keeps its own alpha.
    if (alpha.size() != image.size())
        return QPixmap::fromImage(image, Qt::AutoColor);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const QRgb* maskLine = reinterpret_cast<const QRgb*>(alpha.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qRed(maskLine[x]));
    }
    return QPixmap::fromImage(image, Qt::AutoColor);
}

} // namespace MGraphX
