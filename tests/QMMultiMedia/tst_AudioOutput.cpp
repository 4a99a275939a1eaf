#include "TestMain.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "MonitorRecorder.h"
#include "SoundFiles.h"
#include "SoundServer.h"
#include "ToneAnalysis.h"

#include "QMMultiMedia/AudioPlayersPool.h"

#include <QDir>
#include <QPointer>
#include <QSignalSpy>

using QMMultiMedia::AudioPoolPlayer;
using QMMultiMedia::NativeAudioPlayer;
using namespace ArpelioSound;

// Real sound: the pool plays through PulseAudio into the test server's null
// sink, and the sink's monitor is recorded and analysed.
class TestAudioOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void toneAtItsPitch_data();
    void toneAtItsPitch();
    void overlappingPlaysBothSound();
    void stopSilencesAtOnce();
    void soundsAtOnceAfterBurst();

private:
    static bool sounding(NativeAudioPlayer* player);
    // Waits for the first loud recorded sample at or after from.
    void waitForSound(qint64 from, qint64* onset);
    // Plays path through the pool and waits until its player is released;
    // from is the recording's index when play was called.
    void playThrough(const QString& path, qint64* from);

    MonitorRecorder m_recorder;
    QString m_wav440;
    QString m_mp3660;
    QString m_wav1000;
};

namespace {
constexpr int kToneMs = 800;
// Loud enough to be the tone, far above the silence of the keep-alive stream.
constexpr qint64 kLoud = 300;
constexpr qint64 kMs = kRate / 1000;
}

void TestAudioOutput::initTestCase()
{
    const QString problem = soundServerProblem();
    if (!problem.isEmpty()) {
        if (soundServerRequired())
            QFAIL(qPrintable(problem));
        QSKIP(qPrintable(problem));
    }
    // pulsesink, not the automatic choice: a missing server fails instead of
    // falling back to a silent sink.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "pulsesink");

    const QString dir = ArpelioTest::TestEnvironment::current()->root();
    m_wav440 = dir + QStringLiteral("/tone440.wav");
    m_mp3660 = dir + QStringLiteral("/tone660.mp3");
    const QString wav660 = dir + QStringLiteral("/tone660.wav");
    m_wav1000 = dir + QStringLiteral("/tone1000.wav");
    QVERIFY(writeWav(m_wav440, sineTone(440, kToneMs, 0.5)));
    QVERIFY(writeWav(m_wav1000, sineTone(1000, kToneMs, 0.5)));
    QVERIFY(writeWav(wav660, sineTone(660, kToneMs, 0.5)));
    QString error;
    QVERIFY2(encodeMp3(wav660, m_mp3660, &error), qPrintable(error));
    QVERIFY2(m_recorder.start(&error), qPrintable(error));
    AudioPoolPlayer::instance()->setVolume(50);
}

void TestAudioOutput::cleanupTestCase()
{
    m_recorder.stop();
}

bool TestAudioOutput::sounding(NativeAudioPlayer* player)
{
    return AudioPoolPlayer::instance()->pool()->players().contains(player);
}

void TestAudioOutput::waitForSound(qint64 from, qint64* onset)
{
    QTRY_VERIFY_WITH_TIMEOUT((*onset = firstLoudSample(m_recorder.samples(), from, kLoud)) >= 0, 5000);
}

void TestAudioOutput::playThrough(const QString& path, qint64* from)
{
    QSignalSpy started(AudioPoolPlayer::instance(), &AudioPoolPlayer::started);
    *from = m_recorder.indexAt(MonitorRecorder::now());
    AudioPoolPlayer::instance()->play(path);
    QCOMPARE(started.count(), 1);
    NativeAudioPlayer* player = started.at(0).at(1).value<NativeAudioPlayer*>();
    QTRY_VERIFY_WITH_TIMEOUT(!sounding(player), 10000);
}

void TestAudioOutput::toneAtItsPitch_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("frequency");
    QTest::newRow("wav") << "wav" << 440.0;
    QTest::newRow("mp3") << "mp3" << 660.0;
}

void TestAudioOutput::toneAtItsPitch()
{
    QFETCH(QString, kind);
    QFETCH(double, frequency);
    qint64 from = 0;
    qint64 onset = 0;
    playThrough(kind == QLatin1String("wav") ? m_wav440 : m_mp3660, &from);
    QVERIFY(!QTest::currentTestFailed());
    waitForSound(from, &onset);
    QVERIFY(!QTest::currentTestFailed());
    const std::vector<qint16> recorded = m_recorder.samples();
    const double heard = dominantFrequency(recorded, onset + 100 * kMs, 500 * kMs, 100, 2000);
    QVERIFY2(qAbs(heard - frequency) < frequency / 100, qPrintable(QStringLiteral("heard %1 Hz").arg(heard)));
    QVERIFY2(toneLevel(recorded, onset + 100 * kMs, 500 * kMs, frequency) > 0.05, "the tone is too quiet");

    // The whole sample sounded, not a cut piece of it.
    qint64 last = onset;
    for (qint64 i = onset; i < qint64(recorded.size()); ++i) {
        if (qAbs(recorded[size_t(i)]) >= kLoud)
            last = i;
    }
    const qint64 lengthMs = (last - onset) / kMs;
    QVERIFY2(lengthMs > kToneMs - 50 && lengthMs < kToneMs + 50, qPrintable(QStringLiteral("sounded %1 ms").arg(lengthMs)));
}

void TestAudioOutput::overlappingPlaysBothSound()
{
    AudioPoolPlayer* pool = AudioPoolPlayer::instance();
    QSignalSpy started(pool, &AudioPoolPlayer::started);
    const qint64 from = m_recorder.indexAt(MonitorRecorder::now());
    pool->play(m_wav440);
    qint64 firstOnset = 0;
    waitForSound(from, &firstOnset);
    QVERIFY(!QTest::currentTestFailed());
    // The second starts while the first still sounds.
    pool->play(m_mp3660);
    QCOMPARE(started.count(), 2);
    NativeAudioPlayer* first = started.at(0).at(1).value<NativeAudioPlayer*>();
    NativeAudioPlayer* second = started.at(1).at(1).value<NativeAudioPlayer*>();
    QVERIFY(first != second);
    QTRY_VERIFY_WITH_TIMEOUT(!sounding(first) && !sounding(second), 10000);

    const std::vector<qint16> recorded = m_recorder.samples();
    const std::vector<qint64> onsets = toneOnsets(recorded, from, qint64(recorded.size()) - from, {440, 660}, 12 * kMs);
    QVERIFY(onsets.at(0) >= 0 && onsets.at(1) >= 0);
    QVERIFY(onsets.at(1) > onsets.at(0));
    // Half a tone after the first started, both are there at full strength.
    const qint64 overlap = onsets.at(1) + 20 * kMs;
    const qint64 span = 200 * kMs;
    QVERIFY2(firstOnset + kToneMs * kMs > overlap + span, "the plays did not overlap");
    const double low = toneLevel(recorded, overlap, span, 440);
    const double high = toneLevel(recorded, overlap, span, 660);
    const double between = toneLevel(recorded, overlap, span, 550);
    QVERIFY2(low > 0.05 && high > 0.05 && between < 0.2 * qMin(low, high),
             qPrintable(QStringLiteral("440 Hz %1, 660 Hz %2, 550 Hz %3").arg(low).arg(high).arg(between)));
}

void TestAudioOutput::stopSilencesAtOnce()
{
    NativeAudioPlayer player;
    QSignalSpy finished(&player, &NativeAudioPlayer::finished);
    const qint64 from = m_recorder.indexAt(MonitorRecorder::now());
    player.play(m_wav440);
    qint64 onset = 0;
    waitForSound(from, &onset);
    QVERIFY(!QTest::currentTestFailed());
    player.stop();
    QVERIFY(player.isStopped());
    // Record past the end the tone would have had.
    QTRY_VERIFY_WITH_TIMEOUT(qint64(m_recorder.samples().size()) > onset + (kToneMs + 200) * kMs, 5000);
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 0);
    const std::vector<qint16> recorded = m_recorder.samples();
    const qint64 later = firstLoudSample(recorded, onset + (kToneMs / 2) * kMs, kLoud);
    QVERIFY2(later < 0, qPrintable(QStringLiteral("still sounding %1 ms after the start").arg((later - onset) / kMs)));
}

namespace {
int entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size();
}
}

// A burst of chords, far faster than they can ring out: the sound server
// must not run out of streams, so the next press sounds at once, while the
// burst's last chord still rings rather than after it, and what the burst
// took (threads, descriptors, players) is given back.
void TestAudioOutput::soundsAtOnceAfterBurst()
{
    AudioPoolPlayer* pool = AudioPoolPlayer::instance();
    constexpr int kStrings = 6;
    // Where a user is after one chord: its players have rung out.
    for (int string = 0; string < kStrings; ++string)
        pool->play(m_wav440);
    QTRY_VERIFY_WITH_TIMEOUT(pool->pool()->players().isEmpty(), 10000);
    const int threadsBefore = entries(QStringLiteral("/proc/self/task"));
    const int filesBefore = entries(QStringLiteral("/proc/self/fd"));

    constexpr int kChords = 50;
    for (int chord = 0; chord < kChords; ++chord) {
        for (int string = 0; string < kStrings; ++string)
            pool->play(string % 2 ? m_mp3660 : m_wav440);
        QVERIFY(pool->pool()->players().size() <= QMMultiMedia::AudioPlayersPool::MaximumVoices);
        QTest::qWait(5);
    }

    // A new note, at a pitch of its own, right after the burst.
    const qint64 from = m_recorder.indexAt(MonitorRecorder::now());
    pool->play(m_wav1000);
    // Heard: some 50 ms of the recording hold it clearly. The burst's tones
    // are whole bins away from it, and so is every sum and difference of
    // theirs (multiples of 220 Hz), which the clipping of their mix makes.
    constexpr qint64 kWindow = 50 * kMs;
    constexpr qint64 kStep = 20 * kMs;
    qint64 heardAt = -1;
    auto heard = [&]() {
        const std::vector<qint16> recorded = m_recorder.samples();
        for (qint64 at = from; at + kWindow <= qint64(recorded.size()); at += kStep) {
            if (toneLevel(recorded, at, kWindow, 1000) > 0.05) {
                heardAt = at;
                return true;
            }
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(heard(), 5000);
    // The burst's tones, on until they have rung out.
    QTRY_VERIFY_WITH_TIMEOUT(qint64(m_recorder.samples().size()) > heardAt + (kToneMs + 200) * kMs, 5000);
    const std::vector<qint16> recorded = m_recorder.samples();
    qint64 burstEnd = -1;
    for (qint64 at = from; at + kWindow <= qint64(recorded.size()); at += kStep) {
        if (toneLevel(recorded, at, kWindow, 440) > 0.05 || toneLevel(recorded, at, kWindow, 660) > 0.05)
            burstEnd = at + kWindow;
    }
    QVERIFY2(heardAt < burstEnd - kWindow,
             qPrintable(QStringLiteral("heard %1 ms after the press, the burst rang until %2 ms")
                            .arg((heardAt - from) / kMs)
                            .arg((burstEnd - from) / kMs)));

    QTRY_VERIFY_WITH_TIMEOUT(pool->pool()->players().isEmpty(), 20000);
    // Once the plays have paused, only a chord's players wait on.
    QTRY_VERIFY_WITH_TIMEOUT(pool->pool()->idlePlayers().size() <= QMMultiMedia::AudioPlayersPool::KeptIdle, 20000);
    // Released players take their threads and connections along shortly after.
    QTRY_VERIFY2_WITH_TIMEOUT(entries(QStringLiteral("/proc/self/task")) <= threadsBefore + 2
                                  && entries(QStringLiteral("/proc/self/fd")) <= filesBefore + 2,
                              qPrintable(QStringLiteral("threads %1 (before %2), descriptors %3 (before %4)")
                                             .arg(entries(QStringLiteral("/proc/self/task")))
                                             .arg(threadsBefore)
                                             .arg(entries(QStringLiteral("/proc/self/fd")))
                                             .arg(filesBefore)),
                              20000);
}

ARPELIO_TEST_MAIN(TestAudioOutput)
#include "tst_AudioOutput.moc"
