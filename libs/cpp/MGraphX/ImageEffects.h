#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

namespace MGraphX {

// Paints a text in a rounded bubble with a shadow at position; the painter's
// state is left as it was.
void drawTextBubble(QPainter* painter, const QPoint& position, const QString& text, const QFont& font,
                    const QColor& colour, bool outline, float opacity);

// A copy in which every pixel's red, green and blue become their mean; alpha
// and the format stay.
QImage grayImage(const QImage& image);

// A copy in which every colour channel c becomes (c + brightness) * (contrast + 127) / 127,
// clamped to 0..255; alpha and the format stay.
QImage brightnessContrastImage(const QImage& image, int brightness, int contrast);

// A premultiplied copy in which pixels within 9 degrees of hue of source take
// the target's hue (shifted by the same difference) and have saturation and
// value scaled by the target's over the source's.
QImage recolorImage(const QImage& image, const QColor& source, const QColor& target);

// A premultiplied copy with the part inside rect (clipped to the image) blurred
// by four exponential passes; radius picks the weight, so the cost does not
// grow with it. alphaOnly blurs the alpha channel alone.
QImage blurredImage(const QImage& image, const QRect& rect, int radius, bool alphaOnly);

// The pixmap with the red channel of mask, stretched over it, as its alpha.
QPixmap applyAlphaMask(const QPixmap& pixmap, const QPixmap& mask);

} // namespace MGraphX
