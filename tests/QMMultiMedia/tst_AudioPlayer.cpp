/*
 * Tests the AudioPlayer singleton on a fakesink. The tests cover how a new player takes its volume
 * and mute state from the stored settings, what it writes back when told the program quits, and
 * how looped and single plays end. restartPlayer deletes the current instance and syncs the
 * settings, so the next instance() call builds a player from whatever the test has just stored.
 * The tests share the singleton and the application's settings store, so a test that does not
 * restart works on the player and state the previous test left.
 */
#include "TestMain.h"

#include "QMMultiMedia/AudioPlayer.h"
#include "SoundFiles.h"

#include <QSettings>
#include <QSignalSpy>

using QMMultiMedia::AudioPlayer;

namespace {

// The raw settings file holds these under the application name followed by the key, which is how
// muteSurvivesRestart reads them back with its own QSettings.
const QString volumeKey = QStringLiteral("/SoundVolume");
const QString muteKey = QStringLiteral("/SoundMute");

QMWidgets::App* app()
{
    return QMWidgets::App::instance();
}

// Ends the player as a quitting program does; the next use starts one afresh
// from the settings, as the next run of the program would.
void restartPlayer()
{
    delete AudioPlayer::instance();
    app()->settings()->sync();
}

} // namespace

class TestAudioPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startWithSettings_data();
    void startWithSettings();
    void muteSurvivesRestart();
    void loopRepeatsUntilStopped();
    void playOnceKeepsStopFlag();
    void quitStopsTheLoop();

private:
    ArpelioSound::SampleFiles m_files;
};

void TestAudioPlayer::initTestCase()
{
    // A sink that discards the sound, so playback runs and ends without any sound server.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    QString error;
    QVERIFY2(m_files.create(ArpelioTest::TestEnvironment::current()->root(), &error), qPrintable(error));
}

void TestAudioPlayer::startWithSettings_data()
{
    QTest::addColumn<QVariant>("storedVolume");
    QTest::addColumn<QVariant>("storedMute");
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("unmuted");
    // The volume column is what the new player reports; the unmuted column is what it reports
    // after unmuting. In "quit muted", a stored 0 with mute set reads as volume 0, and unmuting
    // brings back 50. In "fraction", 30.7 reads as the whole number 30. In "above range", 250 is
    // held at 100. In "not a number", "loud" falls back to 50, as on a first run.
    QTest::newRow("first run") << QVariant() << QVariant() << 50.0 << 50.0;
    QTest::newRow("quit muted") << QVariant(0.0) << QVariant(true) << 0.0 << 50.0;
    QTest::newRow("fraction") << QVariant(30.7) << QVariant(false) << 30.0 << 30.0;
    QTest::newRow("above range") << QVariant(250) << QVariant(false) << 100.0 << 100.0;
    QTest::newRow("not a number") << QVariant(QStringLiteral("loud")) << QVariant() << 50.0 << 50.0;
}

void TestAudioPlayer::startWithSettings()
{
    QFETCH(QVariant, storedVolume);
    QFETCH(QVariant, storedMute);
    QFETCH(double, volume);
    QFETCH(double, unmuted);
    // The restart comes first and the clearing after it, so only this row's values are stored when
    // instance() builds the new player below.
    restartPlayer();
    // Removing the application's whole group leaves both keys absent, so an invalid QVariant in a
    // row means the key is not there at all.
    app()->settings()->remove(QCoreApplication::applicationName());
    if (storedVolume.isValid())
        app()->setValue(volumeKey, storedVolume);
    if (storedMute.isValid())
        app()->setValue(muteKey, storedMute);
    AudioPlayer* player = AudioPlayer::instance();
    QCOMPARE(player->volume(), volume);
    // In these rows the player is muted exactly when the volume it reads is zero; the only zero
    // row is the one stored as muted.
    QCOMPARE(player->isMuted(), volume == 0);
    if (player->isMuted())
        player->setMuted(false);
    QCOMPARE(player->volume(), unmuted);
}

void TestAudioPlayer::muteSurvivesRestart()
{
    AudioPlayer* player = AudioPlayer::instance();
    player->setVolume(70);
    player->setMuted(true);
    // Quitting while muted must store mute as true and the volume as 0, not the 70 set before the
    // mute.
    player->slotSetAboutToQuit();
    QVERIFY(player->isStopped());
    // The sync is needed so the separate QSettings below reads the file, not this object's unsaved
    // values.
    app()->settings()->sync();
    // What reached the file, read by a settings object of its own.
    QSettings stored(app()->settings()->fileName(), app()->settings()->format());
    QCOMPARE(stored.value(QCoreApplication::applicationName() + muteKey).toBool(), true);
    QCOMPARE(stored.value(QCoreApplication::applicationName() + volumeKey).toDouble(), 0.0);

    restartPlayer();
    // A fresh instance built from that file comes back muted at 0.
    player = AudioPlayer::instance();
    QVERIFY(player->isMuted());
    QCOMPARE(player->volume(), 0.0);
}

void TestAudioPlayer::loopRepeatsUntilStopped()
{
    AudioPlayer* player = AudioPlayer::instance();
    QSignalSpy finished(player, &AudioPlayer::finished);
    player->play(m_files.wav, true);
    QCOMPARE(player->fileName(), m_files.wav);
    // Three ends, with a restart after each, show that the loop keeps going. The duration of at
    // least 290 ms is what makes the 1500 ms wait below long enough.
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() >= 3, 20000);
    QVERIFY(player->duration() >= 290);
    player->stop();
    QVERIFY(player->isStopped());
    // An end the media framework had already sent may still come in; no
    // restart follows it.
    QTest::qWait(300);
    const int ends = finished.count();
    // Longer than the sample takes: a live loop would have ended it again.
    QTest::qWait(1500);
    QCOMPARE(finished.count(), ends);
    QVERIFY(player->isStopped());
}

void TestAudioPlayer::playOnceKeepsStopFlag()
{
    AudioPlayer* player = AudioPlayer::instance();
    player->stop();
    QSignalSpy finished(player, &AudioPlayer::finished);
    player->play(m_files.mp3, false);
    QVERIFY(player->isPlaying());
    // Only a single end may come. The extra second of waiting would catch a restart that ends
    // again.
    QVERIFY(finished.wait(10000));
    QTest::qWait(1000);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!player->isPlaying());
    // The flag stays set: a repeat asked for now does nothing.
    player->loopedPlay();
    QVERIFY(player->isStopped());
    // Duration less position, whatever both are.
    QCOMPARE(player->remaining(), player->duration() - player->position());
}

void TestAudioPlayer::quitStopsTheLoop()
{
    AudioPlayer* player = AudioPlayer::instance();
    QSignalSpy finished(player, &AudioPlayer::finished);
    // A volume of 35.5 is stored as 35 on quit, as the last check shows.
    player->setVolume(35.5);
    player->play(m_files.wav, true);
    QVERIFY(finished.wait(10000));
    // The quit comes after the loop's first end, while it would otherwise restart.
    player->slotSetAboutToQuit();
    QVERIFY(player->isStopped());
    const int ends = finished.count();
    QTest::qWait(1500);
    QCOMPARE(finished.count(), ends);
    QCOMPARE(app()->value(volumeKey).toDouble(), 35.0);
    QCOMPARE(app()->value(muteKey).toBool(), false);
}

ARPELIO_TEST_MAIN(TestAudioPlayer)

#include "tst_AudioPlayer.moc"
