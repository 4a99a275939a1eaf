#include "ChildProcess.h"
#include "SmallDisk.h"
#include "TestMain.h"

#include "MTools/FileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using ArpelioTest::SmallDisk;
using MTools::FileWriter;

Q_DECLARE_METATYPE(SmallDisk::Device)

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

ino_t inode(const QString& path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// What one fsync of the process synced, and which file the watched path named then.
struct Sync
{
    bool folder;
    ino_t synced;
    ino_t named;
};

std::atomic<bool> s_watchingSyncs {false};
QByteArray s_watchedPath;
std::vector<Sync> s_syncs;

QString exitText(const ChildOutcome& outcome)
{
    if (outcome.signal == SIGALRM)
        return QStringLiteral("the write blocked until the alarm");
    if (outcome.signal)
        return QStringLiteral("ended by signal %1").arg(outcome.signal);
    return QStringLiteral("exit code %1: %2").arg(outcome.exitCode).arg(QString::fromLocal8Bit(outcome.errorOutput));
}

} // namespace

// Every fsync of the process passes here, so that a test sees what was synced
// and when; the real one follows.
extern "C" int fsync(int handle)
{
    if (s_watchingSyncs) {
        struct stat status;
        struct stat named;
        if (::fstat(handle, &status) == 0)
            s_syncs.push_back({S_ISDIR(status.st_mode), status.st_ino,
                ::stat(s_watchedPath.constData(), &named) == 0 ? named.st_ino : 0});
    }
    return int(::syscall(SYS_fsync, handle));
}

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
    void pipeWithoutReaderFailsAtOnce();
    void readerGoingAwayFailsTheWrite();
    void fileSwappedInIsNotWrittenInPlace();
    void fileReplacedAndFolderSynced_data();
    void fileReplacedAndFolderSynced();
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
    SmallDisk disk(64 * 1024);
    if (!disk.isActive())
        QSKIP(qPrintable(disk.reason()));
    // The full device takes nothing; a buffered file reports that only when flushing.
    QFile device(disk.makeDevice(QStringLiteral("full"), SmallDisk::Device::Full));
    QVERIFY(device.open(QIODevice::WriteOnly));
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
    QTest::addColumn<SmallDisk::Device>("device");
    QTest::addColumn<bool>("written");
    QTest::newRow("null device") << SmallDisk::Device::Null << true;
    QTest::newRow("full device") << SmallDisk::Device::Full << false;
}

void TestFileWriter::devicesWrittenInPlace()
{
    QFETCH(SmallDisk::Device, device);
    QFETCH(bool, written);
    SmallDisk disk(64 * 1024);
    if (!disk.isActive())
        QSKIP(qPrintable(disk.reason()));
    const QString path = disk.makeDevice(QStringLiteral("device"), device);
    QVERIFY(!path.isEmpty());
    QCOMPARE(FileWriter::write(path, pattern(100)), written);
    QCOMPARE(FileWriter::write(path, inPieces(pattern(20000), 300)), written);
    // Still the device, not a file put in its place.
    QCOMPARE(kind(path), mode_t(S_IFCHR));
    QCOMPARE(QDir(disk.path()).entryList(QDir::System | QDir::Files | QDir::Hidden), QStringList {QStringLiteral("device")});
}

void TestFileWriter::pipeWrittenInPlace()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    // The reader is there before the write begins; a writer end held until the
    // write is done keeps it from seeing the end before the first byte.
    const QByteArray name = QFile::encodeName(path);
    const int reading = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reading >= 0);
    const int holding = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
    QVERIFY(holding >= 0);
    QCOMPARE(::fcntl(reading, F_SETFL, 0), 0);
    const QByteArray data = pattern(100000);
    QByteArray received;
    std::thread reader([&] {
        QFile pipe;
        if (pipe.open(reading, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            received = pipe.readAll();
    });
    const bool written = FileWriter::write(path, data);
    ::close(holding);
    reader.join();
    QVERIFY(written);
    QCOMPARE(received, data);
    QCOMPARE(kind(path), mode_t(S_IFIFO));
}

void TestFileWriter::pipeWithoutReaderFailsAtOnce()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // In a child with an alarm, so that a write that waits for a reader ends there.
    const ChildOutcome outcome = runInChild(
        [&] {
            QString error;
            const bool written = FileWriter::write(path, pattern(100), &error);
            std::_Exit(written ? 1 : error.isEmpty() ? 2 : 0);
        },
        10);
    QVERIFY2(outcome.exited && outcome.exitCode == 0, qPrintable(exitText(outcome)));
    QCOMPARE(kind(path), mode_t(S_IFIFO));
}

void TestFileWriter::readerGoingAwayFailsTheWrite()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("pipe"));
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    // A reader process takes a little, then goes; the writer must live on and fail.
    const ChildOutcome outcome = runInChild(
        [&] {
            // A writer end held here makes the reader wait for data instead of
            // seeing the end of it before the write begins.
            const int reading = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
            const int holding = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (reading < 0 || holding < 0)
                std::_Exit(3);
            const pid_t reader = ::fork();
            if (reader == 0) {
                ::close(holding);
                ::fcntl(reading, F_SETFL, 0);
                char some[1000];
                std::_Exit(::read(reading, some, sizeof some) > 0 ? 0 : 1);
            }
            ::close(reading);
            QString error;
            // Far more than the pipe holds.
            const bool written = FileWriter::write(path, pattern(1 << 20), &error);
            ::waitpid(reader, nullptr, 0);
            std::_Exit(written ? 1 : error.isEmpty() ? 2 : 0);
        },
        20);
    QVERIFY2(outcome.exited && outcome.exitCode == 0, qPrintable(exitText(outcome)));
}

void TestFileWriter::fileSwappedInIsNotWrittenInPlace()
{
    SmallDisk disk(1024 * 1024);
    if (!disk.isActive())
        QSKIP(qPrintable(disk.reason()));
    const QString device = disk.makeDevice(QStringLiteral("null"), SmallDisk::Device::Null);
    QVERIFY(!device.isEmpty());
    const QString kept = disk.path() + QStringLiteral("/kept");
    const QByteArray old("the old content\n");
    QVERIFY(FileWriter::write(kept, old));
    const QString path = disk.path() + QStringLiteral("/target");

    // Another program puts the device and the file at the path in turn, each
    // through a second name, while the path is written. The file swapped in
    // must never be written in place: its other name keeps the old content.
    std::atomic<bool> done {false};
    std::thread swapper([&] {
        const QByteArray target = QFile::encodeName(path);
        const QByteArray spare = QFile::encodeName(disk.path() + QStringLiteral("/spare"));
        const QByteArray names[] = {QFile::encodeName(device), QFile::encodeName(kept)};
        for (int turn = 0; !done; ++turn) {
            ::link(names[turn % 2].constData(), spare.constData());
            ::rename(spare.constData(), target.constData());
            ::unlink(spare.constData());
        }
    });
    for (int i = 0; i < 3000 && contents(kept) == old; ++i)
        FileWriter::write(path, QByteArray("written in place\n"));
    done = true;
    swapper.join();
    QCOMPARE(contents(kept), old);
    QCOMPARE(kind(device), mode_t(S_IFCHR));
}

void TestFileWriter::fileReplacedAndFolderSynced_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("file") << false;
    // The link stays; its target is replaced, and the target's folder synced.
    QTest::newRow("symbolic link to a file in another folder") << true;
}

void TestFileWriter::fileReplacedAndFolderSynced()
{
    QFETCH(bool, throughLink);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("files")));
    const QString file = folder.filePath(QStringLiteral("files/card.txt"));
    const QString oldName = folder.filePath(QStringLiteral("files/card.old"));
    const QString path = throughLink ? folder.filePath(QStringLiteral("link.txt")) : file;
    const QByteArray old("the old content\n");
    QVERIFY(FileWriter::write(file, old));
    QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(oldName).constData()), 0);
    if (throughLink)
        QVERIFY(QFile::link(file, path));

    const QByteArray data = pattern(30000);
    s_syncs.clear();
    s_watchedPath = QFile::encodeName(file);
    s_watchingSyncs = true;
    const bool written = FileWriter::write(path, data);
    s_watchingSyncs = false;
    QVERIFY(written);
    QCOMPARE(contents(path), data);
    QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
    // A new file renamed into place: the old one was never opened for writing.
    QCOMPARE(contents(oldName), old);
    QVERIFY(inode(file) != inode(oldName));
    QCOMPARE(QDir(folder.filePath(QStringLiteral("files"))).entryList(QDir::Files | QDir::Hidden),
        (QStringList {QStringLiteral("card.old"), QStringLiteral("card.txt")}));

    // The new file synced before the rename, the file's folder after it.
    const ino_t renamed = inode(file);
    const ino_t filesFolder = inode(folder.filePath(QStringLiteral("files")));
    const auto fileSynced = std::find_if(s_syncs.begin(), s_syncs.end(),
        [&](const Sync& sync) { return !sync.folder && sync.synced == renamed; });
    QVERIFY(fileSynced != s_syncs.end());
    QVERIFY(fileSynced->named != renamed);
    const auto folderSynced = std::find_if(fileSynced, s_syncs.end(),
        [&](const Sync& sync) { return sync.folder && sync.synced == filesFolder && sync.named == renamed; });
    QVERIFY2(folderSynced != s_syncs.end(), "the folder was not synced after the rename");
}

ARPELIO_TEST_MAIN(TestFileWriter)
#include "tst_FileWriter.moc"
