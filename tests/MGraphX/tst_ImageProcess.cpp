/*
 * Exercises ImageProcess and its float and double variants: construction from a depth, size and
 * fill value, pixel reads and writes at and beyond the edges, the planes and palettes each depth
 * sets up, loading from a QImage or a file, thresholding, intensity shifts up to the ends of the
 * int range, copies and drawing. Each slot ending in _data adds columns and rows that QTest feeds
 * to the slot of the same name without the suffix. The body fetches them by column name and type,
 * so the two must match exactly.
 */
#include "TestMain.h"

#include "MGraphX/ImageProcess.h"
#include "MGraphX/ImageProcessDouble.h"
#include "MGraphX/ImageProcessFloat.h"

#include <QTemporaryDir>

using MGraphX::ImageProcess;
using MGraphX::ImageProcessDouble;
using MGraphX::ImageProcessFloat;

// QTest runs each private slot in declaration order, running a data-driven slot once per row of
// its _data partner.
class TestImageProcess : public QObject
{
    Q_OBJECT

private slots:
    void pixelAccess_data();
    void pixelAccess();
    void planesByDepth();
    void channelTypes();
    void fromPicture_data();
    void fromPicture();
    void fromFile();
    void threshold();
    void shiftIntensity();
    void extremeValues_data();
    void extremeValues();
    void copies();
    void drawsAsSurface();
};

void TestImageProcess::pixelAccess_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("fill");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("inside");
    QTest::addColumn<int>("afterWrite");

    // Columns: bits is the depth, fill the constructor value, written what setPixel receives,
    // inside what both pixels read after construction and afterWrite what pixel 1 reads after the
    // write. At 24 bits only the low three bytes count, so 0x7F1A2B3C reads 0x1A2B3C.
    QTest::newRow("24-bit") << 24 << 0x1A2B3C << 0x123456 << 0x1A2B3C << 0x123456;
    QTest::newRow("24-bit ignores the top byte") << 24 << 0x7F1A2B3C << 0x7F123456 << 0x1A2B3C << 0x123456;
    // At 8 bits only the low byte survives: a fill of 0x1A2B3C reads 0x3C and a written 0x1FF
    // reads 0xFF.
    QTest::newRow("8-bit keeps the index") << 8 << 0x1A2B3C << 0x1FF << 0x3C << 0xFF;
    QTest::newRow("1-bit") << 1 << 1 << 0 << 1 << 0;
    QTest::newRow("1-bit, any odd value reads 1") << 1 << 0 << 3 << 0 << 1;
    // The byte of the negated colour, its sign bit decides.
    QTest::newRow("1-bit, INT_MIN") << 1 << INT_MIN << INT_MIN << 0 << 0;
    // Traced with the rule above: INT_MAX negated is 0x80000001, whose low byte 0x01 has a clear
    // sign bit, so it reads 0. -128 negated is 128, byte 0x80, sign bit set, so it reads 1, as
    // does 1, whose negation is 0xFF in its low byte.
    QTest::newRow("1-bit, INT_MAX") << 1 << INT_MAX << INT_MAX << 0 << 0;
    QTest::newRow("1-bit, -128") << 1 << 1 << -128 << 1 << 1;
}

void TestImageProcess::pixelAccess()
{
    QFETCH(int, bits);
    QFETCH(int, fill);
    QFETCH(int, written);
    QFETCH(int, inside);
    QFETCH(int, afterWrite);
    // The depth goes in as a signed char. The image is 2 by 1, with both pixels set from fill.
    ImageProcess image(static_cast<signed char>(bits), 2, 1, fill);
    QCOMPARE(image.getPixel(0, 0), inside);
    QCOMPARE(image.getPixel(1, 0), inside);
    // Every coordinate outside the 2 by 1 image, INT_MIN included, must read 0, and a write there
    // must change nothing. The check of pixel 0,0 at the end shows that none of these writes
    // landed inside.
    for (const QPoint& outside : {QPoint(2, 0), QPoint(0, 1), QPoint(-1, 0), QPoint(0, -1), QPoint(INT_MIN, INT_MIN)}) {
        QCOMPARE(image.getPixel(outside.x(), outside.y()), 0);
        image.setPixel(outside.x(), outside.y(), written);
    }
    // Writing pixel 1 must not spill into pixel 0, which still reads its fill value afterwards.
    image.setPixel(1, 0, written);
    QCOMPARE(image.getPixel(1, 0), afterWrite);
    QCOMPARE(image.getPixel(0, 0), inside);
}

void TestImageProcess::planesByDepth()
{
    // At 1 bit a set pixel is stored as 255 in a single plane, and there is neither a second plane
    // nor a palette. Writing 1 again keeps the stored 255.
    ImageProcess bit(1, 3, 2, 1);
    QCOMPARE(bit.plane(0)[0], uchar(255));
    QVERIFY(!bit.plane(1) && !bit.palette(0));
    bit.setPixel(0, 0, 1);
    QCOMPARE(bit.plane(0)[0], uchar(255));

    // At 8 bits there is one plane and three palettes that start as the identity, so entry 200
    // holds 200; a fourth palette does not exist.
    ImageProcess indexed(8, 3, 2, 7);
    QVERIFY(indexed.plane(0) && !indexed.plane(1) && !indexed.plane(3));
    for (int p = 0; p < 3; ++p)
        QCOMPARE(indexed.palette(p)[200], uchar(200));
    QVERIFY(!indexed.palette(3));

    // At 24 bits there are three colour planes and no palette. Plane 2 holds the low byte, 3, and
    // index 5 is the last pixel of the 3 by 2 image.
    ImageProcess colour(24, 3, 2, 0x010203);
    QVERIFY(colour.plane(0) && colour.plane(1) && colour.plane(2) && !colour.plane(3) && !colour.palette(0));
    QCOMPARE(colour.plane(2)[5], uchar(3));

    // A depth without a meaning of its own has colour planes and reads red.
    ImageProcess deep(32, 2, 2, 0x405060);
    QCOMPARE(deep.getPixel(1, 1), 0x40);
    QCOMPARE(deep.width(), 2);
}

void TestImageProcess::channelTypes()
{
    // Float and double planes keep whole values; reads keep the low byte.
    ImageProcessFloat f(8, 2, 2, 300);
    QCOMPARE(f.plane(0)[0], 300.0f);
    QCOMPARE(f.getPixel(0, 0), 300);
    // A uchar plane keeps 300 modulo 256, which is 44, while the float plane above stores 300
    // whole.
    ImageProcess u(8, 2, 2, 300);
    QCOMPARE(u.getPixel(0, 0), 44);

    // A set pixel in a double 1-bit plane is stored as 255.0 and reads back as 1.
    ImageProcessDouble bit(1, 2, 2, 1);
    QCOMPARE(bit.plane(0)[3], 255.0);
    QCOMPARE(bit.getPixel(1, 1), 1);

    // Float colour planes give back the full 0xFF8001. After writing 0x0A0B0C, plane 0 holds the
    // top byte, 10, so plane 0 is red.
    ImageProcessFloat colour(24, 1, 1, 0xFF8001);
    QCOMPARE(colour.getPixel(0, 0), 0xFF8001);
    colour.setPixel(0, 0, 0x0A0B0C);
    QCOMPARE(colour.plane(0)[0], 10.0f);
}

void TestImageProcess::fromPicture_data()
{
    QTest::addColumn<int>("format");
    // The formats cover 32-bit layouts with and without alpha, as well as 24-, 16-, 8- and 1-bit
    // ones. Each row is named by the enum's number.
    const QImage::Format formats[] = {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied,
        QImage::Format_RGB888, QImage::Format_Indexed8, QImage::Format_Mono, QImage::Format_Grayscale8,
        QImage::Format_RGB16, QImage::Format_RGBA8888};
    for (QImage::Format f : formats)
        QTest::newRow(qPrintable(QString::number(int(f)))) << int(f);
}

void TestImageProcess::fromPicture()
{
    // Every format reads its own colours: pictures that are not 32-bit are converted first.
    QFETCH(int, format);
    // The source is black with two white pixels, at 1,0 and 4,2. Only black and white are used, so
    // the values come through the narrow formats too.
    QImage source(5, 3, QImage::Format_ARGB32);
    source.fill(Qt::black);
    source.setPixel(1, 0, qRgb(255, 255, 255));
    source.setPixel(4, 2, qRgb(255, 255, 255));
    const QImage picture = source.convertToFormat(QImage::Format(format));
    ImageProcess image(picture);
    QCOMPARE(image.width(), 5);
    QCOMPARE(image.height(), 3);
    // Whatever the source format, the result reports 24 bits and also has a fourth plane, which
    // for this opaque picture holds 255.
    QCOMPARE(image.bits(), 24);
    QCOMPARE(image.getPixel(1, 0), 0xFFFFFF);
    QCOMPARE(image.getPixel(4, 2), 0xFFFFFF);
    QCOMPARE(image.getPixel(0, 0), 0);
    QCOMPARE(image.plane(3)[0], uchar(255));

    // The byte order of a 32-bit pixel: 16, 0, 255, 128 in memory.
    QImage one(1, 1, QImage::Format_ARGB32);
    const uchar bytes[4] = {16, 0, 255, 128};
    memcpy(one.bits(), bytes, 4);
    ImageProcess planes(one);
    // ARGB32 keeps each pixel as a 0xAARRGGBB word, so on a little-endian machine its bytes run
    // blue, green, red, alpha. Plane 0 therefore takes the third byte (255), plane 2 the first
    // (16) and plane 3 the fourth (128).
    QCOMPARE(planes.plane(0)[0], uchar(255));
    QCOMPARE(planes.plane(1)[0], uchar(0));
    QCOMPARE(planes.plane(2)[0], uchar(16));
    QCOMPARE(planes.plane(3)[0], uchar(128));
}

void TestImageProcess::fromFile()
{
    // The temporary directory and the file saved in it are deleted when dir leaves scope at the
    // end of the slot.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pic.png"));
    QImage picture(4, 4, QImage::Format_RGB888);
    picture.fill(QColor(1, 2, 3));
    QVERIFY(picture.save(file));
    // The file constructor takes a UTF-8 path as a char pointer. The whole 4 by 4 picture is
    // filled with red 1, green 2 and blue 3.
    ImageProcess image(file.toUtf8().constData());
    QCOMPARE(image.getPixel(3, 3), 0x010203);

    // A file that cannot be loaded leaves a 0 by 0 image that still reports 24 bits. Reads return
    // 0, and the write and flood fill after this must simply return.
    ImageProcess missing(dir.filePath(QStringLiteral("none.png")).toUtf8().constData());
    QCOMPARE(missing.width(), 0);
    QCOMPARE(missing.height(), 0);
    QCOMPARE(missing.bits(), 24);
    QCOMPARE(missing.getPixel(0, 0), 0);
    missing.setPixel(0, 0, 1);
    missing.floodFill(0, 0, 1);
}

void TestImageProcess::threshold()
{
    ImageProcess image(24, 2, 1, 0);
    image.setPixel(0, 0, 0xC8641E); // (200, 100, 30): grey 110
    image.setPixel(1, 0, 0x808080);
    // threshold returns the image itself, so calls can be chained on it.
    QCOMPARE(&image.threshold(127), &image);
    // Grey 110 is at most 127, so the pixel turns black. 0x80 is 128, above the threshold, so its
    // pixel turns white, and the image is marked Grey.
    QCOMPARE(image.getPixel(0, 0), 0);
    QCOMPARE(image.getPixel(1, 0), 0xFFFFFF);
    QVERIFY(image.flags() & ImageProcess::Grey);

    // 8 bits: through the palettes, which become the identity.
    ImageProcess indexed(8, 2, 1, 4);
    indexed.setPixel(1, 0, 5);
    indexed.shiftPaletteIntensity(126); // entries 4 and 5 become 130 and 131
    // The threshold is strict: palette value 130 equals it and turns 0, while 131 lies above it
    // and turns 255. Afterwards the palettes are the identity again, so entry 7 holds 7.
    indexed.threshold(130);
    QCOMPARE(indexed.getPixel(0, 0), 0);
    QCOMPARE(indexed.getPixel(1, 0), 255);
    QCOMPARE(indexed.palette(0)[7], uchar(7));

    // 1 bit: not turned grey; values above the threshold go high.
    ImageProcess bit(1, 2, 1, 1);
    bit.threshold(127);
    QCOMPARE(bit.plane(0)[0], uchar(255));
    QVERIFY(!(bit.flags() & ImageProcess::Grey));

    // A depth without palettes or colour planes: no palette step, still marked grey.
    ImageProcess deep(32, 2, 1, 0x900000);
    deep.threshold(127);
    QCOMPARE(deep.getPixel(0, 0), 255);
    QVERIFY(deep.flags() & ImageProcess::Grey);
}

void TestImageProcess::shiftIntensity()
{
    ImageProcess image(24, 2, 1, 0xF00A80);
    image.shiftIntensity(30);
    // Each channel moves by 30 and clamps at 255: 0xF0 = 240 becomes 255, 0x0A = 10 becomes 40 =
    // 0x28, and 0x80 = 128 becomes 158 = 0x9E.
    QCOMPARE(image.getPixel(0, 0), 0xFF289E);
    image.shiftIntensity(-200);
    // Moving down by 200 clamps at 0: 255 becomes 55 = 0x37, while 40 and 158 both fall to 0.
    QCOMPARE(image.getPixel(1, 0), 0x370000);

    // An 8-bit colour image shifts its palettes and keeps its planes.
    ImageProcess indexed(8, 1, 1, 240);
    indexed.shiftIntensity(30);
    QCOMPARE(indexed.getPixel(0, 0), 240);
    QCOMPARE(indexed.palette(1)[240], uchar(255));
    QCOMPARE(indexed.palette(2)[10], uchar(40));

    // A grey 8-bit image shifts its plane.
    indexed.threshold(0);
    indexed.shiftIntensity(-30);
    QCOMPARE(indexed.getPixel(0, 0), 225);

    // Without palettes: the palette step is skipped.
    ImageProcess deep(16, 1, 1, 0x100000);
    deep.shiftPaletteIntensity(5);
    deep.shiftIntensity(5);
    QCOMPARE(deep.getPixel(0, 0), 0x15);
}

// Values at the ends of the int range clamp where ordinary ones would; none
// overflows (the sanitizer build checks that).
void TestImageProcess::extremeValues_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("oneBit"); // what a float or double 1-bit pixel reads
    QTest::addColumn<int>("shifted"); // a grey level after shifting by the value
    // oneBit is what a 1-bit float or double pixel reads for the value. shifted is grey 100 after
    // shifting by it, clamped to 0..255, so the ordinary 10 gives 110.
    QTest::newRow("INT_MAX") << INT_MAX << 1 << 255;
    QTest::newRow("INT_MIN") << INT_MIN << 0 << 0;
    QTest::newRow("INT_MAX - 100") << INT_MAX - 100 << 1 << 255;
    QTest::newRow("ordinary") << 10 << 1 << 110;
}

void TestImageProcess::extremeValues()
{
    QFETCH(int, value);
    QFETCH(int, oneBit);
    QFETCH(int, shifted);
    ImageProcessFloat f(1, 2, 1, value);
    QCOMPARE(f.getPixel(0, 0), oneBit);
    ImageProcessDouble d(1, 2, 1, 0);
    d.setPixel(1, 0, value);
    QCOMPARE(d.getPixel(1, 0), oneBit);
    // The double plane stores the value times 255 without clamping. A double holds INT_MAX * 255
    // exactly, so the product compares equal.
    QCOMPARE(d.plane(0)[1], double(value) * 255);

    // 0x646464 is level 100 on all three channels. Multiplying the expected level by 0x010101
    // repeats it in each byte, so 110 gives 0x6E6E6E.
    ImageProcess grey(24, 1, 1, 0x646464);
    grey.shiftIntensity(value);
    QCOMPARE(grey.getPixel(0, 0), shifted * 0x010101);
    ImageProcess indexed(8, 1, 1, 100);
    // Only palette 0 entry 100 moves; the plane still holds index 100.
    indexed.shiftPaletteIntensity(value);
    QCOMPARE(indexed.palette(0)[100], uchar(shifted));
    QCOMPARE(indexed.getPixel(0, 0), 100);
}

void TestImageProcess::copies()
{
    // Thresholding at 5 turns all nine pixels of value 9 into 255 and marks the source Grey, which
    // the copy must carry over.
    ImageProcess source(8, 3, 3, 9);
    source.threshold(5);
    // A copy gets its own planes and palettes and is marked CopyUnchanged.
    ImageProcess copy(source);
    QVERIFY(copy.flags() & ImageProcess::CopyUnchanged);
    QVERIFY(copy.flags() & ImageProcess::Grey);
    QVERIFY(copy.plane(0) != source.plane(0));
    QVERIFY(copy.palette(0) != source.palette(0));
    // A write outside the 3 by 3 image keeps CopyUnchanged. The write at 1,1 clears it without
    // touching the source.
    copy.setPixel(5, 5, 1);
    QVERIFY(copy.flags() & ImageProcess::CopyUnchanged);
    copy.setPixel(1, 1, 1);
    QVERIFY(!(copy.flags() & ImageProcess::CopyUnchanged));
    QCOMPARE(source.getPixel(1, 1), 255);

    ImageProcess assigned(24, 1, 1, 0);
    // Assignment replaces a 1 by 1, 24-bit image with the 3 by 3, 8-bit source, and later writes
    // to it do not reach the source.
    assigned = source;
    QCOMPARE(assigned.width(), 3);
    QCOMPARE(assigned.getPixel(2, 2), 255);
    assigned.setPixel(2, 2, 3);
    QCOMPARE(source.getPixel(2, 2), 255);
}

void TestImageProcess::drawsAsSurface()
{
    ImageProcess image(24, 8, 8, 0);
    // The line from -5,-5 to 20,20 is clipped to the image: every pixel of the diagonal turns
    // white and 1,0 beside it stays black.
    image.drawLine(-5, -5, 20, 20, 0xFFFFFF);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(image.getPixel(i, i), 0xFFFFFF);
    QCOMPARE(image.getPixel(1, 0), 0);
    // A radius of 100 around the corner covers the whole 8 by 8 image, including 7,7, which lies
    // about 9.9 away.
    image.fillCircle(0, 0, 100, 0x00FF00);
    QCOMPARE(image.getPixel(7, 7), 0x00FF00);
}

// The moc output included below supplies the Q_OBJECT code for the test class, which is declared
// in this source file.
ARPELIO_TEST_MAIN(TestImageProcess)
#include "tst_ImageProcess.moc"
