/*
 * Tests AudioPlayersPool on a fakesink. The tests check how each play gets a NativeAudioPlayer and
 * announces it through started, with the path as argument 0 and the player as argument 1. They
 * follow how players move from the playing list, players(), to the idle list, idlePlayers(), when
 * they end, or are deleted when they fail. They also check which volume a play takes, how a burst
 * is capped at MaximumVoices and trimmed back to KeptIdle by the IdleTrimTimer, and how a pool
 * built with a positive count keeps a fixed set of players and reuses stopped ones. Pools built
 * with -1 are the kind that release and reuse players. startedPlayers turns the spy's records into
 * QPointers, so the tests can see which players were deleted.
 */
#include "TestMain.h"

#include "QMMultiMedia/AudioPlayersPool.h"
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "SoundFiles.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>

using QMMultiMedia::AudioPlayersPool;
using QMMultiMedia::NativeAudioPlayer;

// The pool's logic on a sink that swallows sound at once (fakesink).
class TestAudioPlayersPool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chordSoundsTogether();
    void volumes_data();
    void volumes();
    void releasedWhenDone_data();
    void releasedWhenDone();
    void burstIsBounded();
    void foreignSenders();
    void limitedPool();
    void warmUp();

private:
    static QList<QPointer<NativeAudioPlayer>> startedPlayers(const QSignalSpy& started);

    ArpelioSound::SampleFiles m_files;
};

void TestAudioPlayersPool::initTestCase()
{
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    QString error;
    QVERIFY2(m_files.create(ArpelioTest::TestEnvironment::current()->root(), &error), qPrintable(error));
}

// A QPointer becomes null once its player is deleted. The tests check this after flushing deferred
// deletions.
QList<QPointer<NativeAudioPlayer>> TestAudioPlayersPool::startedPlayers(const QSignalSpy& started)
{
    QList<QPointer<NativeAudioPlayer>> players;
    for (const QList<QVariant>& call : started)
        players << call.at(1).value<NativeAudioPlayer*>();
    return players;
}

void TestAudioPlayersPool::chordSoundsTogether()
{
    AudioPlayersPool pool(-1);
    QSignalSpy started(&pool, &AudioPlayersPool::started);
    const QStringList paths{m_files.wav, m_files.mp3, m_files.wav, m_files.mp3, m_files.wav, m_files.mp3};
    for (const QString& path : paths)
        pool.play(path);

    // Each play emits started before it returns, once per path and in call order.
    QCOMPARE(started.count(), 6);
    const QList<QPointer<NativeAudioPlayer>> players = startedPlayers(started);
    QCOMPARE(pool.players().size(), 6);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(started.at(i).at(0).toString(), paths.at(i));
        // The playing list keeps the start order, so index i is the player of the i-th play.
        QCOMPARE(pool.players().at(i), players.at(i).data());
        QVERIFY(players.at(i)->isPlaying());
        // The players have no QObject parent, so Qt's parent rule does not tie their lifetime to
        // the pool.
        QVERIFY(!players.at(i)->parent());
    }
    // The paths repeat, but six plays still get six distinct players.
    QCOMPARE(QSet<NativeAudioPlayer*>(pool.players().begin(), pool.players().end()).size(), 6);

    // Ended, they wait for the next chord, which sounds on them.
    QTRY_VERIFY_WITH_TIMEOUT(pool.players().isEmpty(), 10000);
    // All six ended players are now idle, not deleted.
    QCOMPARE(pool.idlePlayers().size(), 6);
    for (const QPointer<NativeAudioPlayer>& player : players)
        QVERIFY(pool.idlePlayers().contains(player.data()));
    for (const QString& path : paths)
        pool.play(path);
    // The second chord takes all six idle players, so none are made and none stay idle.
    QCOMPARE(pool.players().size(), 6);
    QVERIFY(pool.idlePlayers().isEmpty());
    for (const QPointer<NativeAudioPlayer>& player : players)
        QVERIFY(pool.players().contains(player.data()));
    QTRY_VERIFY_WITH_TIMEOUT(pool.players().isEmpty(), 10000);
}

void TestAudioPlayersPool::volumes_data()
{
    // Each step is a pool volume to set, or "play".
    QTest::addColumn<QVariantList>("steps");
    // These are the expected volumes of the started players, in order. One entry is given per
    // "play" step.
    QTest::addColumn<QList<double>>("volumes");
    const QVariant play = QStringLiteral("play");
    // With no volume ever set, plays take the default of 1.
    QTest::newRow("never set") << QVariantList{play, play} << QList<double>{1, 1};
    QTest::newRow("page sets 50") << QVariantList{50, play} << QList<double>{50};
    // A new volume affects only later plays. The player started at 50 keeps 50 after the pool's
    // volume becomes 6.
    QTest::newRow("change leaves earlier players") << QVariantList{50, play, 6, play, play} << QList<double>{50, 6, 6};
    // Values outside 0 to 100 are held at the nearer end: 250 becomes 100 and -3 becomes 0.
    QTest::newRow("above range") << QVariantList{250, play} << QList<double>{100};
    QTest::newRow("below range") << QVariantList{-3, play} << QList<double>{0};
    // Zero is taken as given, not replaced by the default of 1.
    QTest::newRow("zero") << QVariantList{0, play, 100, play} << QList<double>{0, 100};
}

void TestAudioPlayersPool::volumes()
{
    QFETCH(QVariantList, steps);
    QFETCH(QList<double>, volumes);
    AudioPlayersPool pool(-1);
    QSignalSpy started(&pool, &AudioPlayersPool::started);
    for (const QVariant& step : steps) {
        if (step.type() == QVariant::String)
            pool.play(m_files.wav);
        else
            pool.setVolume(step.toInt());
    }
    const QList<QPointer<NativeAudioPlayer>> players = startedPlayers(started);
    QCOMPARE(players.size(), volumes.size());
    for (int i = 0; i < players.size(); ++i)
        QCOMPARE(players.at(i)->volume(), volumes.at(i));
    QTRY_VERIFY_WITH_TIMEOUT(pool.players().isEmpty(), 10000);
    // A player used again sounds at the volume of its new play.
    pool.setVolume(33);
    pool.play(m_files.wav);
    // The play goes to a player made earlier, so no new player is made.
    QVERIFY(players.contains(pool.players().first()));
    QCOMPARE(pool.players().first()->volume(), 33.0);
}

// Players that failed are released; those that ended wait to be used again.
void TestAudioPlayersPool::releasedWhenDone_data()
{
    QTest::addColumn<QStringList>("kinds");
    QTest::newRow("wav") << QStringList{"wav"};
    QTest::newRow("mp3") << QStringList{"mp3"};
    QTest::newRow("missing file") << QStringList{"missing"};
    QTest::newRow("directory") << QStringList{"folder"};
    QTest::newRow("not audio") << QStringList{"garbage"};
    QTest::newRow("empty file") << QStringList{"empty"};
    QTest::newRow("good and bad together") << QStringList{"wav", "missing", "garbage", "mp3", "folder", "empty"};
}

void TestAudioPlayersPool::releasedWhenDone()
{
    QFETCH(QStringList, kinds);
    const QHash<QString, QString> files{{QStringLiteral("wav"), m_files.wav},         {QStringLiteral("mp3"), m_files.mp3},
                                        {QStringLiteral("missing"), m_files.missing}, {QStringLiteral("folder"), m_files.folder},
                                        {QStringLiteral("garbage"), m_files.garbage}, {QStringLiteral("empty"), m_files.empty}};
    AudioPlayersPool pool(-1);
    QSignalSpy started(&pool, &AudioPlayersPool::started);
    for (const QString& kind : kinds)
        pool.play(files.value(kind));
    const QList<QPointer<NativeAudioPlayer>> players = startedPlayers(started);
    QCOMPARE(players.size(), kinds.size());
    QTRY_VERIFY_WITH_TIMEOUT(pool.players().isEmpty(), 10000);
    // Failed players are deleted through deferred deletion. Flushing it here makes their QPointers
    // null before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int i = 0; i < kinds.size(); ++i) {
        // Only wav and mp3 plays end normally and become idle. Every other kind fails, leaves the
        // idle list and is deleted.
        const bool good = kinds.at(i) == QLatin1String("wav") || kinds.at(i) == QLatin1String("mp3");
        QCOMPARE(pool.idlePlayers().contains(players.at(i).data()), good);
        QCOMPARE(players.at(i).isNull(), !good);
    }
}

// Far more plays than can ring at once: the oldest give way, the newest
// always sound, and what is left afterwards is one chord's players.
void TestAudioPlayersPool::burstIsBounded()
{
    AudioPlayersPool pool(-1);
    QSignalSpy started(&pool, &AudioPlayersPool::started);
    QList<QPointer<NativeAudioPlayer>> made;
    // The test runs 200 chords of six plays, 1200 in all, as the count after the loop confirms.
    for (int chord = 0; chord < 200; ++chord) {
        for (int string = 0; string < 6; ++string)
            pool.play(string % 2 ? m_files.mp3 : m_files.wav);
        // The oldest players give way, so the playing list never grows past MaximumVoices.
        QVERIFY(pool.players().size() <= AudioPlayersPool::MaximumVoices);
        // The chord just asked for sounds, all of it.
        for (int i = started.size() - 6; i < started.size(); ++i) {
            auto* player = started.at(i).at(1).value<NativeAudioPlayer*>();
            QVERIFY(pool.players().contains(player));
            QVERIFY(player->isPlaying());
            if (!made.contains(player))
                made.append(player);
        }
        // Players still alive, playing or idle, stay within MaximumVoices plus KeptIdle, even
        // though far more are handed out.
        const int alive = int(std::count_if(made.begin(), made.end(), [](const auto& p) { return !p.isNull(); }));
        QVERIFY(alive <= AudioPlayersPool::MaximumVoices + AudioPlayersPool::KeptIdle);
        // Events are run on chords 0, 20, …, 180, so ended and released players are handled during
        // the burst.
        if (chord % 20 == 0)
            QCoreApplication::processEvents();
    }
    QCOMPARE(started.size(), 1200);
    QTRY_VERIFY_WITH_TIMEOUT(pool.players().isEmpty(), 10000);
    // Once the plays have paused, only a chord's players wait on.
    auto* trim = pool.findChild<QTimer*>(QStringLiteral("IdleTrimTimer"));
    QVERIFY(trim && trim->isActive());
    QCOMPARE(trim->interval(), AudioPlayersPool::IdleTrimMs);
    // Emitting the timer's timeout signal directly runs the trim now, instead of waiting
    // IdleTrimMs.
    QVERIFY(QMetaObject::invokeMethod(trim, "timeout"));
    QCOMPARE(pool.idlePlayers().size(), AudioPlayersPool::KeptIdle);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int alive = int(std::count_if(made.begin(), made.end(), [](const auto& p) { return !p.isNull(); }));
    // The trimmed players are deleted, so exactly KeptIdle of all the players made survive.
    QCOMPARE(alive, AudioPlayersPool::KeptIdle);
}

void TestAudioPlayersPool::foreignSenders()
{
    // A limited pool keeps its players, so there is a list to leave alone.
    AudioPlayersPool pool(1);
    pool.play(m_files.wav);
    QCOMPARE(pool.players().size(), 1);
    QPointer<NativeAudioPlayer> own = pool.players().first();

    NativeAudioPlayer* foreign = new NativeAudioPlayer;
    QPointer<NativeAudioPlayer> guard = foreign;
    // The pool's slot receives finished from a player it did not make. That player must be neither
    // deleted nor added to the pool's lists.
    connect(foreign, &NativeAudioPlayer::finished, &pool, &AudioPlayersPool::slotPlayerFinished);
    QSignalSpy finished(foreign, &NativeAudioPlayer::finished);
    foreign->play(m_files.wav);
    QVERIFY(finished.wait(10000));

    QObject notAPlayer;
    // objectNameChanged is emitted as the name is set, so the slot runs right away with a sender
    // that is not a player at all.
    connect(&notAPlayer, &QObject::objectNameChanged, &pool, &AudioPlayersPool::slotPlayerFinished);
    notAPlayer.setObjectName(QStringLiteral("sender"));

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard);
    QVERIFY(own);
    // The pool's own player is untouched and is still its only entry.
    QCOMPARE(pool.players(), QList<NativeAudioPlayer*>{own.data()});
    delete foreign;
}

void TestAudioPlayersPool::limitedPool()
{
    // A pool limited to two players keeps them, and plays on one only when it is stopped.
    AudioPlayersPool pool(2);
    QSignalSpy started(&pool, &AudioPlayersPool::started);
    pool.setVolume(50);
    pool.play(m_files.wav);
    pool.play(m_files.wav);
    QCOMPARE(pool.players().size(), 2);
    NativeAudioPlayer* first = pool.players().at(0);
    NativeAudioPlayer* second = pool.players().at(1);
    QVERIFY(first != second);
    QVERIFY(first->isPlaying() && second->isPlaying());

    // Both playing: the sound is dropped.
    pool.setVolume(6);
    pool.play(m_files.mp3);
    // No started signal and no third player: the play is dropped.
    QCOMPARE(started.count(), 2);
    QCOMPARE(pool.players().size(), 2);

    // Only the first stopped: it is reused, at the volume it was made with.
    first->stop();
    pool.play(m_files.mp3);
    QCOMPARE(started.count(), 3);
    QCOMPARE(started.last().at(1).value<NativeAudioPlayer*>(), first);
    QVERIFY(first->isPlaying());
    // The reused player sounds at 50, the volume it was made with, not the pool's current 6.
    QCOMPARE(first->volume(), 50.0);

    // Both stopped: the later one in the list is reused.
    first->stop();
    second->stop();
    pool.play(m_files.wav);
    // With both players stopped, the later one in the list is chosen: second, not first.
    QCOMPARE(started.last().at(1).value<NativeAudioPlayer*>(), second);

    // Players of a limited pool stay when their sound ends.
    QSignalSpy finished(second, &NativeAudioPlayer::finished);
    QVERIFY(finished.wait(10000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After flushing deletions, the list still holds both players in their original order.
    QCOMPARE(pool.players(), (QList<NativeAudioPlayer*>{first, second}));
    qDeleteAll(pool.players());
}

// The warm-up plays silently, once per pool, unannounced, and is released;
// it leaves the volume of later plays alone.
void TestAudioPlayersPool::warmUp()
{
    AudioPlayersPool pool(-1);
    QSignalSpy started(&pool, &AudioPlayersPool::started);
    pool.setVolume(50);
    pool.warmUp(m_files.wav);
    QCOMPARE(pool.players().size(), 1);
    // The warm-up's player plays at volume 0, whatever the pool's volume is.
    QPointer<NativeAudioPlayer> silent = pool.players().first();
    QCOMPARE(silent->volume(), 0.0);
    QVERIFY(silent->isPlaying());
    pool.warmUp(m_files.wav);
    // A second warm-up makes no new player, and neither call emits started.
    QCOMPARE(pool.players().size(), 1);
    QCOMPARE(started.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(pool.players().isEmpty(), 10000);
    // Once it ends, the warmed player waits idle like any other ended player.
    QCOMPARE(pool.idlePlayers(), QList<NativeAudioPlayer*>{silent.data()});

    // The next play sounds on it, at the pool's volume.
    pool.play(m_files.wav);
    QCOMPARE(started.count(), 1);
    QCOMPARE(pool.players().first(), silent.data());
    // It now sounds at the pool's 50, not at the warm-up's 0.
    QCOMPARE(pool.players().first()->volume(), 50.0);
    QTRY_VERIFY_WITH_TIMEOUT(pool.players().isEmpty(), 10000);

    // A bad file warms nothing up and is released all the same.
    AudioPlayersPool other(-1);
    other.warmUp(m_files.missing);
    // A missing file still gets a player in the playing list. Its failure shows only later, when
    // it is removed and deleted.
    QPointer<NativeAudioPlayer> bad = other.players().first();
    QTRY_VERIFY_WITH_TIMEOUT(other.players().isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!bad, 10000);
    QVERIFY(other.idlePlayers().isEmpty());
}

ARPELIO_TEST_MAIN(TestAudioPlayersPool)
#include "tst_AudioPlayersPool.moc"
