/*
 * Exercises the AudioListPlayer singleton through its slots and list setters, reading the outcome
 * from signal spies, the list's index accessors and the file the shared AudioPlayer holds.
 * initTestCase writes the tone files once and selects a sink that needs no sound device. init
 * stops the player and waits before each test so that a medium ending late cannot reach the next
 * one. Since the list player is a singleton, each test starts its own list with setList or
 * setFolder.
 */
#include "TestMain.h"

#include "QMMultiMedia/AudioListPlayer.h"
#include "QMMultiMedia/AudioPlayer.h"
#include "SoundFiles.h"

#include <QDir>
#include <QSignalSpy>

using QMMultiMedia::AudioListPlayer;
using QMMultiMedia::AudioPlayer;

// The list player on three short generated tones and a sink that swallows
// sound at once. Steps that must not race a medium's end are taken without
// running the event loop in between.
class TestAudioListPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void emptyList();
    void setListPlaysFirst();
    void playsToTheEnd();
    void nextAndPrevious();
    void pickFromList_data();
    void pickFromList();
    void appendKeepsPlaying();
    void folder();

private:
    QList<QUrl> urls(const QList<int>& which) const;

    // Folder of the tones; m_paths holds their paths in index order, which urls() turns into file
    // URLs.
    QString m_dir;
    QStringList m_paths;
};

void TestAudioListPlayer::initTestCase()
{
    // Selects GStreamer's fakesink for audio, so playback needs no sound device.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    m_dir = ArpelioTest::TestEnvironment::current()->root() + QStringLiteral("/tones");
    QVERIFY(QDir().mkpath(m_dir));
    const double frequencies[] = {330, 440, 550};
    for (int i = 0; i < 3; ++i) {
        m_paths << m_dir + QStringLiteral("/tone%1.wav").arg(i);
        // Failing to write any tone stops the test case before any test runs.
        QVERIFY(ArpelioSound::writeWav(m_paths.last(), ArpelioSound::sineTone(frequencies[i], 150, 0.4)));
    }
}

void TestAudioListPlayer::init()
{
    AudioPlayer::instance()->stop();
    // Ends of media still on their way belong to the test before.
    QTest::qWait(300);
}

QList<QUrl> TestAudioListPlayer::urls(const QList<int>& which) const
{
    QList<QUrl> result;
    // Indices may repeat, which the duplicate rows of pickFromList rely on.
    for (int i : which)
        result << QUrl::fromLocalFile(m_paths.at(i));
    return result;
}

void TestAudioListPlayer::emptyList()
{
    // Before any list: nothing to name, and no crash.
    AudioListPlayer* list = AudioListPlayer::instance();
    QVERIFY(list->list().isEmpty());
    // With no list, currentIndex is 0 while currentListIndex is -1, and orderAt gives -1 for any
    // index, negative ones included.
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(list->currentListIndex(), -1);
    QCOMPARE(list->orderAt(0), -1);
    QCOMPARE(list->orderAt(-1), -1);
    QVERIFY(list->currentUrl().isEmpty());
    QVERIFY(list->currentFileName().isEmpty());
    QVERIFY(list->currentCover().isNull());

    QSignalSpy finished(list, &AudioListPlayer::finished);
    QSignalSpy next(list, &AudioListPlayer::nextTriggered);
    // Every slot and both list setters on empty input must neither emit nor start playback.
    list->slotFinished();
    list->slotPlayNext();
    list->slotPlayPrevious();
    list->slotPlayFromList(QUrl::fromLocalFile(m_paths.first()));
    list->setList({});
    list->appendList({});
    QCOMPARE(finished.count(), 0);
    QCOMPARE(next.count(), 0);
    QVERIFY(list->list().isEmpty());
    QVERIFY(AudioPlayer::instance()->isStopped());
}

void TestAudioListPlayer::setListPlaysFirst()
{
    AudioListPlayer* list = AudioListPlayer::instance();
    QSignalSpy next(list, &AudioListPlayer::nextTriggered);
    list->setList(urls({0, 1, 2}));
    // setList starts the first entry at once and announces it as one nextTriggered.
    QCOMPARE(next.count(), 1);
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(list->currentListIndex(), 0);
    // The play order matches list order here: orderAt(2) is 2.
    QCOMPARE(list->orderAt(2), 2);
    QCOMPARE(AudioPlayer::instance()->fileName(), m_paths.at(0));
    QVERIFY(AudioListPlayer::isPlaying());
    QCOMPARE(list->currentFileName(), QStringLiteral("tone0.wav"));
    QCOMPARE(list->currentUrl(), QUrl::fromLocalFile(m_paths.at(0)));
    QVERIFY(!list->currentCover().isNull()); // the default picture
}

void TestAudioListPlayer::playsToTheEnd()
{
    AudioListPlayer* list = AudioListPlayer::instance();
    QSignalSpy next(list, &AudioListPlayer::nextTriggered);
    QSignalSpy finished(list, &AudioListPlayer::finished);
    list->setList(urls({0, 1, 2}));
    // Allows up to 20 seconds for all three tones to play through.
    QVERIFY(finished.wait(20000));
    // Three nextTriggered in all, one from setList and one per advance; after the end currentIndex
    // is back at 0 while the player still names the last file.
    QCOMPARE(next.count(), 3);
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(AudioPlayer::instance()->fileName(), m_paths.at(2));
    // The extra wait makes sure no further finished or next signal comes after the end.
    QTest::qWait(500);
    QVERIFY(!AudioListPlayer::isPlaying());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(next.count(), 3);
}

void TestAudioListPlayer::nextAndPrevious()
{
    AudioListPlayer* list = AudioListPlayer::instance();
    list->setList(urls({0, 1, 2}));
    // The spies start after setList, so its own nextTriggered is not counted.
    QSignalSpy next(list, &AudioListPlayer::nextTriggered);
    QSignalSpy previous(list, &AudioListPlayer::previousTriggered);

    list->slotPlayPrevious(); // at the first: nothing
    QCOMPARE(previous.count(), 0);
    list->slotPlayNext();
    list->slotPlayNext();
    QCOMPARE(list->currentIndex(), 2);
    QCOMPARE(AudioPlayer::instance()->fileName(), m_paths.at(2));
    list->slotPlayNext(); // at the last: nothing, no wrap-around
    QCOMPARE(list->currentIndex(), 2);
    QCOMPARE(next.count(), 2);
    list->slotPlayPrevious();
    QCOMPARE(list->currentIndex(), 1);
    QCOMPARE(previous.count(), 1);
    QCOMPARE(AudioPlayer::instance()->fileName(), m_paths.at(1));
    QVERIFY(AudioListPlayer::isPlaying());
}

void TestAudioListPlayer::pickFromList_data()
{
    QTest::addColumn<QList<int>>("files");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("pick");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("signal");
    // Columns: the list as tone indices, the steps forward before picking, the tone picked, the
    // expected index afterwards, and the signal the move emits. Moving forward emits next, moving
    // back emits previous.
    QTest::newRow("two ahead") << QList<int>{0, 1, 2} << 0 << 2 << 2 << "next";
    QTest::newRow("earlier") << QList<int>{0, 1, 2} << 2 << 0 << 0 << "previous";
    // Picking the entry already playing moves nowhere and emits nothing.
    QTest::newRow("the current one") << QList<int>{0, 1, 2} << 1 << 1 << 1 << "";
    // A URL not in the list leaves the position at 0 and emits nothing.
    QTest::newRow("not in the list") << QList<int>{0, 1} << 0 << 2 << 0 << "";
    // With duplicates, a pick looks forward from the current entry first: from index 0, tone 0
    // goes to index 2, the first later copy.
    QTest::newRow("duplicate: first later copy") << QList<int>{0, 1, 0, 0} << 0 << 0 << 2 << "next";
    // From index 3 there is no later copy of tone 1, so the nearest earlier copy, index 1, wins
    // over index 0.
    QTest::newRow("duplicate: nearest earlier copy") << QList<int>{1, 1, 2, 0} << 3 << 1 << 1 << "previous";
}

void TestAudioListPlayer::pickFromList()
{
    QFETCH(QList<int>, files);
    QFETCH(int, start);
    QFETCH(int, pick);
    QFETCH(int, index);
    QFETCH(QString, signal);
    AudioListPlayer* list = AudioListPlayer::instance();
    list->setList(urls(files));
    // The steps are taken without running the event loop, so no medium can end in between.
    for (int i = 0; i < start; ++i)
        list->slotPlayNext();
    QSignalSpy next(list, &AudioListPlayer::nextTriggered);
    QSignalSpy previous(list, &AudioListPlayer::previousTriggered);
    list->slotPlayFromList(QUrl::fromLocalFile(m_paths.at(pick)));
    QCOMPARE(list->currentIndex(), index);
    QCOMPARE(next.count(), signal == QLatin1String("next") ? 1 : 0);
    QCOMPARE(previous.count(), signal == QLatin1String("previous") ? 1 : 0);
    // The player must hold the file found at the expected index through the row's files.
    QCOMPARE(AudioPlayer::instance()->fileName(), m_paths.at(files.at(index)));
}

void TestAudioListPlayer::appendKeepsPlaying()
{
    AudioListPlayer* list = AudioListPlayer::instance();
    list->setList(urls({0}));
    QSignalSpy changed(list, &AudioListPlayer::listChanged);
    QSignalSpy next(list, &AudioListPlayer::nextTriggered);
    list->appendList(urls({1, 2}));
    // Appending emits one listChanged and no nextTriggered, and the current entry keeps playing.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(next.count(), 0);
    QCOMPARE(list->list().size(), 3);
    QCOMPARE(list->orderAt(2), 2);
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(AudioPlayer::instance()->fileName(), m_paths.at(0));
}

void TestAudioListPlayer::folder()
{
    AudioListPlayer* list = AudioListPlayer::instance();
    list->setFolder(QDir(m_dir), {QStringLiteral("*.wav")});
    // The list equals the three tones in index order.
    QCOMPARE(list->list(), urls({0, 1, 2}));
    const QList<QUrl> before = list->list();
    list->setFolder(QDir(m_dir), {QStringLiteral("*.flac")}); // nothing matches: nothing changes
    QCOMPARE(list->list(), before);
}

ARPELIO_TEST_MAIN(TestAudioListPlayer)

#include "tst_AudioListPlayer.moc"
