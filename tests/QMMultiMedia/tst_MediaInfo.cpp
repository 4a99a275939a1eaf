#include "TestMain.h"

#include "QMMultiMedia/ID3Info.h"
#include "QMMultiMedia/MediaKind.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

using QMMultiMedia::ID3Info;

namespace {

bool writePicture(const QString& path, const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image.save(path);
}

bool writeBytes(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A whole GIF of 35 bytes whose header promises 11585 x 11585 pixels:
// half a gigabyte once decoded.
QByteArray hugeGif()
{
    QByteArray gif("GIF89a");
    gif += QByteArray::fromHex("412d412d" "80" "0000" "000000" "ffffff"); // screen, two colours
    gif += QByteArray::fromHex("2c" "00000000" "412d412d" "00"); // one frame over all of it
    gif += QByteArray::fromHex("02" "024c01" "00" "3b"); // a pixel of data, trailer
    return gif;
}

// A GIF whose first frame is small but whose screen, which the decoder
// fills, is as large as above.
QByteArray smallFrameOnHugeScreen()
{
    QByteArray gif("GIF89a");
    gif += QByteArray::fromHex("412d412d" "80" "0000" "000000" "ffffff");
    gif += QByteArray::fromHex("2c" "00000000" "01000100" "00");
    gif += QByteArray::fromHex("02" "024c01" "00" "3b");
    return gif;
}

} // namespace

class TestMediaInfo : public QObject
{
    Q_OBJECT

private slots:
    void kind_data();
    void kind();
    void cover_data();
    void cover();
    void defaultCover();
    void coverSearch_data();
    void coverSearch();
};

void TestMediaInfo::kind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::newRow("mp3") << "song.mp3" << 0;
    QTest::newRow("MP3") << "SONG.MP3" << 0;
    QTest::newRow("aiff") << "/a/b.Aiff" << 0;
    QTest::newRow("MKV") << "film.MKV" << 1;
    QTest::newRow("vob") << "disc.vob" << 1;
    QTest::newRow("JPEG") << "photo.JPEG" << 2;
    QTest::newRow("tiff") << "scan.tiff" << 2;
    QTest::newRow("suffix only") << ".mp3" << 0;
    // ".3gp" is video although "3ga" is audio; video is tested first.
    QTest::newRow("3gp") << "clip.3gp" << 1;
    QTest::newRow("3ga") << "memo.3ga" << 0;
    QTest::newRow("txt") << "notes.txt" << 4;
    QTest::newRow("no dot") << "mp3" << 4;
    QTest::newRow("empty") << "" << 4;
    QTest::newRow("suffix in the middle") << "a.mp3.part" << 4;
}

void TestMediaInfo::kind()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QCOMPARE(QMMultiMedia::mediaKind(name), kind);
    QCOMPARE(QMMultiMedia::isAudioFile(name), kind == 0);
    QCOMPARE(QMMultiMedia::isVideoFile(name), kind == 1);
    QCOMPARE(QMMultiMedia::isImageFile(name), kind == 2);
}

void TestMediaInfo::cover_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QSize>("cover");
    QTest::newRow("first by name, case ignored") << false << QSize(10, 10);
    QTest::newRow("damaged first skipped") << true << QSize(20, 20);
}

void TestMediaInfo::cover()
{
    QFETCH(bool, damaged);
    QFETCH(QSize, cover);
    QTemporaryDir dir;
    QVERIFY(writePicture(dir.filePath("b.png"), QSize(20, 20), Qt::blue));
    if (damaged)
        QVERIFY(writeBytes(dir.filePath("A.jpg"), "not a picture"));
    else
        QVERIFY(writePicture(dir.filePath("A.jpg"), QSize(10, 10), Qt::red));
    QVERIFY(writeBytes(dir.filePath("0.mp3"), "x")); // not a picture, sorts first
    // The media file need not exist.
    const ID3Info info(dir.filePath("song.mp3"));
    QCOMPARE(info.path(), dir.filePath("song.mp3"));
    QCOMPARE(info.cover().size(), cover);
    const ID3Info copy(info);
    QCOMPARE(copy.cover().toImage(), info.cover().toImage());
    QCOMPARE(copy.path(), info.path());
}

void TestMediaInfo::defaultCover()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath("song.mp3"), "x"));
    QVERIFY(writeBytes(dir.filePath("broken.png"), "no"));
    const ID3Info info(dir.filePath("song.mp3"));
    const QPixmap builtIn(QStringLiteral(":/pix/Pellora.png"));
    QVERIFY(!info.cover().isNull());
    QVERIFY(!builtIn.isNull());
    QCOMPARE(info.cover().toImage(), builtIn.toImage());
    // An unreadable folder gives the default too.
    QCOMPARE(ID3Info("/no/such/folder/x.mp3").cover().toImage(), builtIn.toImage());
}

// Each file is named with what it holds: "red" a 10 x 10 picture, "blue"
// 20 x 20, "huge" a GIF header of half a gigabyte, "screen" a GIF of a small
// frame on a screen of half a gigabyte, "damaged" no picture.
void TestMediaInfo::coverSearch_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QSize>("cover"); // invalid: the default picture
    QTest::newRow("name starting with a colon") << QStringList{":blue.png"} << QSize(20, 20);
    QTest::newRow("colon sorts first") << QStringList{":red.png", "blue.png"} << QSize(10, 10);
    QTest::newRow("huge picture skipped") << QStringList{"a-huge.gif", "b-blue.png"} << QSize(20, 20);
    QTest::newRow("only a huge picture") << QStringList{"huge.gif"} << QSize();
    QTest::newRow("small frame on a huge screen") << QStringList{"a-screen.gif", "b-red.png"} << QSize(10, 10);
    // By their contents: a picture under another picture's suffix is read,
    // bytes that no cover format starts with are not offered to any reader.
    QTest::newRow("PNG named .jpg") << QStringList{"a-png-red.jpg"} << QSize(10, 10);
    QTest::newRow("no picture format") << QStringList{"a-text.gif", "b-blue.bmp"} << QSize(20, 20);
    QStringList damaged;
    for (int i = 0; i < 40; ++i)
        damaged << QStringLiteral("a%1-damaged.png").arg(i, 2, 10, QLatin1Char('0'));
    QTest::newRow("search gives up in a folder of damaged pictures") << (damaged << "z-blue.png") << QSize();
    QTest::newRow("a few damaged pictures") << QStringList{"a-damaged.jpg", "b-damaged.gif", "c-red.bmp"} << QSize(10, 10);
}

void TestMediaInfo::coverSearch()
{
    QFETCH(QStringList, files);
    QFETCH(QSize, cover);
    QTemporaryDir dir;
    for (const QString& name : files) {
        const QString path = dir.path() + QLatin1Char('/') + name;
        if (name.contains("png-red"))
            QVERIFY(QImage(QSize(10, 10), QImage::Format_RGB32).save(path, "PNG"));
        else if (name.contains("red"))
            QVERIFY(writePicture(path, QSize(10, 10), Qt::red));
        else if (name.contains("text"))
            QVERIFY(writeBytes(path, "GIF44a plain text, not a picture"));
        else if (name.contains("blue"))
            QVERIFY(writePicture(path, QSize(20, 20), Qt::blue));
        else if (name.contains("huge"))
            QVERIFY(writeBytes(path, hugeGif()));
        else if (name.contains("screen"))
            QVERIFY(writeBytes(path, smallFrameOnHugeScreen()));
        else
            QVERIFY(writeBytes(path, "damaged"));
    }
    const ID3Info info(dir.filePath("song.mp3"));
    if (cover.isValid())
        QCOMPARE(info.cover().size(), cover);
    else
        QCOMPARE(info.cover().toImage(), QPixmap(ID3Info::defaultCoverPath()).toImage());
}

ARPELIO_TEST_MAIN(TestMediaInfo)

#include "tst_MediaInfo.moc"
