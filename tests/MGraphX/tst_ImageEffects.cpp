/*
 * Checks the MGraphX image effects: grey, brightness and contrast, hue recolouring, blurring,
 * alpha masking and the text bubble. Source pictures are made in ARGB32 and converted to each
 * format the effects meet. Results are then checked for format, size and chosen pixel values, many
 * of them worked out in the data rows. Premultiplied storage is checked by reading raw scan lines.
 * Int-range extremes are fed to brightness, contrast, blur rectangles and bubble positions.
 */
#include "TestMain.h"

#include "MGraphX/ImageEffects.h"

#include <QPainter>

#include <climits>

using namespace MGraphX;

namespace {

QImage filled(QImage::Format format, const QColor& colour, QSize size = QSize(7, 5))
{
    // Filled in ARGB32 then converted, so each format gets the nearest it can store of the same
    // colour.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image.convertToFormat(format);
}

// The formats the effects meet: 1, 8, 16, 24 and 32 bits.
void addFormats()
{
    QTest::addColumn<int>("format");
    const QImage::Format formats[] = {QImage::Format_Mono, QImage::Format_Indexed8, QImage::Format_Grayscale8,
        QImage::Format_RGB16, QImage::Format_RGB888, QImage::Format_RGB32, QImage::Format_ARGB32,
        QImage::Format_ARGB32_Premultiplied, QImage::Format_RGBA8888};
    for (QImage::Format f : formats)
        QTest::newRow(qPrintable(QStringLiteral("format %1").arg(int(f)))) << int(f);
}

} // namespace

class TestImageEffects : public QObject
{
    Q_OBJECT

private slots:
    void grayAndBrightnessKeepTheFormat_data();
    void grayAndBrightnessKeepTheFormat();
    void grayPixel();
    void brightnessContrast_data();
    void brightnessContrast();
    void recolor_data();
    void recolor();
    void recolorPremultiplies();
    void blurEveryFormat_data();
    void blurEveryFormat();
    void blurKnownRow();
    void blurLeavesAlone_data();
    void blurLeavesAlone();
    void blurConstantPicture();
    void blurAlphaOnly();
    void alphaMask();
    void textBubble();
};

void TestImageEffects::grayAndBrightnessKeepTheFormat_data()
{
    addFormats();
}

void TestImageEffects::grayAndBrightnessKeepTheFormat()
{
    QFETCH(int, format);
    // A white 33 by 9 picture whose last pixel, (32, 8), is checked after each effect.
    const QImage source = filled(QImage::Format(format), QColor(255, 255, 255), QSize(33, 9));
    const QImage gray = grayImage(source);
    QCOMPARE(gray.format(), source.format());
    QCOMPARE(gray.size(), source.size());
    // The mean of equal channels leaves white white in every format.
    QCOMPARE(QColor(gray.pixel(32, 8)), QColor(255, 255, 255));

    // Contrast −127 brings every channel to 0, whatever the format.
    const QImage dark = brightnessContrastImage(source, 0, -127);
    QCOMPARE(dark.format(), source.format());
    QCOMPARE(QColor(dark.pixel(32, 8)), QColor(0, 0, 0));
    // The source stays as it was.
    QCOMPARE(QColor(source.pixel(32, 8)), QColor(255, 255, 255));
}

void TestImageEffects::grayPixel()
{
    const QImage gray = grayImage(filled(QImage::Format_ARGB32, QColor(255, 0, 0, 128)));
    // Grey is the mean of the three channels, (255 + 0 + 0) / 3 = 85, with alpha 128 kept.
    QCOMPARE(gray.pixel(3, 3), qRgba(85, 85, 85, 128));
    // Premultiplied pixels change as the colours they stand for: no channel above alpha.
    const QImage bright = brightnessContrastImage(filled(QImage::Format_ARGB32_Premultiplied, QColor(100, 100, 100, 128)), 50, 0);
    // 100 + 50 = 150 on the unpremultiplied colour, then stored premultiplied.
    QCOMPARE(bright.pixel(0, 0), qPremultiply(qRgba(150, 150, 150, 128)));
    QImage clear(1, 1, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    // A fully transparent pixel must stay all zero after brightening by 80.
    QCOMPARE(reinterpret_cast<const QRgb*>(brightnessContrastImage(clear, 80, 0).constScanLine(0))[0], 0u);
    // An indexed picture changes through its colour table.
    QImage indexed(2, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(30, 60, 90), qRgb(255, 0, 0)});
    indexed.setPixel(0, 0, 0);
    indexed.setPixel(1, 0, 1);
    const QImage grayIndexed = grayImage(indexed);
    // Grey of (30, 60, 90) is 60 and of pure red 85, the same as for direct colours.
    QCOMPARE(grayIndexed.pixel(0, 0), qRgb(60, 60, 60));
    QCOMPARE(grayIndexed.pixel(1, 0), qRgb(85, 85, 85));
}

void TestImageEffects::brightnessContrast_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("expected");
    // The rows fit (channel + brightness) × (127 + contrast) / 127, truncated and clamped to
    // 0..255: (100 + 10) × 254 / 127 = 220, and 100 × 63 / 127 = 49.6 is kept as 49.
    QTest::newRow("doubled") << 10 << 127 << 100 << 220;
    QTest::newRow("clamped high") << 10 << 127 << 130 << 255;
    QTest::newRow("unchanged") << 0 << 0 << 77 << 77;
    QTest::newRow("black") << 50 << -127 << 200 << 0;
    QTest::newRow("clamped low") << -100 << 0 << 30 << 0;
    QTest::newRow("truncated") << 0 << -64 << 100 << 49;
    QTest::newRow("brightness INT_MAX") << INT_MAX << 0 << 100 << 255;
    QTest::newRow("brightness INT_MIN") << INT_MIN << 0 << 100 << 0;
    QTest::newRow("contrast INT_MAX") << 0 << INT_MAX << 100 << 255;
    QTest::newRow("contrast INT_MIN") << 10 << INT_MIN << 100 << 0;
    QTest::newRow("both INT_MAX") << INT_MAX << INT_MAX << 0 << 255;
    // The int-limit rows expect the product's true sign with no wrap-around: (0 + INT_MIN) × (127
    // + INT_MIN) is positive, hence 255 even from channel 0.
    QTest::newRow("brightness INT_MIN, contrast INT_MIN") << INT_MIN << INT_MIN << 0 << 255;
}

void TestImageEffects::brightnessContrast()
{
    QFETCH(int, brightness);
    QFETCH(int, contrast);
    QFETCH(int, channel);
    QFETCH(int, expected);
    const QImage result = brightnessContrastImage(filled(QImage::Format_ARGB32, QColor(channel, channel, channel, 90)),
                                                  brightness, contrast);
    // Alpha 90 passes through unchanged.
    QCOMPARE(result.pixel(0, 0), qRgba(expected, expected, expected, 90));
}

void TestImageEffects::recolor_data()
{
    QTest::addColumn<QColor>("source");
    QTest::addColumn<QColor>("target");
    QTest::addColumn<QColor>("pixel");
    QTest::addColumn<QColor>("expected");
    const QColor red = QColor::fromHsv(0, 255, 255);
    const QColor blue = QColor::fromHsv(240, 255, 255);
    // Source red at hue 0 to target blue at 240: a pixel of hue 5 moves by the same 240 to 245,
    // while hue 12 (255, 51, 0), green and hue-less grey stay.
    QTest::newRow("hue 5 follows") << red << blue << QColor::fromHsv(5, 255, 255) << QColor::fromHsv(245, 255, 255);
    QTest::newRow("hue 12 stays") << red << blue << QColor(255, 51, 0) << QColor(255, 51, 0);
    QTest::newRow("green stays") << red << blue << QColor(0, 255, 0) << QColor(0, 255, 0);
    QTest::newRow("grey stays") << red << blue << QColor(90, 90, 90) << QColor(90, 90, 90);
    // Hues 355 and 2 are 7 apart across 0, yet the pixel stays: the distance is not taken round
    // the circle.
    QTest::newRow("no wrap-around") << QColor::fromHsv(355, 255, 255) << blue << QColor::fromHsv(2, 255, 255)
                                    << QColor::fromHsv(2, 255, 255);
    // 5 − 0 + 355 = 360 wraps to hue 0.
    QTest::newRow("target wraps to 0") << red << QColor::fromHsv(355, 255, 255) << QColor::fromHsv(5, 255, 255)
                                       << QColor::fromHsv(0, 255, 255);
    // Saturation and value scale by the target's over the source's.
    QTest::newRow("scaled") << QColor::fromHsv(240, 200, 200) << QColor::fromHsv(120, 100, 250)
                            << QColor::fromHsv(240, 100, 160) << QColor::fromHsv(120, 50, 200);
    // Saturation 200 × 255 / 100 = 510 and value likewise clamp to 255.
    QTest::newRow("clamped") << QColor::fromHsv(240, 100, 100) << QColor::fromHsv(120, 255, 255)
                             << QColor::fromHsv(240, 200, 200) << QColor::fromHsv(120, 255, 255);
    // A grey target: the cursor colour black or white.
    QTest::newRow("to black") << blue << QColor(Qt::black) << blue << QColor(Qt::black);
    QTest::newRow("to white") << blue << QColor(Qt::white) << blue << QColor(Qt::white);
}

void TestImageEffects::recolor()
{
    QFETCH(QColor, source);
    QFETCH(QColor, target);
    QFETCH(QColor, pixel);
    QFETCH(QColor, expected);
    const QImage result = recolorImage(filled(QImage::Format_RGB888, pixel), source, target);
    // The output is premultiplied ARGB32 even from an RGB888 source.
    QCOMPARE(result.format(), QImage::Format_ARGB32_Premultiplied);
    // Hue, saturation and value within the rounding of 8-bit channels.
    const QColor seen = QColor::fromRgba(result.pixel(2, 2));
    const QColor want = QColor(expected.rgb());
    const int hueGap = std::abs(seen.hsvHue() - want.hsvHue());
    // Hue gaps are measured round the circle, and two hue-less colours (hsvHue −1) match on hue.
    QVERIFY2((std::min(hueGap, 360 - hueGap) <= 1 || (seen.hsvHue() < 0 && want.hsvHue() < 0))
            && std::abs(seen.hsvSaturation() - want.hsvSaturation()) <= 1 && std::abs(seen.value() - want.value()) <= 1,
        qPrintable(seen.name() + QLatin1Char(' ') + want.name()));
}

void TestImageEffects::recolorPremultiplies()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 255, 128));
    image.setPixel(1, 0, qRgba(0, 255, 0, 128));
    const QImage result = recolorImage(image, QColor(0, 0, 255), QColor(255, 0, 0));
    // Stored scaled by alpha, recoloured or not.
    const QRgb* line = reinterpret_cast<const QRgb*>(result.constScanLine(0));
    QCOMPARE(line[0], qPremultiply(qRgba(255, 0, 0, 128)));
    QCOMPARE(line[1], qPremultiply(qRgba(0, 255, 0, 128)));
}

void TestImageEffects::blurEveryFormat_data()
{
    addFormats();
}

void TestImageEffects::blurEveryFormat()
{
    QFETCH(int, format);
    QImage stripe = filled(QImage::Format_ARGB32, Qt::black, QSize(31, 17));
    // White columns 10 to 20 on black, 31 wide; the rectangle given to the blur reaches past every
    // side of the picture.
    QPainter(&stripe).fillRect(10, 0, 11, 17, Qt::white);
    const QImage source = stripe.convertToFormat(QImage::Format(format));
    // Radii below 1 must leave the black at x = 9 untouched; 40 exceeds both sides of the picture.
    for (int radius : {-3, 0, 1, 10, 17, 40}) {
        const QImage result = blurredImage(source, QRect(-5, -5, 100, 100), radius, false);
        QCOMPARE(result.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(result.size(), source.size());
        if (radius >= 1) {
            // The edge softens into the black on either side.
            const int left = qRed(result.pixel(9, 8));
            QVERIFY2(left > 0 && left < 255, qPrintable(QString::number(left)));
        } else {
            QCOMPARE(result.pixel(9, 8), qRgb(0, 0, 0));
        }
    }
    // The other effects keep the size for every format too.
    const QImage effects[] = {grayImage(source), brightnessContrastImage(source, 5, 5),
        recolorImage(source, Qt::white, Qt::red)};
    for (const QImage& result : effects)
        QCOMPARE(result.size(), source.size());
}

void TestImageEffects::blurKnownRow()
{
    // One row of grey 0, 160, 0 at radius 10 (weight 3): left to right gives
    // 0, 30, 24, right to left then 20, 25, 24.
    QImage row(3, 1, QImage::Format_ARGB32);
    row.setPixel(0, 0, qRgb(0, 0, 0));
    row.setPixel(1, 0, qRgb(160, 160, 160));
    row.setPixel(2, 0, qRgb(0, 0, 0));
    const QImage result = blurredImage(row, QRect(0, 0, 3, 1), 10, false);
    QCOMPARE(result.pixel(0, 0), qRgb(20, 20, 20));
    QCOMPARE(result.pixel(1, 0), qRgb(25, 25, 25));
    QCOMPARE(result.pixel(2, 0), qRgb(24, 24, 24));
}

void TestImageEffects::blurLeavesAlone_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("radius");
    // Rows where the blur must return the picture unchanged: no radius, a rectangle that misses
    // the picture or is empty, or a single pixel.
    QTest::newRow("radius 0") << QRect(0, 0, 20, 10) << 0;
    QTest::newRow("negative radius") << QRect(0, 0, 20, 10) << -4;
    QTest::newRow("outside, left") << QRect(-50, 2, 10, 5) << 5;
    QTest::newRow("outside, below") << QRect(2, 10, 5, 5) << 5;
    QTest::newRow("outside, far") << QRect(INT_MAX - 10, INT_MAX - 10, 5, 5) << 5;
    QTest::newRow("one pixel") << QRect(4, 4, 1, 1) << 1;
    QTest::newRow("empty") << QRect() << 3;
}

void TestImageEffects::blurLeavesAlone()
{
    QFETCH(QRect, rect);
    QFETCH(int, radius);
    QImage noise(20, 10, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            noise.setPixel(x, y, qRgb((x * 37) % 256, (y * 91) % 256, (x * y * 13) % 256));
    // QImage equality compares format and every pixel, so a single changed value fails.
    QCOMPARE(blurredImage(noise, rect, radius, false), noise);
}

void TestImageEffects::blurConstantPicture()
{
    const QImage constant = filled(QImage::Format_ARGB32_Premultiplied, QColor(13, 200, 77, 255), QSize(40, 30));
    for (int radius = -1; radius <= 20; ++radius) {
        // Any radius, over the whole picture, a thin strip, or a rectangle running past the
        // bottom-right corner.
        for (const QRect& rect : {QRect(0, 0, 40, 30), QRect(5, 7, 3, 20), QRect(30, 20, 50, 50)})
            QCOMPARE(blurredImage(constant, rect, radius, false), constant);
    }
    // Pixels outside the rectangle are not touched.
    QImage split = filled(QImage::Format_ARGB32_Premultiplied, Qt::black, QSize(40, 30));
    QPainter(&split).fillRect(0, 0, 20, 30, Qt::white);
    // The blurred rectangle spans x 15 to 24 and y 0 to 9, across the white-to-black edge at x =
    // 20.
    const QImage result = blurredImage(split, QRect(15, 0, 10, 10), 3, false);
    QCOMPARE(result.copy(0, 10, 40, 20), split.copy(0, 10, 40, 20));
    QCOMPARE(result.copy(0, 0, 15, 10), split.copy(0, 0, 15, 10));
    // Black next to the edge picks up some white.
    QVERIFY(result.pixel(20, 5) != split.pixel(20, 5));
}

void TestImageEffects::blurAlphaOnly()
{
    QImage image(20, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(5, 0, 5, 10, QColor(255, 255, 255));
    // With the last argument true only alpha is blurred.
    const QImage result = blurredImage(image, image.rect(), 4, true);
    int changedAlpha = 0;
    for (int y = 0; y < 10; ++y) {
        const QRgb* before = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const QRgb* after = reinterpret_cast<const QRgb*>(result.constScanLine(y));
        for (int x = 0; x < 20; ++x) {
            // The low 24 bits of each stored word, its premultiplied colour, must not change while
            // the alpha byte may.
            QCOMPARE(after[x] & 0x00FFFFFFu, before[x] & 0x00FFFFFFu);
            changedAlpha += qAlpha(after[x]) != qAlpha(before[x]);
        }
    }
    QVERIFY(changedAlpha > 0);
}

void TestImageEffects::alphaMask()
{
    QPixmap pixmap(8, 6);
    pixmap.fill(QColor(10, 20, 30));
    QImage mask(2, 1, QImage::Format_RGB32);
    // The expected alphas follow the mask's red channel, not its green or blue: red 0 gives 0
    // although green and blue are 255, and red 200 gives 200.
    mask.setPixel(0, 0, qRgb(0, 255, 255));
    mask.setPixel(1, 0, qRgb(200, 0, 0));
    const QImage result = applyAlphaMask(pixmap, QPixmap::fromImage(mask)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(result.size(), QSize(8, 6));
    // The mask is stretched: its left pixel over the left half, its right over the right.
    QCOMPARE(qAlpha(result.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(result.pixel(3, 5)), 0);
    // Colours within the rounding of the pixmap's premultiplied storage.
    for (const QPoint& p : {QPoint(4, 0), QPoint(7, 5)}) {
        const QRgb pixel = result.pixel(p);
        QCOMPARE(qAlpha(pixel), 200);
        QVERIFY(std::abs(qRed(pixel) - 10) <= 1 && std::abs(qGreen(pixel) - 20) <= 1 && std::abs(qBlue(pixel) - 30) <= 1);
    }
}

void TestImageEffects::textBubble()
{
    QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QPen pen(Qt::green, 3);
    painter.setPen(pen);
    painter.setBrush(Qt::Dense4Pattern);
    painter.setOpacity(0.3);
    const QFont font(QStringLiteral("Sans"), 20);
    drawTextBubble(&painter, QPoint(10, 10), QStringLiteral("Note"), font, Qt::blue, true, 0.8f);
    // The call must restore pen, brush and opacity, and must not leave the font passed in on the
    // painter.
    QCOMPARE(painter.pen(), pen);
    QCOMPARE(painter.brush().style(), Qt::Dense4Pattern);
    QCOMPARE(painter.opacity(), 0.3);
    QVERIFY(painter.font() != font);
    painter.end();
    // The bubble starts at the position, never left of or above it.
    QCOMPARE(qAlpha(image.pixel(9, 20)), 0);
    QCOMPARE(qAlpha(image.pixel(20, 9)), 0);
    QVERIFY(qAlpha(image.pixel(30, 20)) > 0);
    // A null painter with an empty text must simply return.
    drawTextBubble(nullptr, QPoint(), QString(), font, Qt::blue, false, 1.0f);

    // Near the end of the int range the bubble lies outside and draws nothing.
    QImage far(20, 20, QImage::Format_ARGB32_Premultiplied);
    far.fill(Qt::transparent);
    QPainter farPainter(&far);
    // Positions at both ends of the int range; the picture must stay fully transparent.
    drawTextBubble(&farPainter, QPoint(INT_MAX - 5, INT_MAX - 5), QStringLiteral("Note"), font, Qt::blue, true, 1.0f);
    drawTextBubble(&farPainter, QPoint(INT_MIN, INT_MIN), QStringLiteral("Note"), font, Qt::blue, true, 1.0f);
    farPainter.end();
    QImage clear(20, 20, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    QCOMPARE(far, clear);
}

// The generated moc file is included after the class because TestImageEffects declares Q_OBJECT in
// this source file.
ARPELIO_TEST_MAIN(TestImageEffects)
#include "tst_ImageEffects.moc"
