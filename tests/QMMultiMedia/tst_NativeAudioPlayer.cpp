/*
 * Tests NativeAudioPlayer's volume, mute, duration and signal rules using sample files made once
 * per run. The audio sink is fakesink, so playback ends quickly. Each test builds its own player
 * and watches finished and failed with signal spies. playOneThrough plays a whole sample on a
 * second player, keeping the event loop running long enough for any late signal from the player
 * under test to arrive. Counts checked after it therefore show that no extra signal came.
 */
#include "TestMain.h"

#include "QMMultiMedia/NativeAudioPlayer.h"
#include "SoundFiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QThread>

#include <cmath>
#include <limits>

using QMMultiMedia::NativeAudioPlayer;

// The player's logic on a sink that swallows sound at once (fakesink), so a
// sample ends within milliseconds.
class TestNativeAudioPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshPlayer();
    void volume_data();
    void volume();
    void mute_data();
    void mute();
    void playKeepsStoredFile();
    void relativePathFromWorkingDirectory();
    void duration_data();
    void duration();
    void finishedOncePerEnd();
    void stopSendsNothing_data();
    void stopSendsNothing();
    void failure_data();
    void failure();

private:
    // Plays a good sample on a player of its own to the end: afterwards the
    // event loop has run as long as a whole sample takes.
    void playOneThrough();

    ArpelioSound::SampleFiles m_files;
};

void TestNativeAudioPlayer::initTestCase()
{
    // Set before the first player exists, so every player in the run uses this sink.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    QString error;
    // Makes the wav, mp3, missing, folder, garbage and empty sample paths under the test root. The
    // error text is shown if that fails.
    QVERIFY2(m_files.create(ArpelioTest::TestEnvironment::current()->root(), &error), qPrintable(error));
}

void TestNativeAudioPlayer::playOneThrough()
{
    // A separate player, so the one under test receives no new request while time passes.
    NativeAudioPlayer reference;
    QSignalSpy finished(&reference, &NativeAudioPlayer::finished);
    reference.play(m_files.wav);
    QVERIFY(finished.wait(10000));
}

void TestNativeAudioPlayer::freshPlayer()
{
    NativeAudioPlayer player;
    // A fresh player starts at volume 50. A duration of -1 means unknown.
    QCOMPARE(player.volume(), 50.0);
    QCOMPARE(player.duration(), qint64(-1));
    QCOMPARE(player.fileName(), QString());
    QVERIFY(player.isStopped());
    QVERIFY(!player.isMuted());
}

void TestNativeAudioPlayer::volume_data()
{
    QTest::addColumn<double>("requested");
    QTest::addColumn<double>("expected");
    // Volume is clamped to 0..100 and fractions are cut toward zero: 49.9 gives 49, and 0.5 and
    // -0.5 give 0. Infinities clamp to the nearer end, and NaN gives 0.
    QTest::newRow("above range") << 150.0 << 100.0;
    QTest::newRow("top") << 100.0 << 100.0;
    QTest::newRow("fraction truncated") << 49.9 << 49.0;
    QTest::newRow("below one") << 0.5 << 0.0;
    QTest::newRow("negative") << -20.0 << 0.0;
    QTest::newRow("negative fraction") << -0.5 << 0.0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 100.0;
    QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity() << 0.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0;
}

void TestNativeAudioPlayer::volume()
{
    QFETCH(double, requested);
    QFETCH(double, expected);
    NativeAudioPlayer player;
    player.setVolume(requested);
    QCOMPARE(player.volume(), expected);
    // Volume 0 counts as muted.
    QCOMPARE(player.isMuted(), expected == 0.0);
}

void TestNativeAudioPlayer::mute_data()
{
    QTest::addColumn<double>("before");
    QTest::addColumn<int>("mutes");
    QTest::addColumn<double>("restored");
    // Repeated mutes still restore the volume from before the first one, e.g. 35 muted three times
    // comes back as 35.
    QTest::newRow("once") << 70.0 << 1 << 70.0;
    QTest::newRow("twice") << 70.0 << 2 << 70.0;
    QTest::newRow("three times") << 35.0 << 3 << 35.0;
    // When the volume was already 0, unmuting gives 50, the fresh player's default, rather than 0.
    QTest::newRow("muted by volume 0 first") << 0.0 << 1 << 50.0;
}

void TestNativeAudioPlayer::mute()
{
    QFETCH(double, before);
    QFETCH(int, mutes);
    QFETCH(double, restored);
    NativeAudioPlayer player;
    player.setVolume(before);
    for (int i = 0; i < mutes; ++i) {
        player.setMuted(true);
        QCOMPARE(player.volume(), 0.0);
        QVERIFY(player.isMuted());
    }
    player.setMuted(false);
    QCOMPARE(player.volume(), restored);
    QCOMPARE(player.isMuted(), restored == 0.0);
}

void TestNativeAudioPlayer::playKeepsStoredFile()
{
    NativeAudioPlayer player;
    QSignalSpy finished(&player, &NativeAudioPlayer::finished);
    QSignalSpy failed(&player, &NativeAudioPlayer::failed);
    // setFile stores a name without playing. play(name) plays that name but leaves the stored one
    // unchanged.
    player.setFile(m_files.missing);
    QCOMPARE(player.fileName(), m_files.missing);
    player.play(m_files.wav);
    QVERIFY(finished.wait(10000));
    // The good file played, not the stored missing one.
    QCOMPARE(failed.count(), 0);
    QCOMPARE(player.fileName(), m_files.missing);
}

void TestNativeAudioPlayer::relativePathFromWorkingDirectory()
{
    // Relative to the current working folder, from which the player must resolve it.
    const QString relative = QDir::current().relativeFilePath(m_files.wav);
    QVERIFY(QDir::isRelativePath(relative));
    NativeAudioPlayer player;
    QSignalSpy finished(&player, &NativeAudioPlayer::finished);
    QSignalSpy failed(&player, &NativeAudioPlayer::failed);
    player.play(relative);
    QVERIFY(finished.wait(10000));
    QCOMPARE(failed.count(), 0);
}

void TestNativeAudioPlayer::duration_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("wav") << "wav";
    QTest::newRow("mp3") << "mp3";
}

void TestNativeAudioPlayer::duration()
{
    QFETCH(QString, kind);
    const QString file = kind == QLatin1String("wav") ? m_files.wav : m_files.mp3;
    NativeAudioPlayer player;
    QSignalSpy finished(&player, &NativeAudioPlayer::finished);
    player.play(file);
    // Just after play the length is still unknown, since the media player reports it later.
    QCOMPARE(player.duration(), qint64(-1));
    QVERIFY(finished.wait(10000));
    // 300 ms; an MP3 carries some encoder padding.
    QVERIFY2(player.duration() >= 290 && player.duration() <= 360, qPrintable(QString::number(player.duration())));

    // A new medium is unknown again until the media player tells.
    player.setFile(file);
    // setFile clears the known length, even for the same path.
    QCOMPARE(player.duration(), qint64(-1));
    player.play(file);
    QCOMPARE(player.duration(), qint64(-1));
    QVERIFY(finished.wait(10000));
    QVERIFY(player.duration() >= 290);
}

void TestNativeAudioPlayer::finishedOncePerEnd()
{
    NativeAudioPlayer player;
    QSignalSpy finished(&player, &NativeAudioPlayer::finished);
    QSignalSpy failed(&player, &NativeAudioPlayer::failed);
    player.play(m_files.wav);
    QVERIFY(finished.wait(10000));
    // Lets a whole sample's time pass, so a second finished from the first play would be counted.
    playOneThrough();
    QCOMPARE(finished.count(), 1);
    QVERIFY(player.isStopped());

    player.play(m_files.mp3);
    // Each end yields exactly one finished: the count reaches 2 and stays there across the next
    // wait.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
    playOneThrough();
    QCOMPARE(finished.count(), 2);
    QCOMPARE(failed.count(), 0);
}

void TestNativeAudioPlayer::stopSendsNothing_data()
{
    QTest::addColumn<int>("beforeStopMs");
    QTest::newRow("at once") << 0;
    // The sink swallows the sample meanwhile: its end is queued, not yet seen.
    QTest::newRow("after the end was queued") << 500;
}

void TestNativeAudioPlayer::stopSendsNothing()
{
    QFETCH(int, beforeStopMs);
    NativeAudioPlayer player;
    QSignalSpy finished(&player, &NativeAudioPlayer::finished);
    QSignalSpy failed(&player, &NativeAudioPlayer::failed);
    player.play(m_files.wav);
    QVERIFY(player.isPlaying());
    // Blocks the thread without running the event loop, so in the 500 ms row the sample's end is
    // already queued when stop runs.
    QThread::msleep(beforeStopMs);
    player.stop();
    QVERIFY(player.isStopped());
    playOneThrough();
    // Neither stop may let finished or failed through, including the end queued before it.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.count(), 0);
}

void TestNativeAudioPlayer::failure_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("directory") << "folder";
    QTest::newRow("not audio") << "garbage";
    QTest::newRow("empty file") << "empty";
}

void TestNativeAudioPlayer::failure()
{
    QFETCH(QString, kind);
    const QHash<QString, QString> files{{QStringLiteral("missing"), m_files.missing},
                                        {QStringLiteral("folder"), m_files.folder},
                                        {QStringLiteral("garbage"), m_files.garbage},
                                        {QStringLiteral("empty"), m_files.empty}};
    NativeAudioPlayer player;
    QSignalSpy finished(&player, &NativeAudioPlayer::finished);
    QSignalSpy failed(&player, &NativeAudioPlayer::failed);
    player.play(files.value(kind));
    // Exactly one failed per bad file, checked again after a whole sample's time.
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
    playOneThrough();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(finished.count(), 0);
    // A medium that failed leaves the length unknown.
    QCOMPARE(player.duration(), qint64(-1));

    // The same player plays a good file afterwards, and fails anew on a bad one.
    player.play(m_files.wav);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    // The good file finishes without adding a failure.
    QCOMPARE(failed.count(), 1);
    player.play(files.value(kind));
    // Playing the same bad file again emits failed a second time.
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 2, 10000);
}

ARPELIO_TEST_MAIN(TestNativeAudioPlayer)
#include "tst_NativeAudioPlayer.moc"
