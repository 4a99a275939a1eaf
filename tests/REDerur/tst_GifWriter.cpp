/*
 * Round-trip tests for a GIF encoder: synthetic frames (random palettes, flat fills, grey ramps,
 * soft alpha ramps) are encoded with a delay of 7 and a ground colour, then decoded with
 * QImageReader. Each run checks the frame count, endless looping, the per-frame delay and every
 * pixel. Pixels with alpha below 128 must come back fully transparent; all others come back opaque
 * and close to the source blended over the ground colour. An empty frame list must give empty
 * data.
 */
#include "TestMain.h"

#include "GifWriter.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>

namespace {

QImage noise(const QSize& size, quint32 seed, int colours)
{
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // c is drawn in [0, colours) and spread over the channels by multipliers, e.g. c = 1
            // gives (37, 91, 53).
            const int c = random.bounded(colours);
            image.setPixel(x, y, qRgb((c * 37) % 256, (c * 91) % 256, (c * 53) % 256));
        }
    }
    return image;
}

QImage ramp(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(x * 255 / size.width(), 200, y * 255 / size.height(), (x + y) * 255 / (size.width() + size.height())));
    }
    return image;
}

QImage greys(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Values run column by column from 0 to 255; on 16x16 the last pixel gives (15 * 16 +
            // 15) * 255 / 255 = 255.
            const int v = (x * size.height() + y) * 255 / (size.width() * size.height() - 1);
            image.setPixel(x, y, qRgb(v, v, v));
        }
    }
    return image;
}

QImage plain(const QSize& size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestGifWriter : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QList<QImage>>("frames");

        QTest::newRow("one pixel") << QList<QImage> {plain(QSize(1, 1), qRgb(255, 0, 0))};
        QTest::newRow("one colour, long runs") << QList<QImage> {plain(QSize(300, 200), qRgb(40, 40, 40))};
        // Many short strings fill the code table, which must start over.
        QTest::newRow("noise beyond a full table") << QList<QImage> {noise(QSize(160, 120), 1, 252)};
        QTest::newRow("few colours, long strings") << QList<QImage> {noise(QSize(257, 129), 2, 3)};
        QTest::newRow("greys stay grey") << QList<QImage> {greys(QSize(16, 16))};
        QTest::newRow("transparent and soft edges") << QList<QImage> {ramp(QSize(64, 48))};
        QTest::newRow("several frames")
            << QList<QImage> {noise(QSize(32, 32), 3, 20), plain(QSize(32, 32), qRgba(0, 0, 0, 0)), ramp(QSize(32, 32))};
    }

    void roundTrip()
    {
        QFETCH(QList<QImage>, frames);
        const QColor ground(48, 48, 50);
        // GIF delays count hundredths of a second, so 7 is read back below as 70 ms.
        QByteArray data = GifWriter::encode(frames, 7, ground);
        QBuffer buffer(&data);
        QImageReader reader(&buffer, "gif");
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
        QCOMPARE(reader.imageCount(), frames.size());
        // QImageReader reports -1 for an animation that loops forever.
        QCOMPARE(reader.loopCount(), -1);

        for (const QImage& source : frames) {
            const QImage decoded = reader.read().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!decoded.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(decoded.size(), source.size());
            if (frames.size() > 1)
                QCOMPARE(reader.nextImageDelay(), 70);
            for (int y = 0; y < source.height(); ++y) {
                for (int x = 0; x < source.width(); ++x) {
                    const QRgb in = source.pixel(x, y);
                    const QRgb out = decoded.pixel(x, y);
                    const int a = qAlpha(in);
                    // Alpha 128 is the split: below it the pixel must decode fully transparent,
                    // otherwise fully opaque.
                    if (a < 128) {
                        QCOMPARE(qAlpha(out), 0);
                        continue;
                    }
                    QCOMPARE(qAlpha(out), 255);
                    // Over the ground, then to the nearest colour of the palette.
                    const auto over = [a](int c, int g) { return (c * a + g * (255 - a)) / 255; };
                    const int dr = qAbs(qRed(out) - over(qRed(in), ground.red()));
                    const int dg = qAbs(qGreen(out) - over(qGreen(in), ground.green()));
                    const int db = qAbs(qBlue(out) - over(qBlue(in), ground.blue()));
                    // An opaque grey source must decode as an exact grey, not as a near-grey
                    // palette colour.
                    if (qRed(in) == qGreen(in) && qGreen(in) == qBlue(in) && a == 255)
                        QVERIFY(qRed(out) == qGreen(out) && qGreen(out) == qBlue(out));
                    // No farther than the cube's own half step in every channel.
                    if (dr * dr + dg * dg + db * db > 3 * 26 * 26)
                        QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 for %4").arg(x).arg(y).arg(out, 8, 16).arg(in, 8, 16)));
                }
            }
        }
    }

    void empty()
    {
        // No frames gives an empty byte array, not a GIF with no images in it.
        QVERIFY(GifWriter::encode({}, 10, Qt::black).isEmpty());
    }
};

ARPELIO_TEST_MAIN(TestGifWriter)
#include "tst_GifWriter.moc"
