#include "TestMain.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "MonitorRecorder.h"
#include "SoundFiles.h"
#include "SoundServer.h"
#include "ToneAnalysis.h"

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

private:
    // Waits for the first loud recorded sample at or after from.
    void waitForSound(qint64 from, qint64* onset);
    // Plays path through the pool and waits until its player is released;
    // from is the recording's index when play was called.
    void playThrough(const QString& path, qint64* from);

    MonitorRecorder m_recorder;
    QString m_wav440;
    QString m_mp3660;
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
    QVERIFY(writeWav(m_wav440, sineTone(440, kToneMs, 0.5)));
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
    QPointer<NativeAudioPlayer> player = started.at(0).at(1).value<NativeAudioPlayer*>();
    QTRY_VERIFY_WITH_TIMEOUT(!player, 10000);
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
    QPointer<NativeAudioPlayer> first = started.at(0).at(1).value<NativeAudioPlayer*>();
    QPointer<NativeAudioPlayer> second = started.at(1).at(1).value<NativeAudioPlayer*>();
    QTRY_VERIFY_WITH_TIMEOUT(!first && !second, 10000);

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

ARPELIO_TEST_MAIN(TestAudioOutput)
#include "tst_AudioOutput.moc"
