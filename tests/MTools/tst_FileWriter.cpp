#include "SmallDisk.h"
#include "TestMain.h"

#include "MTools/FileWriter.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <thread>

using ArpelioTest::SmallDisk;
using MTools::FileWriter;

namespace {

// Takes so many bytes, then fails every write, as a disk that fills up does.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(qint64 room)
        : m_room(room)
    {
        open(QIODevice::WriteOnly);
    }

    QByteArray written;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 taken = qMin(size, m_room - written.size());
        if (taken <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        written.append(data, int(taken));
        return taken;
    }

private:
    qint64 m_room;
};

QByteArray pattern(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char('a' + (i * 7 + i / 13) % 26);
    return data;
}

// Writes in small pieces, as picture writers do.
FileWriter::Fill inPieces(const QByteArray& data, int piece)
{
    return [data, piece](QIODevice* device) {
        for (int at = 0; at < data.size(); at += piece) {
            const QByteArray part = data.mid(at, piece);
            if (device->write(part) != part.size())
                return false;
        }
        return true;
    };
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

mode_t kind(const QString& path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

} // namespace

class TestFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void failingDevice_data();
    void failingDevice();
    void failureInLastBufferedBlock_data();
    void failureInLastBufferedBlock();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void devicesWrittenInPlace_data();
    void devicesWrittenInPlace();
    void pipeWrittenInPlace();
};

void TestFileWriter::failingDevice_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("piece");
    QTest::newRow("one write") << 5000 << 5000;
    QTest::newRow("in pieces") << 5000 << 700;
}

void TestFileWriter::failingDevice()
{
    QFETCH(int, size);
    QFETCH(int, piece);
    const QByteArray data = pattern(size);
    // Every room short of the whole content is a failure, the last byte included.
    for (int room = 0; room <= size; room += (room < size - 2 ? 97 : 1)) {
        FailingDevice device(room);
        QString error;
        const bool written = FileWriter::writeTo(&device, inPieces(data, piece), &error);
        QCOMPARE(written, room == size);
        QCOMPARE(error.isEmpty(), written);
        if (written)
            QCOMPARE(device.written, data);
    }
}

void TestFileWriter::failureInLastBufferedBlock_data()
{
    QTest::addColumn<int>("size");
    // The file buffer holds 16 KiB: below it nothing fails before the flush.
    for (int size : {1, 1000, 16383, 16384, 16385, 40000})
        QTest::addRow("%d bytes", size) << size;
}

void TestFileWriter::failureInLastBufferedBlock()
{
    QFETCH(int, size);
    // The full device takes nothing; a buffered file reports that only when flushing.
    QFile device(QStringLiteral("/dev/full"));
    if (!device.open(QIODevice::WriteOnly))
        QSKIP("this system has no /dev/full");
    QString error;
    QVERIFY(!FileWriter::writeTo(&device, inPieces(pattern(size), 512), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!FileWriter::write(device.fileName(), pattern(size)));
    QCOMPARE(kind(device.fileName()), mode_t(S_IFCHR));
}

void TestFileWriter::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("piece");
    QTest::newRow("buffered, one write") << 10000 << 10000;
    QTest::newRow("buffered, in pieces") << 12000 << 1024;
    QTest::newRow("past the buffer") << 40000 << 40000;
    QTest::newRow("past the buffer, in pieces") << 40000 << 3000;
}

void TestFileWriter::fullDiskKeepsOldFile()
{
    QFETCH(int, size);
    QFETCH(int, piece);
    SmallDisk disk(256 * 1024);
    if (!disk.isActive())
        QSKIP(qPrintable(disk.reason()));
    const QString path = disk.path() + QStringLiteral("/card.txt");
    const QByteArray old("the old content\n");
    const QByteArray data = pattern(size);
    const qint64 page = SmallDisk::pageSize();
    const qint64 needed = (size + page - 1) / page * page;

    // Free space swept a page at a time from none to past what the new file takes.
    for (qint64 free = 0; free <= needed + 2 * page; free += page) {
        QVERIFY(FileWriter::write(path, old));
        QVERIFY2(disk.setFree(free), qPrintable(QString::number(free)));
        QString error;
        const bool written = FileWriter::write(path, inPieces(data, piece), &error);
        QCOMPARE(written, free >= needed);
        QCOMPARE(contents(path), written ? data : old);
        QCOMPARE(error.isEmpty(), written);
        // No temporary file is left behind.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList {QStringLiteral(".filler"), QStringLiteral("card.txt")}));
        disk.release();
    }
}

void TestFileWriter::devicesWrittenInPlace_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("written");
    QTest::newRow("null device") << QStringLiteral("/dev/null") << true;
    QTest::newRow("full device") << QStringLiteral("/dev/full") << false;
}

void TestFileWriter::devicesWrittenInPlace()
{
    QFETCH(QString, path);
    QFETCH(bool, written);
    if (kind(path) != S_IFCHR)
        QSKIP("this system has no such device");
    QCOMPARE(FileWriter::write(path, pattern(100)), written);
    QCOMPARE(FileWriter::write(path, inPieces(pattern(20000), 300)), written);
    // Still the device, not a file put in its place.
    QCOMPARE(kind(path), mode_t(S_IFCHR));
}

void TestFileWriter::pipeWrittenInPlace()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    const QByteArray data = pattern(100000);
    QByteArray received;
    std::thread reader([&] {
        QFile pipe(path);
        if (pipe.open(QIODevice::ReadOnly))
            received = pipe.readAll();
    });
    const bool written = FileWriter::write(path, data);
    reader.join();
    QVERIFY(written);
    QCOMPARE(received, data);
    QCOMPARE(kind(path), mode_t(S_IFIFO));
}

ARPELIO_TEST_MAIN(TestFileWriter)
#include "tst_FileWriter.moc"
