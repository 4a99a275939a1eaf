#include "PeakMemory.h"
#include "TestMain.h"

#include "QMWidgets/IconView.h"
#include "QMWidgets/ListWidgetItem.h"

#include <QAction>
#include <QBuffer>
#include <QDataStream>
#include <QImageReader>
#include <QImageWriter>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <zlib.h>

using ArpelioTest::PeakMemory;
using QMWidgets::IconView;
using QMWidgets::ListWidgetItem;

namespace {

bool writePicture(const QString& path, const QSize& size, const QColor& colour, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, format);
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray bigEndian(quint32 value)
{
    const char bytes[] = { char(value >> 24), char(value >> 16), char(value >> 8), char(value) };
    return QByteArray(bytes, 4);
}

// A blank PNG, compressed row by row: a few hundred kilobytes that announce
// and hold a picture of any size, without the test ever holding it decoded.
// Colour types as in the PNG header: 0 grey, 2 RGB, 3 palette (of one
// colour), 4 grey with alpha, 6 RGBA; interlaced, its rows come in Adam7's
// seven passes.
bool writeBlankPng(QIODevice& out, int width, int height, int bitDepth, int colourType, bool interlaced)
{
    auto chunk = [&out](const char* type, const QByteArray& data) {
        const QByteArray typed = QByteArray(type, 4) + data;
        const uLong crc = ::crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()));
        const QByteArray bytes = bigEndian(quint32(data.size())) + typed + bigEndian(quint32(crc));
        return out.write(bytes) == bytes.size();
    };
    const QByteArray header = bigEndian(quint32(width)) + bigEndian(quint32(height)) + QByteArray(1, char(bitDepth))
        + QByteArray(1, char(colourType)) + QByteArray(2, '\0') + QByteArray(1, char(interlaced ? 1 : 0));
    const int channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;

    z_stream stream {};
    if (::deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK)
        return false;
    QByteArray compressed;
    char buffer[1 << 16];
    auto deflate = [&](QByteArray& row, bool last) {
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = uInt(row.size());
        int result;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            result = ::deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(buffer, int(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0 || (last && result != Z_STREAM_END));
    };
    // Adam7's passes: where each starts and how far apart its pixels lie.
    static const int passes[7][4] = { { 0, 0, 8, 8 }, { 4, 0, 8, 8 }, { 0, 4, 4, 8 }, { 2, 0, 4, 4 }, { 0, 2, 2, 4 },
        { 1, 0, 2, 2 }, { 0, 1, 1, 2 } };
    for (int pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
        const int* p = passes[pass];
        const qint64 across = interlaced ? (width - p[0] + p[2] - 1) / p[2] : width;
        const qint64 down = interlaced ? (height - p[1] + p[3] - 1) / p[3] : height;
        if (across <= 0 || down <= 0)
            continue;
        // Each row: filter type 0, then zeros.
        QByteArray row(1 + (across * channels * bitDepth + 7) / 8, '\0');
        for (qint64 y = 0; y < down; ++y)
            deflate(row, false);
    }
    QByteArray none;
    deflate(none, true);
    ::deflateEnd(&stream);
    return out.write("\x89PNG\r\n\x1a\n", 8) == 8 && chunk("IHDR", header)
        && (colourType != 3 || chunk("PLTE", QByteArray(3, '\0'))) && chunk("IDAT", compressed)
        && chunk("IEND", QByteArray());
}

bool writeBlankPng(const QString& path, int width, int height, int bitDepth, int colourType = 6, bool interlaced = false)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && writeBlankPng(file, width, height, bitDepth, colourType, interlaced);
}

QByteArray littleEndian16(int value)
{
    const char bytes[] = { char(value), char(value >> 8) };
    return QByteArray(bytes, 2);
}

// A GIF whose one frame, 10 x 10 pixels, lies on a logical screen of the size
// given.
bool writeGifOnScreen(const QString& path, const QSize& screen)
{
    QByteArray gif = "GIF89a" + littleEndian16(screen.width()) + littleEndian16(screen.height());
    gif += QByteArray("\x80\x00\x00" "\x00\x00\x00" "\xff\xff\xff", 9); // two colours
    gif += '\x2c' + littleEndian16(0) + littleEndian16(0) + littleEndian16(10) + littleEndian16(10) + '\0';
    // LZW of 2-bit codes, written 3 bits a code: a clear code (4) before
    // each pixel keeps them at 3 bits; then the end code (5).
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    auto put = [&](quint32 code) {
        bits |= code << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8)
            data += char(bits & 0xff);
    };
    for (int i = 0; i < 100; ++i) {
        put(4);
        put(0);
    }
    put(5);
    if (count > 0)
        data += char(bits & 0xff);
    gif += '\x02' + (char(data.size()) + data) + '\0' + ';';
    return writeBytes(path, gif);
}

// An icon file whose one picture is the PNG given, its directory entry saying
// 256 x 256 (a 0 there) as every large icon's does.
bool writeIco(const QString& path, const QByteArray& png)
{
    QByteArray ico = littleEndian16(0) + littleEndian16(1) + littleEndian16(1);
    ico += QByteArray(4, '\0') + littleEndian16(1) + littleEndian16(32);
    ico += littleEndian16(png.size() & 0xffff) + littleEndian16(png.size() >> 16);
    ico += littleEndian16(22) + littleEndian16(0);
    return writeBytes(path, ico + png);
}

const QColor kPhotographColour(200, 60, 40);

ListWidgetItem* itemAt(IconView& view, int row)
{
    return dynamic_cast<ListWidgetItem*>(view.item(row));
}

} // namespace

class TestIconView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void setUp();
    void fillsWithLoadablePictures();
    void itemRoles();
    void refreshAndRefill();
    void newFillTakesOver();
    void oversizedPictureSkipped();
    void largePicturesBounded_data();
    void largePicturesBounded();
    void pipesAreNotRead_data();
    void pipesAreNotRead();
    void clicksReportPaths();
    void separateView();
    void dragPayloadRoundTrip();
    void dropsAreIgnored();
    void dragWithoutCurrentItem();
    void listItemCopies();

private:
    QString photograph(bool progressive);

    QTemporaryDir m_dir;
    QTemporaryDir m_photographs;
    QStringList m_pictures;
};

void TestIconView::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_pictures = QStringList { m_dir.filePath(QStringLiteral("wide.png")), m_dir.filePath(QStringLiteral("tall.jpg")),
        m_dir.filePath(QStringLiteral("square.bmp")) };
    QVERIFY(writePicture(m_pictures[0], QSize(160, 80), Qt::red, "PNG"));
    QVERIFY(writePicture(m_pictures[1], QSize(40, 80), Qt::green, "JPG"));
    QVERIFY(writePicture(m_pictures[2], QSize(50, 50), Qt::blue, "BMP"));
    QVERIFY(writeBytes(m_dir.filePath(QStringLiteral("notes.txt")), "not a picture\n"));
    QVERIFY(writeBytes(m_dir.filePath(QStringLiteral("broken.png")), QByteArrayLiteral("\x89PNG\r\n\x1a\n broken")));
    // Loadable, but "*.*" does not match a name without a dot.
    QVERIFY(writePicture(m_dir.filePath(QStringLiteral("nodot")), QSize(10, 10), Qt::white, "PNG"));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("sub.dir"))));
    QVERIFY(writePicture(m_dir.filePath(QStringLiteral("sub.dir/inner.png")), QSize(10, 10), Qt::white, "PNG"));
}

void TestIconView::setUp()
{
    IconView view;
    QCOMPARE(view.viewMode(), QListView::IconMode);
    QCOMPARE(view.iconSize(), QSize(80, 80));
    QCOMPARE(view.spacing(), 10);
    QCOMPARE(view.selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(view.dragEnabled());
    QVERIFY(view.acceptDrops());
    QCOMPARE(view.count(), 0);
    QStringList entries;
    const auto actions = view.menu()->actions();
    for (const QAction* a : actions)
        entries << a->text();
    QCOMPARE(entries, (QStringList { "&Open In Separate View", "&Empty2" }));
}

void TestIconView::fillsWithLoadablePictures()
{
    IconView view;
    view.addItems(m_dir.path());
    QCOMPARE(view.folder(), m_dir.path());
    QCOMPARE(view.count(), 3);
    // The platform's listing order differs from system to system: compare as sets.
    QSet<QString> paths;
    QSet<QPair<int, int>> locations;
    for (int row = 0; row < view.count(); ++row) {
        ListWidgetItem* item = itemAt(view, row);
        QVERIFY(item);
        paths << item->filePath();
        const QPoint location = item->data(Qt::UserRole + 1).toPoint();
        locations << qMakePair(location.x(), location.y());
        QCOMPARE(location, QPoint(0, row)); // in the order the items were added
    }
    QCOMPARE(paths, QSet<QString>(m_pictures.begin(), m_pictures.end()));
    QCOMPARE(locations, (QSet<QPair<int, int>> { { 0, 0 }, { 0, 1 }, { 0, 2 } }));
}

void TestIconView::itemRoles()
{
    IconView view;
    view.addItems(m_dir.path());
    for (int row = 0; row < view.count(); ++row) {
        ListWidgetItem* item = itemAt(view, row);
        QCOMPARE(item->text(), QFileInfo(item->filePath()).baseName());
        QCOMPARE(int(item->flags()), 39);
        QCOMPARE(item->background().color(), QColor(Qt::darkGray));
        QVERIFY(!item->icon().isNull());
        const QPixmap thumbnail = item->data(Qt::UserRole).value<QPixmap>();
        QCOMPARE(thumbnail.size(), QSize(80, 80));
        if (item->filePath().endsWith(QLatin1String("wide.png"))) {
            const QImage image = thumbnail.toImage();
            QCOMPARE(image.pixelColor(40, 10), QColor(Qt::darkGray));
            QCOMPARE(image.pixelColor(40, 40), QColor(Qt::red));
        }
    }
}

void TestIconView::refreshAndRefill()
{
    QTemporaryDir other;
    QVERIFY(writePicture(other.filePath(QStringLiteral("one.png")), QSize(8, 8), Qt::red, "PNG"));
    IconView view;
    view.addItems(m_dir.path());
    view.addItems(other.path());
    QCOMPARE(view.count(), 1);
    QVERIFY(writePicture(other.filePath(QStringLiteral("two.png")), QSize(8, 8), Qt::red, "PNG"));
    view.refresh();
    QCOMPARE(view.count(), 2);
    view.addItems(m_dir.filePath(QStringLiteral("no such folder")));
    QCOMPARE(view.count(), 0);
}

void TestIconView::newFillTakesOver()
{
    QTemporaryDir other;
    QVERIFY(writePicture(other.filePath(QStringLiteral("one.png")), QSize(8, 8), Qt::red, "PNG"));
    IconView view;
    // A fill started from the events that the running fill lets through.
    QTimer::singleShot(0, &view, [&view, &other] { view.addItems(other.path()); });
    view.addItems(m_dir.path());
    QCOMPARE(view.folder(), other.path());
    QCOMPARE(view.count(), 1);
    QCOMPARE(itemAt(view, 0)->filePath(), other.filePath(QStringLiteral("one.png")));
}

void TestIconView::pipesAreNotRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("target");
    QTest::newRow("pipe named like a picture") << QStringLiteral("x.png") << QString();
    QTest::newRow("link to a pipe") << QStringLiteral("x.png") << QStringLiteral("pipe");
    QTest::newRow("link to a pipe named like a picture") << QStringLiteral("y.jpg") << QStringLiteral("pipe.png");
}

void TestIconView::pipesAreNotRead()
{
    QFETCH(QString, name);
    QFETCH(QString, target);
    QTemporaryDir dir;
    QVERIFY(writePicture(dir.filePath(QStringLiteral("real.png")), QSize(8, 8), Qt::red, "PNG"));
    const QByteArray pipe = QFile::encodeName(dir.filePath(target.isEmpty() ? name : target));
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
    if (!target.isEmpty())
        QVERIFY(QFile::link(target, dir.filePath(name)));

    // Should the view wait on the pipe, a writer that comes and goes lets it on,
    // so that the test fails instead of hanging.
    std::atomic<bool> filled {false};
    std::atomic<bool> released {false};
    std::thread watchdog([&] {
        for (int i = 0; i < 300 && !filled; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        while (!filled) {
            const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                released = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    IconView view;
    view.addItems(dir.path());
    filled = true;
    watchdog.join();
    QVERIFY(!released);
    QCOMPARE(view.count(), 1);
    QCOMPARE(itemAt(view, 0)->filePath(), dir.filePath(QStringLiteral("real.png")));
}

void TestIconView::oversizedPictureSkipped()
{
    QTemporaryDir dir;
    // The header claims 20000 x 20000 pixels; the data is a few bytes.
    const QString path = dir.filePath(QStringLiteral("huge.ppm"));
    QVERIFY(writeBytes(path, "P6\n20000 20000\n255\n\x01\x02\x03"));
    QVERIFY(writePicture(dir.filePath(QStringLiteral("small.png")), QSize(8, 8), Qt::red, "PNG"));

    IconView view;
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("IconView: too large to show: \"%1\"").arg(path)));
    view.addItems(dir.path());
    QCOMPARE(view.count(), 1);
    QCOMPARE(itemAt(view, 0)->data(Qt::UserRole + 1).toPoint(), QPoint(0, 0));
}

void TestIconView::largePicturesBounded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // png, jpeg, progressive jpeg, gif or ico
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bitDepth");
    QTest::addColumn<int>("colourType");
    QTest::addColumn<bool>("interlaced");
    QTest::addColumn<bool>("shown");
    const QString png = QStringLiteral("large.png");
    // Decoded whole: 135 MiB at 8 bytes a pixel, and as much again in the
    // copy that scaling makes of it. Refused from its header.
    QTest::newRow("PNG, RGBA, 16 bits a channel") << png << "png" << QSize(4200, 4200) << 16 << 6 << false << false;
    // 61 MiB decoded whole, but read row by row into the thumbnail.
    QTest::newRow("PNG, RGBA, read at the shown size") << png << "png" << QSize(4000, 4000) << 8 << 6 << false << true;
    // 137 MiB if it were decoded whole: it still shows.
    QTest::newRow("PNG, RGBA, past the bound whole") << png << "png" << QSize(6000, 6000) << 8 << 6 << false << true;
    // Read as RGBA, so also at the shown size: 244 MiB whole.
    QTest::newRow("PNG, grey with alpha, read at the shown size")
        << png << "png" << QSize(8000, 8000) << 8 << 4 << false << true;
    // Decoded whole, 382 MiB at a byte a pixel, then copied at 4 bytes a
    // pixel for scaling: 1.9 GiB, from a file of a few hundred kilobytes.
    QTest::newRow("PNG, palette") << png << "png" << QSize(20000, 20000) << 8 << 3 << false << false;
    QTest::newRow("PNG, grey") << png << "png" << QSize(20000, 20000) << 8 << 0 << false << false;
    // An interlaced PNG is decoded whole: 549 MiB.
    QTest::newRow("PNG, RGB, interlaced") << png << "png" << QSize(12000, 12000) << 8 << 2 << true << false;
    // A photograph of 48 megapixels, as phones take them, decoded at an
    // eighth of its size, 3 MiB, whatever the case of its name.
    QTest::newRow("JPEG, photo.jpg") << "photo.jpg" << "jpeg" << QSize(8000, 6000) << 8 << 0 << false << true;
    QTest::newRow("JPEG, PHOTO2.JPG") << "PHOTO2.JPG" << "jpeg" << QSize(8000, 6000) << 8 << 0 << false << true;
    // Progressive, it has libjpeg hold every block's coefficients, 137 MiB,
    // whatever the size it decodes at.
    QTest::newRow("JPEG, progressive") << "photo3.jpeg" << "progressive jpeg" << QSize(8000, 6000) << 8 << 0 << false
                                       << false;
    // The reader reports the 10 x 10 frame; the decoder draws it on the
    // 12000 x 12000 screen, 549 MiB.
    QTest::newRow("GIF, small frame on a large screen")
        << "screen.gif" << "gif" << QSize(12000, 12000) << 8 << 0 << false << false;
    // The reader reports the directory's 256 x 256; the palette PNG inside is
    // decoded whole, 1.9 GiB.
    QTest::newRow("ICO holding a large PNG") << "icon.ico" << "ico" << QSize(20000, 20000) << 8 << 3 << false << false;
}

// Two photographs of 8000 x 6000 pixels, a plain (baseline) JPEG and a
// progressive one, written once for the rows that copy them.
QString TestIconView::photograph(bool progressive)
{
    const QString plain = m_photographs.filePath(QStringLiteral("plain.jpg"));
    const QString layered = m_photographs.filePath(QStringLiteral("progressive.jpg"));
    if (!QFileInfo::exists(plain)) {
        // 183 MiB, freed before anything is measured.
        QImage image(8000, 6000, QImage::Format_RGB32);
        image.fill(kPhotographColour);
        QImageWriter plainWriter(plain, "jpeg");
        QImageWriter layeredWriter(layered, "jpeg");
        layeredWriter.setProgressiveScanWrite(true);
        if (!plainWriter.write(image) || !layeredWriter.write(image)) {
            QFile::remove(plain);
            return QString();
        }
    }
    return progressive ? layered : plain;
}

// What a picture costs is bounded by what its decoder holds, not by the size
// its reader reports, and a thumbnail costs a thumbnail's memory.
void TestIconView::largePicturesBounded()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(int, bitDepth);
    QFETCH(int, colourType);
    QFETCH(bool, interlaced);
    QFETCH(bool, shown);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QSize reported = size;
    if (kind == QLatin1String("png")) {
        QVERIFY(writeBlankPng(path, size.width(), size.height(), bitDepth, colourType, interlaced));
    } else if (kind == QLatin1String("gif")) {
        QVERIFY(writeGifOnScreen(path, size));
        reported = QSize(10, 10);
    } else if (kind == QLatin1String("ico")) {
        QBuffer picture;
        QVERIFY(picture.open(QIODevice::WriteOnly));
        QVERIFY(writeBlankPng(picture, size.width(), size.height(), bitDepth, colourType, interlaced));
        QVERIFY(writeIco(path, picture.data()));
        reported = QSize(256, 256);
    } else {
        const QString photo = photograph(kind == QLatin1String("progressive jpeg"));
        QVERIFY(!photo.isEmpty());
        QVERIFY(QFile::copy(photo, path));
    }
    QVERIFY(QFileInfo(path).size() < 1024 * 1024);
    QImageReader check(path);
    QCOMPARE(check.size(), reported);

    IconView view;
    if (!shown)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("IconView: too large to show: \"%1\"").arg(path)));
    if (!PeakMemory::reset()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL("The system does not let the peak memory be reset");
        QSKIP("The system does not let the peak memory be reset");
    }
    const qint64 before = PeakMemory::currentBytes();
    view.addItems(dir.path());
    const qint64 growth = PeakMemory::peakBytes() - before;
    QVERIFY2(growth < qint64(32) << 20, qPrintable(QStringLiteral("peak grew by %1 MiB").arg(growth >> 20)));
    QCOMPARE(view.count(), shown ? 1 : 0);
    if (shown) {
        const QImage thumbnail = itemAt(view, 0)->data(Qt::UserRole).value<QPixmap>().toImage();
        QCOMPARE(thumbnail.size(), QSize(80, 80));
        if (kind == QLatin1String("png")) {
            // Blank and clear, drawn on the dark grey ground.
            QCOMPARE(thumbnail.pixelColor(40, 40), QColor(Qt::darkGray));
        } else {
            // 80 x 60, centred on the ground.
            QCOMPARE(thumbnail.pixelColor(40, 5), QColor(Qt::darkGray));
            const QColor middle = thumbnail.pixelColor(40, 40);
            QVERIFY2(qAbs(middle.red() - kPhotographColour.red()) <= 8
                         && qAbs(middle.green() - kPhotographColour.green()) <= 8
                         && qAbs(middle.blue() - kPhotographColour.blue()) <= 8,
                qPrintable(middle.name()));
        }
    }
}

void TestIconView::clicksReportPaths()
{
    IconView view;
    view.addItems(m_dir.path());
    QSignalSpy shows(&view, &IconView::showItem);
    QSignalSpy viewers(&view, &IconView::showViewerItem);
    emit view.itemClicked(view.item(1));
    emit view.itemDoubleClicked(view.item(1));
    QCOMPARE(shows.count(), 1);
    QCOMPARE(shows.at(0).at(0).toString(), itemAt(view, 1)->filePath());
    QCOMPARE(viewers.count(), 1);
    QCOMPARE(viewers.at(0).at(0).toString(), itemAt(view, 1)->filePath());

    // Items without a path, and no item at all, report nothing.
    auto* plain = new QListWidgetItem(QStringLiteral("plain"), &view);
    view.slotItemClicked(plain);
    view.slotItemDoubleClicked(plain);
    view.slotItemClicked(nullptr);
    view.slotItemDoubleClicked(nullptr);
    QCOMPARE(shows.count(), 1);
    QCOMPARE(viewers.count(), 1);
}

void TestIconView::separateView()
{
    IconView view;
    view.addItems(m_dir.path());
    QSignalSpy separate(&view, &IconView::showInSeparateView);
    view.setCurrentItem(nullptr);
    view.menu()->actions().first()->trigger();
    QCOMPARE(separate.count(), 0);

    view.setCurrentRow(2);
    const QString path = itemAt(view, 2)->filePath();
    QTest::ignoreMessage(QtDebugMsg, "$$$$$$$$$$$$$$$$");
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("####: \"%1\"").arg(path)));
    view.menu()->actions().first()->trigger();
    QCOMPARE(separate.count(), 1);
    QCOMPARE(separate.at(0).at(0).toString(), path);
}

void TestIconView::dragPayloadRoundTrip()
{
    IconView view;
    view.addItems(m_dir.path());
    QListWidgetItem* item = view.item(2);
    QScopedPointer<QMimeData> mime(IconView::dragPayload(item));
    QCOMPARE(mime->formats(), QStringList { "image/x-puzzle-piece" });
    QByteArray bytes = mime->data(QStringLiteral("image/x-puzzle-piece"));
    QDataStream in(&bytes, QIODevice::ReadOnly);
    QPixmap picture;
    QPoint location;
    in >> picture >> location;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(location, QPoint(0, 2));
    QCOMPARE(picture.toImage(), item->data(Qt::UserRole).value<QPixmap>().toImage());
}

void TestIconView::dropsAreIgnored()
{
    // The handlers themselves: outside a real drag the application passes
    // no drag move or drop to a widget.
    struct Target : IconView
    {
        using IconView::dragMoveEvent;
        using IconView::dropEvent;
    } view;
    view.addItems(m_dir.path());
    QScopedPointer<QMimeData> piece(IconView::dragPayload(view.item(0)));
    QMimeData text;
    text.setText(QStringLiteral("words"));
    const QPoint at = view.visualItemRect(view.item(1)).center();

    QDragMoveEvent moveText(at, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    moveText.accept();
    view.dragMoveEvent(&moveText);
    QVERIFY(!moveText.isAccepted());
    QDragMoveEvent movePiece(at, Qt::CopyAction | Qt::MoveAction, piece.data(), Qt::LeftButton, Qt::NoModifier);
    movePiece.ignore();
    view.dragMoveEvent(&movePiece);
    QVERIFY(movePiece.isAccepted());
    QCOMPARE(movePiece.dropAction(), Qt::MoveAction);

    QDropEvent drop(at, Qt::MoveAction, piece.data(), Qt::LeftButton, Qt::NoModifier);
    drop.accept();
    view.dropEvent(&drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(view.count(), 3);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(itemAt(view, row)->data(Qt::UserRole + 1).toPoint(), QPoint(0, row));
}

void TestIconView::dragWithoutCurrentItem()
{
    struct Dragger : IconView
    {
        using IconView::startDrag;
    } view;
    view.addItems(m_dir.path());
    view.setCurrentItem(nullptr);
    view.startDrag(Qt::MoveAction);
    QCOMPARE(view.count(), 3);
    // A drag that no target takes leaves the item where it is.
    view.setCurrentRow(0);
    view.startDrag(Qt::MoveAction);
    QCOMPARE(view.count(), 3);
}

void TestIconView::listItemCopies()
{
    ListWidgetItem item(QStringLiteral("text"));
    item.setFilePath(QStringLiteral("/a/b.png"));
    QCOMPARE(item.filePath(), QStringLiteral("/a/b.png"));
    ListWidgetItem copy(item);
    QCOMPARE(copy.text(), QStringLiteral("text"));
    QVERIFY(copy.filePath().isEmpty());
    QScopedPointer<QListWidgetItem> clone(item.clone());
    QVERIFY(!dynamic_cast<ListWidgetItem*>(clone.data()));
}

ARPELIO_TEST_MAIN(TestIconView)
#include "tst_IconView.moc"
