/*
 * Provides repeatable noise and a soft blur. hash mixes a grid point and seed into 32 bits.
 * unitNoise scales the low 16 bits to 0..1, and valueNoise blends unitNoise at a cell's four
 * corners. blurred runs a running-sum box blur across both directions, three times.
 */
#include "Texture.h"

#include <QVector>

#include <cmath>

namespace Texture {

namespace {

quint32 hash(int x, int y, quint32 seed)
{
    // Unsigned arithmetic wraps modulo 2^32, so negative coordinates hash without error and equal
    // inputs always give equal output.
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

} // namespace

double unitNoise(int x, int y, quint32 seed)
{
    return (hash(x, y, seed) & 0xffff) / 65535.0;
}

// Smooth value noise on a grid of the given cell size.
double valueNoise(double x, double y, double cell, quint32 seed)
{
    const double gx = x / cell, gy = y / cell;
    // floor rather than truncation keeps negative points in the correct cell: x -0.5 with cell 1
    // gives x0 -1 and fx 0.5.
    const int x0 = int(std::floor(gx)), y0 = int(std::floor(gy));
    const double fx = gx - x0, fy = gy - y0;
    // The weight is 3f² - 2f³, so f 0.25 gives 0.15625. Its slope is zero at the corners, which
    // avoids creases between cells.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = unitNoise(x0, y0, seed), b = unitNoise(x0 + 1, y0, seed);
    const double c = unitNoise(x0, y0 + 1, seed), d = unitNoise(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

QImage blurred(const QImage& source, int radius)
{
    // Premultiplied pixels let the channel averages weight colour by alpha.
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width(), h = image.height();
    QVector<int> sums(4);
    for (int pass = 0; pass < 3; ++pass) {
        for (int horizontal = 0; horizontal < 2; ++horizontal) {
            QImage out(image.size(), image.format());
            // The vertical pass (horizontal 0) walks columns first, and its output feeds the
            // horizontal pass.
            const int lines = horizontal ? h : w, length = horizontal ? w : h;
            for (int line = 0; line < lines; ++line) {
                auto pixel = [&](int i) -> QRgb {
                    // Clamping repeats the edge pixel past either end.
                    i = qBound(0, i, length - 1);
                    return horizontal ? reinterpret_cast<const QRgb*>(image.constScanLine(line))[i]
                                      : reinterpret_cast<const QRgb*>(image.constScanLine(i))[line];
                };
                int r = 0, g = 0, b = 0, a = 0;
                for (int i = -radius; i <= radius; ++i) {
                    const QRgb p = pixel(i);
                    r += qRed(p), g += qGreen(p), b += qBlue(p), a += qAlpha(p);
                }
                // Radius 0 gives a window of 1, which copies the pixels unchanged.
                const int n = 2 * radius + 1;
                for (int i = 0; i < length; ++i) {
                    const QRgb value = qRgba(r / n, g / n, b / n, a / n);
                    if (horizontal)
                        reinterpret_cast<QRgb*>(out.scanLine(line))[i] = value;
                    else
                        reinterpret_cast<QRgb*>(out.scanLine(i))[line] = value;
                    // The window slides by dropping one pixel and adding the next, so the cost per
                    // pixel does not depend on the radius.
                    const QRgb gone = pixel(i - radius), come = pixel(i + radius + 1);
                    r += qRed(come) - qRed(gone), g += qGreen(come) - qGreen(gone);
                    b += qBlue(come) - qBlue(gone), a += qAlpha(come) - qAlpha(gone);
                }
            }
            image = out;
        }
    }
    return image;
}

} // namespace Texture
