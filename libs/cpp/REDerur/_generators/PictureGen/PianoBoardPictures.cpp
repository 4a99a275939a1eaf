// The note finder's piano: a photograph-like keyboard of 88 keys,
// "Piano_0@2x.jpg", drawn from the board's own key table, and one marker per
// key, "Piano_<n>.png" (n from 1 for A0 to 88 for C8), that lights the key.
// All at twice the 800 x 194 frame.

#include "PictureSet.h"
#include "Texture.h"

#include "REDerur/_tables/PianoBoardTable.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

using REDerur::PianoBoardTable;

namespace {

// kS maps the drawing's 800 x 194 frame units onto the 1600 x 388 image, so kWidth and kHeight
// must stay exactly twice the frame or the keys, placed by the table's frame coordinates, would
// not fill the picture.
constexpr double kS = 2.0;
constexpr int kWidth = 1600;
constexpr int kHeight = 388;
// Bands in frame units, top to bottom: lacquered case from kCaseTop, red felt from kFeltTop down
// to the keys, black keys ending at the table's upper bottom, white keys at its lower bottom, then
// the key slip down to kSlipBottom.
constexpr double kCaseTop = 28;
constexpr double kFeltTop = 65.5;
constexpr double kKeysTop = PianoBoardTable::upperTop;
constexpr double kBlackBottom = PianoBoardTable::upperBottom;
constexpr double kKeysBottom = PianoBoardTable::lowerBottom;
constexpr double kSlipBottom = 147;

// The white key's interval in the lower band; {0, 0} for a black key.
QPair<int, int> whiteInterval(int key)
{
    // Each lowerBand row holds a key number and its left and right edge; a key with no row is
    // treated as black.
    for (const auto& white : PianoBoardTable::lowerBand) {
        if (white[0] == key)
            return {white[1], white[2]};
    }
    return {0, 0};
}

void lacquer(QPainter& p, const QRectF& rect)
{
    QLinearGradient black(rect.topLeft(), rect.bottomLeft());
    black.setColorAt(0.0, QColor(44, 42, 44));
    black.setColorAt(0.45, QColor(14, 13, 14));
    black.setColorAt(1.0, QColor(26, 25, 26));
    p.fillRect(rect, black);
}

QImage keyboard()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            // Light falls off with distance from (160, 40); at the far corner (1599, 387) the
            // distance is about 1480, so light is about 1 - 0.5 * 0.87 = 0.56.
            const double light = 1.0 - 0.5 * std::hypot(x - 160.0, y - 40.0) / 1700.0;
            // The noise carries 0.35 of the value over a fixed 0.65, so the wood grain never
            // darkens below that share of the light.
            const double v = light * (Texture::valueNoise(x, y, 96.0, 7) * 0.35 + 0.65);
            line[x] = qRgb(int(58 * v), int(44 * v), int(36 * v));
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on every coordinate is in frame units.
    p.scale(kS, kS);

    // The case: fallboard, cheek blocks and key slip in black lacquer.
    lacquer(p, QRectF(6, kCaseTop, 794, kFeltTop - kCaseTop));
    QLinearGradient reflection(0, kCaseTop, 0, kFeltTop);
    reflection.setColorAt(0.0, QColor(255, 255, 255, 0));
    reflection.setColorAt(0.55, QColor(255, 255, 255, 36));
    reflection.setColorAt(0.6, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(6, kCaseTop, 794, kFeltTop - kCaseTop), reflection);
    p.fillRect(QRectF(6, kFeltTop - 2.5, 794, 1.2), QColor(120, 118, 120));
    p.fillRect(QRectF(20, kFeltTop, 770, kKeysTop - kFeltTop), QColor(128, 24, 30));
    // The cheek blocks and the slip are lacquered after the felt and meet its ends at x 20 and
    // 790.
    lacquer(p, QRectF(6, kFeltTop, 14, kSlipBottom - kFeltTop));
    lacquer(p, QRectF(790, kFeltTop, 10, kSlipBottom - kFeltTop));
    lacquer(p, QRectF(6, kKeysBottom, 794, kSlipBottom - kKeysBottom));
    p.fillRect(QRectF(20, kKeysBottom, 770, 0.8), QColor(0, 0, 0, 160));

    // White keys edge to edge, a thin shadow between them.
    for (const auto& white : PianoBoardTable::lowerBand) {
        const QRectF key(white[1], kKeysTop, white[2] - white[1], kKeysBottom - kKeysTop);
        QLinearGradient ivory(key.topLeft(), key.bottomLeft());
        ivory.setColorAt(0.0, QColor(196, 192, 182));
        ivory.setColorAt(0.08, QColor(240, 236, 226));
        ivory.setColorAt(0.9, QColor(250, 248, 242));
        ivory.setColorAt(1.0, QColor(206, 202, 194));
        p.fillRect(key, ivory);
        p.fillRect(QRectF(white[2] - 0.5, kKeysTop, 0.6, kKeysBottom - kKeysTop), QColor(90, 86, 80));
    }
    // Black keys over them, with a lit front bevel and a shadow to the right.
    for (int key = 1; key <= PianoBoardTable::keyCount; ++key) {
        if (!PianoBoardTable::isBlack(key))
            continue;
        const double a = PianoBoardTable::upperBand[key - 1][0], b = PianoBoardTable::upperBand[key - 1][1];
        // The shadow goes down before the body, so the body covers its overlap and only the strip
        // right of the key shows.
        p.fillRect(QRectF(b, kKeysTop, 1.4, kBlackBottom - kKeysTop + 1.5), QColor(0, 0, 0, 70));
        const QRectF body(a, kKeysTop, b - a, kBlackBottom - kKeysTop);
        QLinearGradient ebony(body.topLeft(), body.topRight());
        ebony.setColorAt(0.0, QColor(40, 38, 40));
        ebony.setColorAt(0.3, QColor(18, 17, 18));
        ebony.setColorAt(1.0, QColor(8, 8, 8));
        p.fillRect(body, ebony);
        QLinearGradient bevel(0, kBlackBottom - 7, 0, kBlackBottom);
        bevel.setColorAt(0.0, QColor(30, 29, 30));
        bevel.setColorAt(1.0, QColor(86, 84, 86));
        p.fillRect(QRectF(a + 1, kBlackBottom - 7, b - a - 2, 7), bevel);
        p.fillRect(QRectF(a + 1.6, kKeysTop + 2, 0.9, kBlackBottom - kKeysTop - 11), QColor(255, 255, 255, 40));
    }
    // The painter must end before the pixels are read and rewritten through scanLine below.
    p.end();

    for (int y = 0; y < kHeight; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            // d is measured in image fractions from the centre; at a corner d is about 0.92, which
            // leaves about 70% of the brightness.
            const double d = std::hypot((x - kWidth / 2.0) / kWidth, (y - kHeight / 2.0) / kHeight) * 1.3;
            const double vignette = 1.0 - 0.35 * d * d;
            const double grain = (Texture::unitNoise(x, y, 88) - 0.5) * 7.0;
            const QRgb c = line[x];
            // The result is clamped to 0 to 255 because the grain can push a channel past either
            // end.
            auto channel = [&](int v) { return qBound(0, int(v * vignette + grain), 255); };
            line[x] = qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
        }
    }
    return image;
}

// The key lit in the accent colour, with a dot near its front.
QImage marker(int key)
{
    // A transparent ground lets the marker lie over the keyboard picture with only the lit key
    // showing.
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kS, kS);
    // For a white key the upper band gives only its narrow part between the black keys, so the lit
    // shape joins that strip with the full-width lower interval.
    const double a = PianoBoardTable::upperBand[key - 1][0], b = PianoBoardTable::upperBand[key - 1][1];
    const QColor light(242, 169, 59, 150);
    QPointF dot;
    if (PianoBoardTable::isBlack(key)) {
        p.fillRect(QRectF(a, kKeysTop, b - a, kBlackBottom - kKeysTop), QColor(242, 169, 59, 200));
        dot = QPointF((a + b) / 2, kBlackBottom - 9);
    } else {
        const QPair<int, int> white = whiteInterval(key);
        p.fillRect(QRectF(a, kKeysTop, b - a, PianoBoardTable::lowerTop - kKeysTop), light);
        p.fillRect(QRectF(white.first, PianoBoardTable::lowerTop, white.second - white.first,
                       kKeysBottom - PianoBoardTable::lowerTop), light);
        // The dot sits centred on the white key's full width, 9 units above its front edge.
        dot = QPointF((white.first + white.second) / 2.0, kKeysBottom - 9);
    }
    const double r = 4.2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // The shadow disc is offset down and to the right and is 0.6 larger than the dot.
    p.drawEllipse(dot + QPointF(0.6, 0.9), r + 0.6, r + 0.6);
    // The gradient's centre is moved up and to the left, so the dot looks lit from there.
    QRadialGradient fill(dot - QPointF(r * 0.35, r * 0.35), r * 1.4);
    fill.setColorAt(0.0, QColor(255, 222, 160));
    fill.setColorAt(0.5, QColor(242, 169, 59));
    fill.setColorAt(1.0, QColor(196, 118, 28));
    p.setBrush(fill);
    p.setPen(QPen(QColor(255, 246, 230), 0.8));
    p.drawEllipse(dot, r, r);
    return image;
}

QStringList generatePianoBoardPictures(const QString& outputDir)
{
    QStringList files{QStringLiteral("Piano_0@2x.jpg")};
    keyboard().save(QDir(outputDir).filePath(files.first()), "JPG", 90); // a failed write is reported by the caller
    // Markers are named by key number in ascending order after the keyboard, which keeps the
    // returned list stable.
    for (int key = 1; key <= PianoBoardTable::keyCount; ++key) {
        const QString name = QStringLiteral("Piano_%1.png").arg(key);
        marker(key).save(QDir(outputDir).filePath(name), "PNG");
        files.append(name);
    }
    return files;
}

} // namespace

// Registers the set at static initialisation under the name pianoBoardPictures.
PICTURE_SET(pianoBoardPictures, generatePianoBoardPictures);
