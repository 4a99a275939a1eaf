/*
 * Tests the App object: its settings keys and the file it stores them in, screen metrics, build
 * date parsing, bundle id, folder helpers and activation signals, and above all how the settings
 * file fares on full disks, with damaged values and with odd file types at its path. Tests that
 * need a fresh start run this same binary again as a child whose environment points its config
 * home at a temporary folder; childReport() is the child's side, printing REPORT lines that
 * runChild() parses into a ChildRun. SmallDisk gives a size-limited folder whose free space a test
 * sets page by page, and replaceFile() stamps a new modification time so the store rereads the
 * file. Tests on the shared App instance restore the file and keys they change.
 */
#include "ModalAnswerer.h"
#include "SmallDisk.h"
#include "TestMain.h"

#include "MTools/FileWriter.h"
#include "QMWidgets/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using QMWidgets::App;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one
// compare equal.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts a new file in place as another program would, with a time of its own,
// so that the store reads it anew on its next sync.
void replaceFile(const QString& path, const QByteArray& bytes)
{
    // The static counter gives each call a later time: the first sets 1000001 seconds past the
    // epoch, the second 1000002, so two replacements within one real second still differ. A
    // failing QVERIFY here returns from this helper only, not from the calling test.
    static int replaced = 0;
    QVERIFY(MTools::FileWriter::write(path, bytes));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000 + ++replaced), QFileDevice::FileModificationTime));
}

// Files in a folder besides the small disk's filler.
QStringList folderEntries(const QString& folder)
{
    // Hidden and system entries are listed too, so a leftover temporary dotfile beside the
    // settings would show up.
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.removeAll(QStringLiteral(".filler"));
    return entries;
}

// The result of one child run, filled by runChild from the child's exit and its REPORT lines;
// fields stay at their defaults when a line is missing.
struct ChildRun
{
    // False when the child did not end within the time limit and had to be killed.
    bool finished = false;
    // -1 whenever the child did not exit normally, such as after a crash or a kill.
    int exitCode = -1;
    QString good;
    QString exit;
    bool notice = false;
    QString noticeText;
    // Standard output and error merged, used as the failure message.
    QByteArray output;
};

struct ChildSetup
{
    // "Exit" is set to this just before the child ends, if given.
    QByteArray set;
    // The system's configuration folders, if given.
    QString configDirs;
    // The child cannot make the file in memory the settings are read from.
    bool withoutMemoryFiles = false;
};

// Starts its program with memfd_create refused (EPERM); the child ends with
// 77 where that filter cannot be set.
class MemoryFileRefusingProcess : public QProcess
{
public:
    // Off by default, so ordinary child runs are left unfiltered.
    bool refuseMemoryFiles = false;

protected:
    // Runs in the forked child just before exec, so the filter applies to the child program and
    // never to this test process.
    void setupChildProcess() override
    {
        if (!refuseMemoryFiles)
            return;
        // Loads the architecture first; on anything but x86-64 it jumps three ahead to the final
        // allow. On x86-64 it loads the call number: memfd_create returns EPERM to its caller,
        // every other call falls through to allow.
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 0, 3),
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_memfd_create, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        // The length counts filter entries, not bytes.
        sock_fprog program = { sizeof filter / sizeof filter[0], filter };
        // Without extra privilege the kernel accepts a seccomp filter only after no-new-privs is
        // set, so the order matters; if either step fails the child exits with 77, which the
        // parent tells apart from a test failure.
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
            ::_exit(77);
    }
};

// This test program started again on the settings folder configHome, running
// childReport(): it reports the settings "Good" and "Exit" and whether a
// notice was shown.
ChildRun runChild(const QString& configHome, const ChildSetup& setup = ChildSetup())
{
    MemoryFileRefusingProcess child;
    child.refuseMemoryFiles = setup.withoutMemoryFiles;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the child's settings at the given folder; the child flag makes the binary run
    // childReport instead of the tests.
    environment.insert(QStringLiteral("ARPELIO_TEST_CONFIG_HOME"), configHome);
    environment.insert(QStringLiteral("ARPELIO_TEST_CHILD"), QStringLiteral("1"));
    // Always present, empty when no value is given; the child then skips its write.
    environment.insert(QStringLiteral("ARPELIO_TEST_SET"), QString::fromLatin1(setup.set));
    // Only overridden when given, so other runs inherit the parent's system folders.
    if (!setup.configDirs.isEmpty())
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), setup.configDirs);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Starts this same test binary with no arguments.
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    ChildRun run;
    // A start that hangs is the fault looked for; this is its limit, not a pace.
    run.finished = child.waitForFinished(60000);
    // A hung child is killed and reaped so it cannot outlive the test.
    if (!run.finished) {
        child.kill();
        child.waitForFinished();
    }
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.output = child.readAll();
    // The prefix lengths 12 and 14 are those of "REPORT Good=" and "REPORT Notice="; a later line
    // of the same kind overrides an earlier one.
    const QList<QByteArray> lines = run.output.split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("REPORT Good="))
            run.good = QString::fromUtf8(line.mid(12));
        else if (line.startsWith("REPORT Exit="))
            run.exit = QString::fromUtf8(line.mid(12));
        else if (line.startsWith("REPORT Notice="))
            run.noticeText = QString::fromUtf8(line.mid(14));
        else if (line == "REPORT Noticed")
            run.notice = true;
    }
    return run;
}

} // namespace

class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void settingsKeyRule();
    void badStoredValues_data();
    void badStoredValues();
    void editionMarker();
    void firstRun();
    void screenMetrics_data();
    void screenMetrics();
    void compileDate_data();
    void compileDate();
    void bundleId_data();
    void bundleId();
    void copyFileIfMissing();
    void everyChangeReachesTheFile();
    void settingsOnFullDisk_data();
    void settingsOnFullDisk();
    void damagedValues_data();
    void damagedValues();
    void startsOnAnySettingsPath_data();
    void startsOnAnySettingsPath();
    void exitWriteOnFullDisk();
    void oddFilesStillSave_data();
    void oddFilesStillSave();
    void activationSignals();
    void directories();
};

// Writes the same key once through the usual rule and once with plain keys: the first lands in the
// application-name group, the second at the file's top level.
void TestApp::settingsKeyRule()
{
    App* app = App::instance();
    app->setValue(QStringLiteral("AutoReminder"), false);
    app->setPlainKeys(true);
    app->setValue(QStringLiteral("AutoReminder"), 7);
    app->setPlainKeys(false);
    // Syncing before reading makes both writes visible to the separate QSettings reader.
    app->settings()->sync();

    // The file sits under the generic config location, in an organisation folder, named after the
    // application.
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Tessaro/ArpelioLite.conf");
    QVERIFY2(QFile::exists(file), qPrintable(file));
    QSettings reader(file, QSettings::IniFormat);
    QCOMPARE(reader.value(QStringLiteral("ArpelioLite/AutoReminder")).toString(), QStringLiteral("false"));
    QCOMPARE(reader.value(QStringLiteral("AutoReminder")).toInt(), 7);
    // The default is true, so reading false shows the usual rule reads the grouped value, not the
    // top-level 7.
    QCOMPARE(app->value(QStringLiteral("AutoReminder"), true).toBool(), false);
    // A leading slash folds into the one after the application name.
    app->setValue(QStringLiteral("/SoundVolume"), 42);
    QCOMPARE(app->value(QStringLiteral("SoundVolume")).toInt(), 42);
}

void TestApp::badStoredValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<int>("expected");
    // Text and empty values fail toInt; the last row shows a stored number is still read.
    QTest::newRow("text as width") << "Width" << QVariant(QStringLiteral("abc")) << 620 << 620;
    QTest::newRow("empty width") << "Width" << QVariant(QString()) << 620 << 620;
    // Twenty nines exceed the int range, so the conversion reports failure instead of wrapping.
    QTest::newRow("huge count") << "AutoReminderCount" << QVariant(QStringLiteral("99999999999999999999")) << 0 << 0;
    QTest::newRow("plain number") << "Height" << QVariant(480) << 620 << 480;
}

void TestApp::badStoredValues()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, defaultValue);
    QFETCH(int, expected);
    App* app = App::instance();
    app->setValue(key, stored);
    bool ok = false;
    int value = app->value(key, defaultValue).toInt(&ok);
    // Each failed conversion falls back to the default, as the expected column assumes.
    if (!ok)
        value = defaultValue;
    QCOMPARE(value, expected);
}

void TestApp::editionMarker()
{
    ArpelioTest::setIndependent(false);
    QVERIFY(App::isStoreEdition());
    ArpelioTest::setIndependent(true);
    QVERIFY(!App::isStoreEdition());
    // Ends on false so later tests see the store edition again.
    ArpelioTest::setIndependent(false);
    QVERIFY(App::isStoreEdition());
}

void TestApp::firstRun()
{
    // The test home was empty when the application object was built.
    App* app = App::instance();
    QVERIFY(app->isFirstRun());
    QVERIFY(QFileInfo::exists(app->dataDir()));
    // The data folder sits directly under home, and this check also requires it to exist.
    QCOMPARE(app->dataDir(), QDir::homePath() + QStringLiteral("/ArpelioLite/"));
    // On a first run no save folder has been chosen, so it falls back to the user folder.
    QCOMPARE(app->saveDir(), app->userDir());
}

void TestApp::screenMetrics_data()
{
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<bool>("small");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("minSide");
    // Small means some side under 480: 480x479 and 479x800 are small, 480x480 is not. Landscape
    // needs width greater than height, so square sizes are portrait.
    QTest::newRow("480x479") << QSize(480, 479) << true << true << 479;
    QTest::newRow("480x480") << QSize(480, 480) << false << false << 480;
    QTest::newRow("479x800") << QSize(479, 800) << true << false << 479;
    QTest::newRow("1000x1000") << QSize(1000, 1000) << false << false << 1000;
    QTest::newRow("1280x800") << QSize(1280, 800) << false << true << 800;
}

void TestApp::screenMetrics()
{
    QFETCH(QSize, desktop);
    QFETCH(bool, small);
    QFETCH(bool, landscape);
    QFETCH(int, minSide);
    App* app = App::instance();
    app->setDesktopSizeOverride(desktop);
    QCOMPARE(app->isSmallScreen(), small);
    QCOMPARE(app->isLandscape(), landscape);
    QCOMPARE(app->isPortrait(), !landscape);
    QCOMPARE(app->minScreenSide(), minSide);
    // An empty size clears the override, so later tests see the real desktop.
    app->setDesktopSizeOverride(QSize());
}

void TestApp::compileDate_data()
{
    QTest::addColumn<QString>("compiler");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    // Compiler-style "Mmm dd yyyy" text, its day padded with a space, becomes M/d/yyyy without
    // leading zeros.
    QTest::newRow("padded day") << "Aug  4 2014" << "8/4/2014" << QDate(2014, 8, 4);
    QTest::newRow("december") << "Dec 25 2015" << "12/25/2015" << QDate(2015, 12, 25);
    QTest::newRow("january") << "Jan  1 2020" << "1/1/2020" << QDate(2020, 1, 1);
    // An unknown month passes through as text, giving Foo/99/x, which QDate then rejects as an
    // invalid date.
    QTest::newRow("garbage") << "Foo 99 x" << "Foo/99/x" << QDate();
}

void TestApp::compileDate()
{
    QFETCH(QString, compiler);
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(App::compileDateStringFrom(compiler), text);
    QCOMPARE(QDate::fromString(App::compileDateStringFrom(compiler), QStringLiteral("M/d/yyyy")), date);
    // This build's own date parses.
    QVERIFY(App::instance()->buildDate().isValid());
}

void TestApp::bundleId_data()
{
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QString>("expected");
    // The last label comes first, then the first one, then the application name; with three labels
    // the middle one is dropped, and a lone label is used twice.
    QTest::newRow("two labels") << "first.second" << "second.first.ArpelioLite";
    QTest::newRow("three labels") << "one.two.three" << "three.one.ArpelioLite";
    QTest::newRow("one label") << "solo" << "solo.solo.ArpelioLite";
}

void TestApp::bundleId()
{
    QFETCH(QString, domain);
    QFETCH(QString, expected);
    const QString previous = QCoreApplication::organizationDomain();
    QCoreApplication::setOrganizationDomain(domain);
    QCOMPARE(App::instance()->bundleId(), expected);
    // Restores the domain for the tests that follow.
    QCoreApplication::setOrganizationDomain(previous);
}

void TestApp::copyFileIfMissing()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.txt"));
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("new");
    }
    const QString folder = dir.filePath(QStringLiteral("sub/folder"));
    // The folder does not exist yet and is created; an empty target name keeps the source's file
    // name.
    QVERIFY(App::copyFileIfMissing(source, folder, QString()));
    QFile copied(folder + QStringLiteral("/source.txt"));
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), QByteArray("new"));

    // An existing target is left alone.
    {
        QFile target(folder + QStringLiteral("/kept.txt"));
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("old");
    }
    // An existing target counts as success even though nothing is copied.
    QVERIFY(App::copyFileIfMissing(source, folder, QStringLiteral("kept.txt")));
    QFile kept(folder + QStringLiteral("/kept.txt"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));

    // A missing source or an unwritable folder leaves no file behind.
    QVERIFY(!App::copyFileIfMissing(dir.filePath(QStringLiteral("none")), folder, QStringLiteral("x.txt")));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/x.txt")));
    // No folder can be made under /proc, so the copy fails there.
    QVERIFY(!App::copyFileIfMissing(source, QStringLiteral("/proc/none"), QStringLiteral("y.txt")));
}

void TestApp::everyChangeReachesTheFile()
{
    App* app = App::instance();
    const QString path = app->settings()->fileName();
    for (int change = 1; change <= 3; ++change) {
        app->setValue(QStringLiteral("Change"), change);
        // The store's own deferred write, nothing else.
        QCoreApplication::processEvents();
        // Each round reads the file right after one event pass; the newlines on both sides make
        // sure the whole line matches, not a longer number.
        const QByteArray bytes = fileBytes(path);
        QVERIFY2(bytes.contains("\nChange=" + QByteArray::number(change) + '\n'), bytes.constData());
    }
}

void TestApp::settingsOnFullDisk_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("file") << false;
    QTest::newRow("symbolic link") << true;
}

void TestApp::settingsOnFullDisk()
{
    QFETCH(bool, throughLink);
    App* app = App::instance();
    const QString path = app->settings()->fileName();
    // The folder is made so that the first sync can create the file.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(app->syncSettings());
    // Keys and bytes from before the sweep, for restoring and for the final check.
    const QStringList before = app->settings()->allKeys();
    const QByteArray original = fileBytes(path);
    {
        // The small disk holds the settings folder, or the folder a link in it names.
        QTemporaryDir elsewhere;
        // 256 KiB backs either the settings folder itself or, for the link row, another folder;
        // the test is skipped where no such disk can be made.
        ArpelioTest::SmallDisk disk(256 * 1024, throughLink ? elsewhere.path() : QFileInfo(path).absolutePath());
        if (!disk.isActive())
            QSKIP(qPrintable(disk.reason()));
        // Through a link, the real file lives on the small disk and the usual path becomes a
        // symbolic link to it.
        const QString file = throughLink ? disk.path() + QStringLiteral("/ArpelioLite.conf") : path;
        if (throughLink) {
            QFile::remove(path);
            QVERIFY(QFile::link(file, path));
        }
        // About 62 KiB of settings, as many stored favourites make.
        for (int i = 0; i < 62; ++i)
            app->setValue(QStringLiteral("Full/Item%1").arg(i), QString(1000, QLatin1Char('a' + i % 26)));
        // Free space is set in whole pages of the small disk.
        const qint64 page = ArpelioTest::SmallDisk::pageSize();
        // Free space swept a page at a time from none to past what a write
        // takes: below some amount every write fails, above it every one works.
        qint64 firstWritten = -1;
        // Twenty-five rounds, from no free space to 24 pages.
        for (qint64 free = 0; free <= 24 * page; free += page) {
            // Each round starts from a file written with room to spare, holding 60.
            app->setValue(QStringLiteral("Full/Count"), 60);
            QVERIFY(app->syncSettings());
            const QByteArray old = fileBytes(file);
            // Sixty-two values of 1000 characters give a file of between 62000 and 64000 bytes.
            QVERIFY2(old.size() > 62000 && old.size() < 64000, qPrintable(QString::number(old.size())));
            QVERIFY(disk.setFree(free));
            // The value changes from 60 to text "61" of the same length, so a successful write
            // keeps the file size and the check below can compare sizes.
            app->setValue(QStringLiteral("Full/Count"), QStringLiteral("61"));
            const bool written = app->syncSettings();
            if (written && firstWritten < 0)
                firstWritten = free;
            // Once a write succeeds at some free space, every larger amount must succeed too:
            // before the first success both sides are false, after it both must be true.
            QCOMPARE(written, firstWritten >= 0);
            if (written) {
                const QByteArray now = fileBytes(file);
                QVERIFY(now.contains("Count=61\n"));
                QCOMPARE(now.size(), old.size());
            } else {
                // A failed write leaves the old bytes in place, not a cut or empty file.
                QCOMPARE(fileBytes(file), old);
                // The value stays, also through the store's own deferred
                // write, and goes out with the first write that finds room.
                QCoreApplication::processEvents();
                // The event pass runs the deferred write on the still-full disk; the file must not
                // change.
                QCOMPARE(fileBytes(file), old);
                QCOMPARE(app->value(QStringLiteral("Full/Count")).toString(), QStringLiteral("61"));
                disk.release();
                QVERIFY(app->syncSettings());
                QVERIFY(fileBytes(file).contains("Count=61\n"));
            }
            QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
            // Only the settings file may remain in the folder holding the real file, with no
            // temporary copies, whether the write worked or not.
            QCOMPARE(folderEntries(QFileInfo(file).absolutePath()), QStringList{ QStringLiteral("ArpelioLite.conf") });
            QVERIFY(!QFile::exists(path + QStringLiteral(".kept")));
            disk.release();
        }
        // The new file and its temporary copies need not take much more than the new file.
        QVERIFY2(firstWritten >= 16 * page && firstWritten <= 20 * page, qPrintable(QString::number(firstWritten / page)));
        // The link is removed while the small disk still exists.
        if (throughLink)
            QVERIFY(QFile::remove(path));
    }
    // Back on the real disk: nothing of the sweep stays.
    if (throughLink && !original.isEmpty())
        replaceFile(path, original);
    // Rereads the file, restored if needed, before the sweep's group is removed and written back.
    app->settings()->sync();
    app->settings()->remove(QStringLiteral("ArpelioLite/Full"));
    QVERIFY(app->syncSettings());
    // The keys match those from before the sweep, so none of its values remain.
    QCOMPARE(app->settings()->allKeys(), before);
}

void TestApp::damagedValues_data()
{
    // Each a value the framework reads with a data stream, announcing 2^31
    // entries (\x7f\xff\xff\xff) in a few bytes.
    QTest::addColumn<QByteArray>("line");
    // Text list and value list rows differ only in the type number after the leading zeros; the
    // following rows nest the same oversized length inside a list and a map.
    QTest::newRow("text list") << QByteArray(R"x(Bad=@Variant(\0\0\0\v\x7f\xff\xff\xff))x");
    QTest::newRow("value list") << QByteArray(R"x(Bad=@Variant(\0\0\0\t\x7f\xff\xff\xff))x");
    QTest::newRow("in a value list") << QByteArray(R"x(Bad=@Variant(\0\0\0\t\0\0\0\x1\0\0\0\v\x7f\xff\xff\xff))x");
    QTest::newRow("in a map") << QByteArray(R"x(Bad=@Variant(\0\0\0\b\0\0\0\x1\0\0\0\0\0\0\0\v\x7f\xff\xff\xff))x");
    // Quoting, an escaped sign, a list item and a line continuation are other ways the framework
    // may still read the value.
    QTest::newRow("quoted") << QByteArray(R"x(Bad="@Variant(\0\0\0\v\x7f\xff\xff\xff)")x");
    QTest::newRow("escaped sign") << QByteArray(R"x(Bad=\x40Variant(\0\0\0\v\x7f\xff\xff\xff))x");
    QTest::newRow("item of a list") << QByteArray(R"x(Bad=a, @Variant(\0\0\0\v\x7f\xff\xff\xff))x");
    QTest::newRow("over two lines") << QByteArray("Bad=@Variant(\\0\\0\\0\\v\\\n\\x7f\\xff\\xff\\xff)");
    QTest::newRow("date and time") << QByteArray(R"x(Bad=@DateTime(\0\0\0\v\0\x7f\xff\xff\xff))x");
    // A type name the framework does not know, instead of a huge length.
    QTest::newRow("unknown type") << QByteArray(R"x(Bad=@Variant(\0\0\0\x7f\0\0\0\x6Thing\0\0\0\0\0))x");
}

void TestApp::damagedValues()
{
    QFETCH(QByteArray, line);
    App* app = App::instance();
    const QString path = app->settings()->fileName();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // The file is written once so its current bytes can be put back at the end.
    QVERIFY(app->syncSettings());
    const QByteArray before = fileBytes(path);

    // A sound value of the same kind, as the framework writes it, stays.
    // (A list of one item is written whole, in binary form.)
    const QVariant sound = QVariantList{ QVariantList{ QVariantList{ 2, QStringLiteral("three") },
                                                       QDateTime(QDate(2020, 2, 29), QTime(12, 30), Qt::UTC) } };
    // Written by a plain QSettings into a scratch file to get exactly the line the framework
    // itself produces for this value.
    QByteArray soundLine;
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("sound.conf"));
        {
            // The writer's destructor syncs, so the file is complete when its scope ends.
            QSettings writer(name, QSettings::IniFormat);
            writer.setValue(QStringLiteral("Sound"), sound);
        }
        const QList<QByteArray> lines = fileBytes(name).split('\n');
        for (const QByteArray& written : lines) {
            if (written.startsWith("Sound="))
                soundLine = written;
        }
        QVERIFY(soundLine.startsWith("Sound=@Variant("));
    }
    // The damaged line sits between sound ones, so the check shows only that line is lost; the new
    // time makes the store reread it.
    replaceFile(path, "[ArpelioLite]\nBefore=1\n" + line + "\nAfter=2\n" + soundLine + "\n");
    app->settings()->sync();

    QCOMPARE(app->value(QStringLiteral("Before")).toInt(), 1);
    // The damaged key is dropped while its neighbours, before and after, are still read.
    QVERIFY(!app->settings()->contains(QStringLiteral("ArpelioLite/Bad")));
    QCOMPARE(app->value(QStringLiteral("After")).toInt(), 2);
    QCOMPARE(app->value(QStringLiteral("Sound")), sound);
    // The next write leaves out the damaged line and nothing else.
    app->setValue(QStringLiteral("Next"), 3);
    // The checked write must succeed despite the damaged line having been in the file.
    QVERIFY(app->syncSettings());
    const QByteArray written = fileBytes(path);
    QVERIFY2(written.contains("Before=1\n") && written.contains("After=2\n") && written.contains("Next=3\n")
                 && written.contains(soundLine + '\n') && !written.contains("Bad"),
             written.constData());

    // Restored with a new time, the file is reread, and the key written during the test is gone.
    replaceFile(path, before);
    app->settings()->sync();
    QVERIFY(!app->settings()->contains(QStringLiteral("ArpelioLite/Next")));
}

void TestApp::startsOnAnySettingsPath_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("good");
    QTest::addColumn<bool>("notice");
    // Rows with a notice have a pipe, socket or device at the settings path itself, directly or
    // through a link; nothing is read from it and the notice must name the path.
    QTest::newRow("pipe") << "pipe" << "" << true;
    QTest::newRow("pipe through a link") << "pipe link" << "" << true;
    QTest::newRow("socket") << "socket" << "" << true;
    QTest::newRow("device through a link") << "device link" << "" << true;
    // A pipe at a fallback path is passed over without a notice, and the program's own file is
    // still read.
    QTest::newRow("pipe as the organisation's file") << "organisation pipe" << "mine" << false;
    QTest::newRow("pipe in a system folder") << "system pipe" << "mine" << false;
    QTest::newRow("file in a system folder") << "system file" << "system" << false;
    // A cut own file loses to its kept copy; a whole one wins over it. Either way the kept copy is
    // gone afterwards.
    QTest::newRow("cut file beside a kept copy") << "cut" << "old" << false;
    QTest::newRow("kept copy alone") << "kept alone" << "old" << false;
    QTest::newRow("whole file beside a kept copy") << "whole" << "new" << false;
    // Damaged values in other keys do not stop Good from being read.
    QTest::newRow("damaged value") << "damaged" << "1" << false;
    // Nothing could be read, so nothing may be written over.
    QTest::newRow("file that cannot be read") << "unreadable" << "" << false;
}

void TestApp::startsOnAnySettingsPath()
{
    QFETCH(QString, kind);
    QFETCH(QString, good);
    QFETCH(bool, notice);
    QTemporaryDir config;
    const QString folder = config.filePath(QStringLiteral("Tessaro"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/ArpelioLite.conf");
    const QString kept = path + QStringLiteral(".kept");
    const QByteArray keptBytes("[ArpelioLite]\nGood=old\n");
    std::unique_ptr<ArpelioTest::SmallDisk> disk;
    // Only the link rows end in link; for them the node lies beside the folder and the settings
    // path will link to it.
    const bool throughLink = kind.endsWith(QLatin1String("link"));
    QString special = throughLink ? config.filePath(QStringLiteral("node")) : path;
    ChildSetup setup;
    if (kind.startsWith(QLatin1String("pipe"))) {
        // Opening a pipe for reading blocks until a writer appears, so a start that opened it
        // would hang until the child's time limit.
        QVERIFY(::mkfifo(QFile::encodeName(special).constData(), 0600) == 0);
    } else if (kind == QLatin1String("socket")) {
        // Binding creates the socket file; closing the descriptor leaves that file behind at the
        // path.
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(special);
        // The name must be shorter than sun_path so the zeroed address keeps its terminator.
        QVERIFY(name.size() < int(sizeof(address.sun_path)));
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QVERIFY(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0);
        ::close(listener);
    } else if (kind == QLatin1String("device link")) {
        // A null device made in a private small disk, which opens no device at all.
        disk.reset(new ArpelioTest::SmallDisk(64 * 1024));
        // Without a small disk the device row is skipped.
        if (!disk->isActive())
            QSKIP(qPrintable(disk->reason()));
        special = disk->path() + QStringLiteral("/null");
        // The node is made on the small disk, not on the test's own folder.
        QVERIFY(::mknod(QFile::encodeName(special).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0);
    } else if (kind == QLatin1String("organisation pipe")) {
        // The framework's fallback file, read beside the program's own.
        special = config.filePath(QStringLiteral("Tessaro.conf"));
        // The program's own file is regular and holds mine, which must still be read.
        QVERIFY(::mkfifo(QFile::encodeName(special).constData(), 0600) == 0);
        QVERIFY(MTools::FileWriter::write(path, "[ArpelioLite]\nGood=mine\n"));
    } else if (kind.startsWith(QLatin1String("system"))) {
        // The second of the system's folders the framework reads fallbacks from.
        const QString system = config.filePath(QStringLiteral("system2/Tessaro"));
        QVERIFY(QDir().mkpath(system));
        // Two system folders are given; the node or file goes only into the second.
        setup.configDirs = config.filePath(QStringLiteral("system1")) + QLatin1Char(':') + config.filePath(QStringLiteral("system2"));
        special = system + QStringLiteral("/ArpelioLite.conf");
        if (kind == QLatin1String("system pipe")) {
            QVERIFY(::mkfifo(QFile::encodeName(special).constData(), 0600) == 0);
            QVERIFY(MTools::FileWriter::write(path, "[ArpelioLite]\nGood=mine\n"));
        } else {
            QVERIFY(MTools::FileWriter::write(special, "[ArpelioLite]\nGood=system\n"));
        }
    } else if (kind == QLatin1String("cut")) {
        QVERIFY(MTools::FileWriter::write(path, "[ArpelioLite]\nGood=ne"));
        QVERIFY(MTools::FileWriter::write(kept, keptBytes));
    } else if (kind == QLatin1String("kept alone")) {
        QVERIFY(MTools::FileWriter::write(kept, keptBytes));
    } else if (kind == QLatin1String("whole")) {
        QVERIFY(MTools::FileWriter::write(path, "[ArpelioLite]\nGood=new\n"));
        QVERIFY(MTools::FileWriter::write(kept, keptBytes));
    } else if (kind == QLatin1String("unreadable")) {
        // The settings are read from a copy in memory, which the child cannot make.
        QVERIFY(MTools::FileWriter::write(path, "[ArpelioLite]\nGood=old\nItem=1\n"));
        // The child then cannot make its copy in memory, and it is told to write Exit=new, which
        // must not reach the file.
        setup.withoutMemoryFiles = true;
        setup.set = "new";
    } else if (kind == QLatin1String("damaged")) {
        // Two damaged values follow a sound Good=1.
        QVERIFY(MTools::FileWriter::write(path, "[ArpelioLite]\nGood=1\nLanguage=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n"
                                                "Width=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n"));
    }
    // Link rows make the settings path a symbolic link to the node.
    if (throughLink)
        QVERIFY(::symlink(QFile::encodeName(special).constData(), QFile::encodeName(path).constData()) == 0);
    // What is no regular file must stay as it is.
    const bool ownFileRegular = !notice;
    // Rows with a node anywhere record its inode and mode, to show afterwards it was not replaced.
    const bool node = notice || kind == QLatin1String("organisation pipe") || kind == QLatin1String("system pipe");
    struct stat before = {};
    // Only node rows call stat; for the others the check passes without it.
    QVERIFY(!node || ::stat(QFile::encodeName(special).constData(), &before) == 0);
    const QByteArray bytesBefore = ownFileRegular ? fileBytes(path) : QByteArray();

    const ChildRun run = runChild(config.path(), setup);
    // Exit 77 from the child means the filter could not be set: a plain skip locally, a failure
    // where CI is true.
    if (run.exitCode == 77 && setup.withoutMemoryFiles) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL("no system call filter for the child (CI=true: the test must run)");
        QSKIP("no system call filter for the child");
    }
    // A child that hit the time limit is reported as a hanging start.
    QVERIFY2(run.finished, "the start hangs");
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QCOMPARE(run.good, good);
    QCOMPARE(run.notice, notice);
    if (notice)
        QVERIFY2(run.noticeText.contains(QDir::toNativeSeparators(path)), qPrintable(run.noticeText));

    // Nothing at the path was replaced: the node, or the link to it, is as it was.
    if (node) {
        // The same inode and mode after the run show the node was left in place, not swapped for a
        // regular file.
        struct stat after = {};
        QVERIFY(::stat(QFile::encodeName(special).constData(), &after) == 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
    }
    QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
    // No row leaves a kept copy behind.
    QVERIFY(!QFile::exists(kept));
    // A cut file or a lone kept copy ends as the kept copy's bytes; other regular files stay byte
    // for byte.
    if (kind == QLatin1String("cut") || kind == QLatin1String("kept alone"))
        QCOMPARE(fileBytes(path), keptBytes);
    else if (ownFileRegular)
        QCOMPARE(fileBytes(path), bytesBefore);
}

void TestApp::exitWriteOnFullDisk()
{
    QTemporaryDir config;
    const QString folder = config.filePath(QStringLiteral("Tessaro"));
    QVERIFY(QDir().mkpath(folder));
    // The small disk backs the settings folder itself.
    ArpelioTest::SmallDisk disk(256 * 1024, folder);
    if (!disk.isActive())
        QSKIP(qPrintable(disk.reason()));
    const QString path = folder + QStringLiteral("/ArpelioLite.conf");
    // The old file holds Good=old and twenty 1000-byte items, Item0 to Item19, using letters a to
    // t.
    QByteArray old("[ArpelioLite]\nGood=old\n");
    for (int i = 0; i < 20; ++i)
        old += "Item" + QByteArray::number(i) + '=' + QByteArray(1000, char('a' + i)) + '\n';
    // The 8000-byte value the child sets as Exit just before it ends, so the write at exit needs
    // more room than the old file.
    const QByteArray value(8000, 'n');
    const qint64 page = ArpelioTest::SmallDisk::pageSize();
    // Free space swept from none to past what the exit's write takes: the
    // file holds the old settings or the new ones, whole.
    bool keptOld = false, wroteNew = false;
    // Seventeen rounds from no free space to 16 pages, each starting again from the old file.
    for (qint64 free = 0; free <= 16 * page; free += page) {
        // Room is released before the old file is put back, then the free space for this round is
        // set.
        disk.release();
        replaceFile(path, old);
        QVERIFY(disk.setFree(free));
        const ChildRun run = runChild(config.path(), { value });
        QVERIFY2(run.finished && run.exitCode == 0, run.output.constData());
        // Every run reads the old settings, whatever the free space.
        QCOMPARE(run.good, QStringLiteral("old"));
        const QByteArray now = fileBytes(path);
        // An unchanged file means the exit's write did not happen and the old settings were kept
        // whole.
        if (now == old) {
            keptOld = true;
        } else {
            // Otherwise the written bytes are copied to a scratch folder and read there with plain
            // QSettings.
            QTemporaryDir copy;
            const QString name = copy.filePath(QStringLiteral("written.conf"));
            QVERIFY(MTools::FileWriter::write(name, now));
            const QSettings written(name, QSettings::IniFormat);
            QCOMPARE(written.value(QStringLiteral("ArpelioLite/Exit")).toByteArray(), value);
            // Item19 uses letter 'a' + 19, which is 't'.
            QCOMPARE(written.value(QStringLiteral("ArpelioLite/Item19")).toByteArray(), QByteArray(1000, 't'));
            // Good, Exit and the twenty items give 22 keys, so nothing was lost or added.
            QCOMPARE(written.allKeys().size(), 22);
            wroteNew = true;
        }
        // Each round leaves only the settings file in the folder, with no temporary copies.
        QCOMPARE(folderEntries(folder), QStringList{ QStringLiteral("ArpelioLite.conf") });
    }
    // The sweep must show both outcomes, or its range missed the point where writes start to fit.
    QVERIFY(keptOld);
    QVERIFY(wroteNew);
}

void TestApp::oddFilesStillSave_data()
{
    // A line the framework reads under a key with an empty part, which no
    // call asks for: it goes on under the key made normal.
    QTest::addColumn<QByteArray>("odd");
    QTest::addColumn<QString>("keptKey");
    QTest::addColumn<QVariant>("programValue");
    // Each row gives the odd line and the normal key its value is expected under; an empty key
    // means no particular key is checked.
    QTest::newRow("empty key") << QByteArray("=kept") << "ArpelioLite" << QVariant();
    QTest::newRow("doubled slash") << QByteArray("a//b=kept") << "ArpelioLite/a/b" << QVariant();
    QTest::newRow("slash at the end") << QByteArray("a/=kept") << "ArpelioLite/a" << QVariant();
    QTest::newRow("empty section") << QByteArray("[]\nX=kept") << "X" << QVariant();
    QTest::newRow("backslash and blank") << QByteArray("Key\\ =kept") << "ArpelioLite/Key" << QVariant();
    // 200 KiB of bytes from a fixed seed, so every run sees the same noise.
    QByteArray noise(200 * 1024, '\0');
    QRandomGenerator random(44);
    for (char& byte : noise)
        byte = char(random.bounded(256));
    QTest::newRow("random bytes") << noise << QString() << QVariant();
    // A type the file keeps in binary form.
    QTest::newRow("float set by the program") << QByteArray() << QString() << QVariant(1.5f);
}

void TestApp::oddFilesStillSave()
{
    QFETCH(QByteArray, odd);
    QFETCH(QString, keptKey);
    QFETCH(QVariant, programValue);
    const QByteArray usual("[ArpelioLite]\nBefore=1\nWidth=620\n");
    // The usual lines come first so that Before and Width can be checked after the odd part.
    const QByteArray file = usual + odd + '\n';

    // The running program: the deferred write and the checked one both save.
    App* app = App::instance();
    // The running program's own file is replaced with the odd one and reread before writing.
    const QString path = app->settings()->fileName();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(app->syncSettings());
    const QByteArray before = fileBytes(path);
    replaceFile(path, file);
    app->settings()->sync();
    QCOMPARE(app->value(QStringLiteral("Before")).toInt(), 1);
    if (programValue.isValid())
        app->setValue(QStringLiteral("Program"), programValue);
    app->setValue(QStringLiteral("Deferred"), 2);
    // One event pass runs the deferred write, which must produce a file the parser accepts.
    QCoreApplication::processEvents();
    QSettings::SettingsMap written;
    // parse must succeed on what was written, and that holds the deferred value.
    QVERIFY(QMWidgets::SettingsFile::parse(fileBytes(path), &written));
    QCOMPARE(written.value(QStringLiteral("ArpelioLite/Deferred")).toInt(), 2);
    app->setValue(QStringLiteral("Checked"), 3);
    QVERIFY(app->syncSettings());
    // What the next start reads.
    QVERIFY(QMWidgets::SettingsFile::parse(fileBytes(path), &written));
    QCOMPARE(written.value(QStringLiteral("ArpelioLite/Before")).toInt(), 1);
    QCOMPARE(written.value(QStringLiteral("ArpelioLite/Width")).toInt(), 620);
    QCOMPARE(written.value(QStringLiteral("ArpelioLite/Checked")).toInt(), 3);
    // The odd line's value goes on under its normal key.
    if (!keptKey.isEmpty())
        QCOMPARE(written.value(keptKey).toString(), QStringLiteral("kept"));
    if (programValue.isValid())
        QCOMPARE(written.value(QStringLiteral("ArpelioLite/Program")), programValue);
    // Restores the shared file and rereads it.
    replaceFile(path, before);
    app->settings()->sync();

    // The program started on such a file saves at its end; the next start reads it.
    QTemporaryDir config;
    // A fresh config home holding the same odd file for a child run.
    QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("Tessaro"))));
    QVERIFY(MTools::FileWriter::write(config.filePath(QStringLiteral("Tessaro/ArpelioLite.conf")), file));
    // The first child sets Exit=saved at its end.
    const ChildRun first = runChild(config.path(), { "saved" });
    QVERIFY2(first.finished && first.exitCode == 0, first.output.constData());
    // The output must not report that the save did not reach the file.
    QVERIFY2(!first.output.contains("did not reach"), first.output.constData());
    const ChildRun second = runChild(config.path());
    QVERIFY2(second.finished && second.exitCode == 0, second.output.constData());
    // A second child reads back what the first one saved.
    QCOMPARE(second.exit, QStringLiteral("saved"));
}

// The side of a child started by the settings tests.
int childReport()
{
    // The child's App reads the settings under the config home set by the parent.
    App* app = App::instance();
    // A notice comes as soon as the event loop runs; answered here.
    ArpelioTest::ModalAnswerer answerer(QStringLiteral("Ok"), 10000);
    // Three event passes let a notice queued at start appear and be answered before the report.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    if (answerer.answered())
        std::printf("REPORT Noticed\nREPORT Notice=%s\n", qPrintable(answerer.seenText().simplified()));
    std::printf("REPORT Good=%s\nREPORT Exit=%s\n", qPrintable(app->value(QStringLiteral("Good")).toString()),
                qPrintable(app->value(QStringLiteral("Exit")).toString()));
    // Flushed so the parent has the report even if what follows at exit goes wrong.
    std::fflush(stdout);
    const QString set = qEnvironmentVariable("ARPELIO_TEST_SET");
    // Only set when the parent passed a value; an empty variable writes nothing.
    if (!set.isEmpty())
        app->setValue(QStringLiteral("Exit"), set);
    // Exit code 0 is what the parent expects from a run that worked.
    return 0;
}

void TestApp::activationSignals()
{
    App* app = App::instance();
    QSignalSpy activated(app, &App::applicationActivated);
    QSignalSpy deactivated(app, &App::applicationDeactivated);
    QEvent deactivate(QEvent::ApplicationDeactivate);
    // notify delivers the event directly, without the event loop.
    app->notify(app, &deactivate);
    QVERIFY(app->isDeactivated());
    QEvent activate(QEvent::ApplicationActivate);
    app->notify(app, &activate);
    QVERIFY(!app->isDeactivated());
    // One deactivate and one activate give exactly one signal of each kind.
    QCOMPARE(activated.count(), 1);
    QCOMPARE(deactivated.count(), 1);
}

void TestApp::directories()
{
    App* app = App::instance();
    // With true the documents folder is created, as the existence check requires.
    const QString docs = app->documentsDir(true);
    QVERIFY(docs.endsWith(QStringLiteral("/Tessaro/ArpelioLite/")));
    QVERIFY(QFileInfo::exists(docs));
    // A file path is cut back to its folder, so the save folder is /tmp/some.
    app->setSaveDir(QStringLiteral("/tmp/some/file.png"));
    QCOMPARE(app->saveDir(), QStringLiteral("/tmp/some"));
    // Both are relative paths ending in a slash, not absolute ones.
    QCOMPARE(app->resourcesDir(), QStringLiteral("Resources/"));
    QCOMPARE(app->resourcePrefix(), QStringLiteral("libs/cpp/REDerur/"));
}

ARPELIO_TEST_MAIN_WITH_CHILD(TestApp, childReport)
#include "tst_App.moc"
