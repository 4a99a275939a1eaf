/*
 * Checks Thumbnail, a fixed-size pixmap onto which a source picture is scaled to fit, keeping its
 * aspect ratio, and centred over dark grey. checkPixels walks every pixel and expects the source
 * colour inside a given rectangle and grey elsewhere, while solid builds one-colour sources. The
 * tests cover the default size, fitting from both a QImage and a QPixmap, redrawing with
 * drawCentered, and a zero-size thumbnail.
 */
#include "TestMain.h"

#include "QMViewer/Thumbnail.h"

#include <QPainter>

using QMViewer::Thumbnail;

namespace {

// The ground colour wherever no picture covers the thumbnail.
const QColor grey(Qt::darkGray);

// Where in the thumbnail the picture shows; everything else is grey.
void checkPixels(const QPixmap& thumbnail, const QRect& picture, const QColor& colour)
{
    const QImage image = thumbnail.toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor expected = picture.contains(x, y) ? colour : grey;
            // Pixels are compared by rgb(), so alpha is ignored. The first mismatch records a
            // failure that names the pixel and both colours, and the check stops there.
            if (image.pixelColor(x, y).rgb() != expected.rgb())
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(image.pixelColor(x, y).name(), expected.name())));
        }
    }
}

QImage solid(const QSize& size, const QColor& colour)
{
    // ARGB32 keeps the alpha of a transparent fill, so that source draws nothing over the ground.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestThumbnail : public QObject
{
    Q_OBJECT

private slots:
    void defaultSize();
    void fitted_data();
    void fitted();
    void directDrawIsCentred();
    void emptyThumbnailIsHarmless();
};

void TestThumbnail::defaultSize()
{
    // With no arguments a thumbnail is 30 x 30; otherwise it takes the given width and height.
    QCOMPARE(Thumbnail().size(), QSize(30, 30));
    QCOMPARE(Thumbnail(12, 7).size(), QSize(12, 7));
}

// The target is 80 x 80. A 160 x 80 source is halved to 80 x 40 and centred at y = 20. A 40 x 80
// source keeps its size and sits at x = 20. A 20 x 10 source is enlarged fourfold to 80 x 40. A
// null or transparent source expects an empty rectangle, so the thumbnail must be grey throughout.
void TestThumbnail::fitted_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QRect>("picture");
    const QColor red(Qt::red);
    QTest::newRow("wide") << QSize(160, 80) << red << QRect(0, 20, 80, 40);
    QTest::newRow("tall") << QSize(40, 80) << red << QRect(20, 0, 40, 80);
    QTest::newRow("small is enlarged") << QSize(20, 10) << red << QRect(0, 20, 80, 40);
    QTest::newRow("square") << QSize(300, 300) << red << QRect(0, 0, 80, 80);
    QTest::newRow("null") << QSize() << red << QRect();
    QTest::newRow("transparent shows the ground") << QSize(160, 80) << QColor(Qt::transparent) << QRect();
}

void TestThumbnail::fitted()
{
    QFETCH(QSize, source);
    QFETCH(QColor, colour);
    QFETCH(QRect, picture);
    // An invalid size yields a null image rather than a zero-size one.
    const QImage image = source.isValid() ? solid(source, colour) : QImage();

    // The QImage and QPixmap constructors must produce the same pixels.
    const Thumbnail fromImage(80, 80, image);
    QCOMPARE(fromImage.size(), QSize(80, 80));
    checkPixels(fromImage, picture, colour);

    const Thumbnail fromPixmap(80, 80, QPixmap::fromImage(image));
    QCOMPARE(fromPixmap.size(), QSize(80, 80));
    checkPixels(fromPixmap, picture, colour);
}

void TestThumbnail::directDrawIsCentred()
{
    // Drawn at its own size the picture would be off-centre: it is placed
    // by the size it is fitted to.
    Thumbnail thumbnail(80, 80);
    // Each drawCentered repaints the whole thumbnail: the second check expects grey where the
    // first picture was.
    thumbnail.drawCentered(QPixmap::fromImage(solid(QSize(160, 80), Qt::blue)));
    checkPixels(thumbnail, QRect(0, 20, 80, 40), Qt::blue);
    // A 10 x 40 source doubles to 20 x 80, centred at x = (80 - 20) / 2 = 30.
    thumbnail.drawCentered(QPixmap::fromImage(solid(QSize(10, 40), Qt::blue)));
    checkPixels(thumbnail, QRect(30, 0, 20, 80), Qt::blue);
}

void TestThumbnail::emptyThumbnailIsHarmless()
{
    // A 0 x 0 thumbnail is null, and drawing into it must leave it null.
    Thumbnail empty(0, 0, solid(QSize(10, 10), Qt::red));
    QVERIFY(empty.isNull());
    empty.drawCentered(QPixmap(5, 5));
    QVERIFY(empty.isNull());
}

ARPELIO_TEST_MAIN(TestThumbnail)
#include "tst_Thumbnail.moc"
