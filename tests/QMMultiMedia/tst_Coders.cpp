/*
 * Checks a recorder's default settings and stored file name, and runs LameCoder, whose static
 * setters for encoder, cover picture and input must be called before start() launches the encoder.
 * One test points the encoder at a shell script that writes its arguments, NUL-separated, to a
 * file, and compares them with the expected command line. Another test runs the real lame program
 * when it is installed, then decodes the result back. LameCoder keeps its settings in static state
 * and the tests change HOME, so cleanup() restores both after every test function.
 */
#include "TestMain.h"

#include "QMMultiMedia/_Coders/LameCoder.h"
#include "QMMultiMedia/_Coders/NativeAudioRecorder.h"
#include "SoundFiles.h"

#include <QDir>
#include <QImage>
#include <QProcess>

using QMMultiMedia::LameCoder;
using QMMultiMedia::NativeAudioRecorder;

namespace {

// Polls until the file exists and has stopped growing.
bool waitForFile(const QString& path, int timeoutMs)
{
    // The clock bounds the whole wait. Each round samples the size, and the wait ends only on two
    // equal, non-zero readings taken 200 ms apart.
    QElapsedTimer clock;
    clock.start();
    // -1 never equals a real size, so the first sighting of the file is never taken as stable.
    qint64 last = -1;
    while (clock.elapsed() < timeoutMs) {
        const QFileInfo info(path);
        if (info.exists() && info.size() > 0 && info.size() == last)
            return true;
        // If the file vanishes, the size goes back to -1, so the file must be seen stable anew
        // once it reappears.
        last = info.exists() ? info.size() : -1;
        QTest::qWait(200);
    }
    return false;
}

// Polls until no process has the file among its arguments: the detached
// encoder has ended, and its output is whole.
bool waitForEncoder(const QString& output, int timeoutMs)
{
    // /proc/<pid>/cmdline holds arguments separated by NUL bytes, so the path, in file-system
    // encoding, must match one whole argument and not a substring.
    const QByteArray wanted = QFile::encodeName(output);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        bool running = false;
        // Every entry under /proc is tried. Entries without a readable cmdline fail to open and
        // are passed over.
        const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& pid : pids) {
            QFile commandLine(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
            if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().split('\0').contains(wanted)) {
                running = true;
                break;
            }
        }
        // The first scan in which no process names the output ends the wait.
        if (!running)
            return true;
        QTest::qWait(100);
    }
    return false;
}

// An unopenable file gives an empty array, so a missing record fails the later comparison rather
// than this read.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCoders : public QObject
{
    Q_OBJECT

private slots:
    void recorderKeepsNameAndSettings();
    void encoderGetsPathsAsTheyAre_data();
    void encoderGetsPathsAsTheyAre();
    void realEncoding_data();
    void realEncoding();
    void cleanup();

private:
    // HOME as found before a test changed it. It stays empty for tests that never set it, and
    // cleanup then leaves HOME alone.
    QByteArray m_home;
};

// Runs after every test function and data row, so one row's encoder, cover or input cannot carry
// into the next.
void TestCoders::cleanup()
{
    if (!m_home.isEmpty())
        qputenv("HOME", m_home);
    LameCoder::setEncoder(QString());
    LameCoder::setCoverPicture(QString());
    LameCoder::setInput(QString());
}

void TestCoders::recorderKeepsNameAndSettings()
{
    NativeAudioRecorder recorder;
    QSignalSpy finished(&recorder, &NativeAudioRecorder::finished);
    QMMultiMedia::RecorderSettings settings = recorder.settings();
    QCOMPARE(settings.format, QStringLiteral("WAV"));
    QCOMPARE(settings.sampleRate, 44100);
    QCOMPARE(settings.channels, 2);
    QCOMPARE(settings.sampleSize, 16);
    QCOMPARE(settings.bitRate, 128000);
    QCOMPARE(settings.quality, 3);
    QVERIFY(recorder.fileName().isEmpty());

    // Starting with a name stores it. The later start without an argument, and the stop, keep that
    // name.
    recorder.slotStart(QStringLiteral("take one.wav"));
    QCOMPARE(recorder.fileName(), QStringLiteral("take one.wav"));
    recorder.slotStart();
    recorder.slotSuspend();
    recorder.slotResume();
    recorder.slotStop();
    QCOMPARE(recorder.fileName(), QStringLiteral("take one.wav"));
    QVERIFY(!recorder.isAvailable());
    QCOMPARE(recorder.recordedDuration(), qint64(0));

    settings.format = QStringLiteral("MP3");
    settings.quality = 1;
    recorder.setSettings(settings);
    QCOMPARE(recorder.settings().format, QStringLiteral("MP3"));
    QCOMPARE(recorder.settings().quality, 1);
    // Neither the start/stop sequence nor the settings change emitted finished.
    QCOMPARE(finished.count(), 0);
}

void TestCoders::encoderGetsPathsAsTheyAre_data()
{
    QTest::addColumn<QString>("input");
    // The row beginning with a slash is placed under the test home at run time. The others stay
    // relative.
    QTest::newRow("blank in the name") << QStringLiteral("/in put.wav");
    // Relative names that read like the encoder's options.
    QTest::newRow("named like an option") << QStringLiteral("--decode");
    QTest::newRow("named like a short option") << QStringLiteral("-b");
    QTest::newRow("named like standard input") << QStringLiteral("-");
}

// A stand-in encoder records its arguments; the home folder holds characters
// a shell would act on.
void TestCoders::encoderGetsPathsAsTheyAre()
{
    QFETCH(QString, input);
    const QString root = ArpelioTest::TestEnvironment::current()->root();
    // Quotes, both forms of command substitution and an ampersand. If any reached a shell, a file
    // named pwned would appear, and the last checks look for it.
    const QString home = root + QStringLiteral("/home of \"O'Neil\" $(touch pwned); `touch pwned` & x");
    QVERIFY(QDir().mkpath(home));
    const QString record = root + QStringLiteral("/arguments");
    QFile::remove(record);
    const QString script = root + QStringLiteral("/stand-in encoder");
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Each argument is printed followed by a NUL into a temporary file beside the script, then
    // renamed, so the record appears whole.
    file.write("#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" '" + record.toUtf8() + "'\n");
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));

    // Saved before HOME changes, so cleanup restores it even if a check below fails.
    m_home = qgetenv("HOME");
    qputenv("HOME", home.toUtf8());
    LameCoder::setEncoder(script);
    LameCoder::setCoverPicture(home + QStringLiteral("/cover;1.jpg"));
    // For example, "/in put.wav" becomes home + "/in put.wav", while "-b" stays as given.
    const QString inputPath = input.startsWith(QLatin1Char('/')) ? home + input : input;
    LameCoder::setInput(inputPath);
    LameCoder::start();
    QVERIFY(waitForFile(record, 30000));

    // The final NUL leaves an empty last piece, so the loop stops one short. Three arguments give
    // four pieces and three strings.
    const QList<QByteArray> arguments = readAll(record).split('\0');
    QStringList got;
    for (int i = 0; i + 1 < arguments.size(); ++i)
        got << QString::fromUtf8(arguments.at(i));
    // A relative name is made absolute, so that none reads as an option.
    QCOMPARE(got, (QStringList{"--ti", home + "/cover;1.jpg", "--cbr", "-b", "8",
                               QDir::current().absoluteFilePath(inputPath), home + "/ArpelioLite/test.mp3"}));
    QVERIFY(QDir(home + "/ArpelioLite").exists()); // the data directory is made
    // The working folder and root must both be free of the file that the home folder's commands
    // would create.
    QVERIFY(!QFile::exists(QDir::current().filePath("pwned")));
    QVERIFY(!QFile::exists(root + "/pwned"));
}

void TestCoders::realEncoding_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("plain name") << QStringLiteral("tone.wav");
    // In the working folder, named like the encoder's option to decode.
    QTest::newRow("named like an option") << QStringLiteral("--decode");
}

void TestCoders::realEncoding()
{
    QFETCH(QString, input);
    if (QStandardPaths::findExecutable(QStringLiteral("lame")).isEmpty())
        QSKIP("lame is not installed");
    const QString root = ArpelioTest::TestEnvironment::current()->root();
    const QString home = root + QStringLiteral("/real home");
    QVERIFY(QDir().mkpath(home));
    // Written under the row's own name inside the home, which becomes the working folder for
    // start().
    QVERIFY(ArpelioSound::writeWav(home + "/" + input, ArpelioSound::sineTone(440, 1000, 0.5)));
    const QString mp3 = home + "/ArpelioLite/test.mp3";
    // Removed first, so output left from an earlier row cannot pass the checks.
    QFile::remove(mp3);
    QImage cover(32, 32, QImage::Format_RGB32);
    cover.fill(Qt::darkCyan);
    QVERIFY(cover.save(home + "/cover.png"));

    m_home = qgetenv("HOME");
    qputenv("HOME", home.toUtf8());
    LameCoder::setCoverPicture(home + "/cover.png");
    LameCoder::setInput(input);
    const QString workingFolder = QDir::currentPath();
    // start() runs with the home as working folder, so the relative input such as "--decode" is
    // found there. The old folder comes back at once because everything after uses absolute paths.
    QVERIFY(QDir::setCurrent(home));
    LameCoder::start();
    QVERIFY(QDir::setCurrent(workingFolder));
    // Waits up to a minute for no process to name the MP3 among its arguments before the file is
    // read.
    QVERIFY(waitForEncoder(mp3, 60000));
    // The cover is embedded as a tag in front of the sound.
    QVERIFY(readAll(mp3).startsWith("ID3"));

    QProcess decoder;
    // Standard input comes from the null device, so the decoder cannot wait on the test's input.
    decoder.setStandardInputFile(QProcess::nullDevice());
    decoder.start(QStringLiteral("lame"), {"--silent", "--decode", mp3, home + "/back.wav"});
    QVERIFY(decoder.waitForFinished(20000));
    QCOMPARE(decoder.exitCode(), 0);
    // About a second of sound comes back.
    const qint64 size = QFileInfo(home + "/back.wav").size();
    // A failed or empty decode falls below 8000 bytes. The size is printed on failure.
    QVERIFY2(size > 8000, qPrintable(QString::number(size)));
}

ARPELIO_TEST_MAIN(TestCoders)

#include "tst_Coders.moc"
