/*
 * Shared drawing helpers for the generated pictures. writePicture renders a caller's drawing
 * twice, at 1x and 2x, into PNG files. drawFitted first paints a drawing onto a probe image to
 * find its painted extent, then redraws it scaled and centred in a target rectangle. The remaining
 * functions paint gradient plates, gloss and accent glow, mirror half paths and build fonts.
 */
#include "Look.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

namespace Look {

QStringList writePicture(const QString& dir, const QString& name, const QSize& size, const Draw& draw)
{
    const QFileInfo info(name);
    const QString base = info.path() == QLatin1String(".") ? info.completeBaseName()
                                                           : info.path() + QLatin1Char('/') + info.completeBaseName();
    const QString doubled = base + QStringLiteral("@2x.") + info.suffix();
    // Creates the sub-folders that name places under dir.
    QDir(dir).mkpath(info.path());

    QStringList written;
    for (int scale : {1, 2}) {
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // Scaling the painter lets draw use 1x coordinates at both scales; the painter's scope
            // ends before the image is saved.
            p.scale(scale, scale);
            draw(p);
        }
        const QString file = scale == 1 ? name : doubled;
        image.save(QDir(dir).filePath(file), "PNG"); // a failed write is reported by the caller
        // Names are relative to dir, and both are listed even if a save fails.
        written.append(file);
    }
    return written;
}

void drawFitted(QPainter& p, const QRectF& target, const ScaledDraw& draw)
{
    // The probe is 1024 pixels square at 4x, with the origin at its centre, so only parts within
    // 128 units of the origin are measured.
    constexpr int probeScale = 4;
    constexpr int side = 256 * probeScale;
    QImage probe(side, side, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter q(&probe);
        q.setRenderHint(QPainter::Antialiasing);
        q.translate(side / 2, side / 2);
        q.scale(probeScale, probeScale);
        draw(q, 1.0);
    }
    int left = side, top = side, right = -1, bottom = -1;
    for (int y = 0; y < side; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
        for (int x = 0; x < side; ++x) {
            // Only pixels with alpha above 8 count, which ignores faint antialiasing.
            if (qAlpha(line[x]) > 8) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    // If nothing was painted, nothing is drawn.
    if (right < 0)
        return;
    // Converts back to units: pixel 512 is 0, and the width is (right − left + 1) / 4.
    const QRectF extent(double(left - side / 2) / probeScale, double(top - side / 2) / probeScale,
        double(right - left + 1) / probeScale, double(bottom - top + 1) / probeScale);
    // An extent of 40 × 20 in a 100 × 100 target gives scale min(2.5, 5) = 2.5. The extent's
    // centre lands on the target's centre, and draw receives the scale so it can adjust line
    // widths.
    const double scale = qMin(target.width() / extent.width(), target.height() / extent.height());
    p.save();
    p.translate(target.center());
    p.scale(scale, scale);
    p.translate(-extent.center());
    draw(p, scale);
    p.restore();
}

void drawPlate(QPainter& p, const QRectF& rect, double radius, const QColor& top, const QColor& bottom,
    const QColor& edge, double edgeWidth)
{
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    // The rectangle shrinks by half the edge width so the stroke stays inside rect; edgeWidth 0
    // draws no edge.
    const double inset = edgeWidth / 2.0;
    p.save();
    p.setPen(edgeWidth > 0 ? QPen(edge, edgeWidth) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    p.restore();
}

void drawGloss(QPainter& p, const QRectF& rect, double radius, int alpha)
{
    // White at the given alpha along the top edge, fading to transparent at the bottom.
    QLinearGradient light(rect.topLeft(), rect.bottomLeft());
    light.setColorAt(0, QColor(255, 255, 255, alpha));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRoundedRect(rect, radius, radius);
    p.restore();
}

void drawGlow(QPainter& p, const QRectF& rect, double radius, const QPointF& centre, double reach, int alpha)
{
    // The accent colour at the given alpha at centre, fading to transparent at reach; only the
    // rounded rect is painted.
    QRadialGradient light(centre, reach);
    QColor inner = accent;
    inner.setAlpha(alpha);
    QColor outer = accent;
    outer.setAlpha(0);
    light.setColorAt(0, inner);
    light.setColorAt(1, outer);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRoundedRect(rect, radius, radius);
    p.restore();
}

QPainterPath symmetric(const QPainterPath& rightHalf)
{
    QPainterPath whole = rightHalf;
    // Mirrors x to −x and reverses the copy so it runs from the right half's end back toward its
    // start, and connectPath joins the two with a line. The halves drawn in Instruments all start
    // and end on x 0.
    whole.connectPath(QTransform(-1, 0, 0, 1, 0, 0).map(rightHalf).toReversed());
    whole.closeSubpath();
    return whole;
}

QFont font(double pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // Rounded to whole pixels with a minimum of 1: 0.4 gives 1.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    // Without hinting, glyph shapes scale evenly with the pixel size.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace Look
