/*
 * Tests AudioPoolPlayer, the process-wide object returned by instance(). Its plays land in the
 * AudioPlayersPool returned by pool(), and it emits started with the path and the player.
 * instance() returns the same object in every test, so the checks depend on the run order.
 * oneInstance must see the untouched default volume of 1, volumeOfTheMoment leaves the volume at
 * 6, and chordOfSix sets it to 50 before playing.
 */
#include "TestMain.h"

#include "QMMultiMedia/AudioPlayersPool.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "SoundFiles.h"

#include <QPointer>
#include <QSignalSpy>

using QMMultiMedia::AudioPoolPlayer;
using QMMultiMedia::NativeAudioPlayer;

// The process-wide facade, as pages use it, on a sink that swallows sound at
// once (fakesink). The order of the tests matters: the facade lives on.
class TestAudioPoolPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneInstance();
    void volumeOfTheMoment();
    void chordOfSix();

private:
    ArpelioSound::SampleFiles m_files;
};

void TestAudioPoolPlayer::initTestCase()
{
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    QString error;
    QVERIFY2(m_files.create(ArpelioTest::TestEnvironment::current()->root(), &error), qPrintable(error));
}

void TestAudioPoolPlayer::oneInstance()
{
    AudioPoolPlayer* player = AudioPoolPlayer::instance();
    QVERIFY(player);
    QCOMPARE(AudioPoolPlayer::instance(), player);
    // The object has no parent, so Qt's parent rule never deletes it along with another object.
    QVERIFY(!player->parent());
    QVERIFY(player->pool()->players().isEmpty());
    // The default of 1 holds only because no earlier test has set a volume.
    QCOMPARE(player->pool()->volume(), 1);
}

void TestAudioPoolPlayer::volumeOfTheMoment()
{
    AudioPoolPlayer* pool = AudioPoolPlayer::instance();
    QSignalSpy started(pool, &AudioPoolPlayer::started);
    pool->play(m_files.wav);
    pool->setVolume(50);
    pool->play(m_files.wav);
    pool->setVolume(6);
    pool->play(m_files.wav);

    QCOMPARE(started.count(), 3);
    QList<QPointer<NativeAudioPlayer>> players;
    for (const QList<QVariant>& call : started)
        players << call.at(1).value<NativeAudioPlayer*>();
    // Each play takes the volume current at its call: 1 before any set, then 50, then 6.
    QCOMPARE(players.at(0)->volume(), 1.0);
    QCOMPARE(players.at(1)->volume(), 50.0);
    QCOMPARE(players.at(2)->volume(), 6.0);
    QTRY_VERIFY_WITH_TIMEOUT(pool->pool()->players().isEmpty(), 10000);
}

void TestAudioPoolPlayer::chordOfSix()
{
    AudioPoolPlayer* pool = AudioPoolPlayer::instance();
    pool->setVolume(50);
    QSignalSpy started(pool, &AudioPoolPlayer::started);
    // One string's sample is missing: the other five still sound; its player is
    // released, theirs wait for the next chord.
    const QStringList strings{m_files.mp3, m_files.mp3, m_files.missing, m_files.wav, m_files.mp3, m_files.wav};
    for (const QString& path : strings)
        pool->play(path);

    // The missing file also emits started and gets a player. Its failure shows only after the play
    // starts.
    QCOMPARE(started.count(), 6);
    QCOMPARE(pool->pool()->players().size(), 6);
    QStringList paths;
    QList<QPointer<NativeAudioPlayer>> players;
    for (const QList<QVariant>& call : started) {
        paths << call.at(0).toString();
        players << call.at(1).value<NativeAudioPlayer*>();
        QCOMPARE(players.last()->volume(), 50.0);
    }
    QCOMPARE(paths, strings);
    QTRY_VERIFY_WITH_TIMEOUT(pool->pool()->players().isEmpty(), 10000);
    // Flushing deferred deletions makes the failed player's QPointer null before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int i = 0; i < strings.size(); ++i) {
        const bool missing = strings.at(i) == m_files.missing;
        QCOMPARE(players.at(i).isNull(), missing);
        // Every player except the missing file's one is idle and kept for the next chord.
        QCOMPARE(pool->pool()->idlePlayers().contains(players.at(i).data()), !missing);
    }
}

ARPELIO_TEST_MAIN(TestAudioPoolPlayer)
#include "tst_AudioPoolPlayer.moc"
