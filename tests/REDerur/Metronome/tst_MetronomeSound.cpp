/*
 * Tests the metronome's audio side: WAV bytes decoded to mono samples at the stream's rate,
 * loading from a file, and a live stream that mixes beats in its own thread while the test thread
 * sleeps. The `wav` helper builds files in memory, so each decoder case is a byte array with one
 * header field changed. `RecordedSound` keeps every sample the sound server pulls, behind a mutex
 * because the reads happen in the stream's thread while the test thread reads the record.
 * `tickStarts` then counts whole ticks in that record. The live test is skipped without an audio
 * output, unless the sound server is required, in which case it fails.
 */
#include "TestMain.h"

#include "REDerur/Metronome/MetronomeSchedule.h"
#include "REDerur/Metronome/MetronomeSound.h"
#include "SoundServer.h"

#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>

using REDerur::MetronomeSound;

namespace {

constexpr int kRate = 44100;

// Builds a 44-byte-header PCM WAV. The data is always the given 16-bit samples; only the header
// states `rate`, `channels` and `bits`, so headers with unsupported formats can be made over valid
// data.
QByteArray wav(const QVector<qint16>& samples, int rate = kRate, int channels = 1, int bits = 16)
{
    QByteArray data(reinterpret_cast<const char*>(samples.constData()), samples.size() * 2);
    QByteArray bytes("RIFF");
    // Little-endian, low byte first: 0x12345678 is written as 78 56 34 12.
    auto put32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) bytes.append(char((v >> (8 * i)) & 0xff)); };
    auto put16 = [&](quint16 v) { bytes.append(char(v & 0xff)); bytes.append(char(v >> 8)); };
    // The RIFF size counts what follows its own field: "WAVE" (4), the fmt chunk (8 + 16) and the
    // data header (8). So 36 plus the data, 44 for the four-sample ramp.
    put32(quint32(36 + data.size()));
    bytes.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(quint16(channels));
    put32(quint32(rate));
    put32(quint32(rate * channels * bits / 8));
    put16(quint16(channels * bits / 8));
    put16(quint16(bits));
    bytes.append("data");
    put32(quint32(data.size()));
    return bytes + data;
}

// The stream as the sound server takes it: every sample it read, in order.
class RecordedSound : public MetronomeSound
{
public:
    using MetronomeSound::MetronomeSound;

    QVector<qint16> samples() const
    {
        QMutexLocker lock(&m_mutex);
        return m_samples;
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // The base read fills `data` first; only the `size` bytes it reports are recorded, as
        // `size / 2` samples.
        const qint64 size = MetronomeSound::readData(data, maxSize);
        QMutexLocker lock(&m_mutex);
        const qint16* samples = reinterpret_cast<const qint16*>(data);
        for (qint64 i = 0; i < size / 2; ++i)
            m_samples.append(samples[i]);
        return size;
    }

private:
    // Mutable so the const `samples()` can lock it.
    mutable QMutex m_mutex;
    QVector<qint16> m_samples;
};

// Where a whole tick of that level and length starts in the samples.
QVector<int> tickStarts(const QVector<qint16>& samples, qint16 level, int length)
{
    QVector<int> starts;
    for (int i = 0; i < samples.size();) {
        if (samples.at(i) == 0) {
            ++i;
            continue;
        }
        const int start = i;
        bool tick = true;
        for (; i < samples.size() && samples.at(i) != 0; ++i)
            tick = tick && samples.at(i) == level;
        // A run counts only if every sample equals `level`, its length is exact and a zero follows
        // it inside the record. A tick cut off at the end, or merged with other sound, is not
        // counted.
        if (tick && i - start == length && i < samples.size())
            starts << start;
    }
    return starts;
}

} // namespace

class tst_MetronomeSound : public QObject
{
    Q_OBJECT

private slots:
    void decodeWav_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVector<qint16>>("expected");

        const QVector<qint16> ramp{0, 1000, 2000, 3000};
        QTest::newRow("mono at the stream's rate") << wav(ramp) << ramp;
        // Each frame's two channels are averaged: (100 + 300) / 2 = 200 and (-200 - 400) / 2 =
        // -300.
        QTest::newRow("stereo, averaged") << wav({100, 300, -200, -400}, kRate, 2) << QVector<qint16>{200, -300};
        // Two samples at 22050 Hz become four: 500 is the midpoint between 0 and 1000, and the
        // last value is held.
        QTest::newRow("half the rate, interpolated") << wav({0, 1000}, kRate / 2) << QVector<qint16>{0, 500, 1000, 1000};
        QByteArray cut = wav(ramp);
        // Of the 8 data bytes, 5 remain while the header still says 8; only the two whole samples
        // (4 bytes) are decoded.
        cut.chop(3);
        QTest::newRow("data cut short: the whole samples") << cut << QVector<qint16>{0, 1000};
        QTest::newRow("8-bit") << wav(ramp, kRate, 1, 8) << QVector<qint16>();
        QTest::newRow("six channels") << wav(ramp, kRate, 6) << QVector<qint16>();
        QTest::newRow("no RIFF") << QByteArray("ID3 not a wave at all, no") << QVector<qint16>();
        QByteArray huge = wav(ramp);
        // Bytes 16 to 19 hold the fmt chunk's length. Writing 0x7fffffff little-endian makes it
        // claim far more bytes than the file has.
        huge[16] = char(0xff);
        huge[17] = char(0xff);
        huge[18] = char(0xff);
        huge[19] = char(0x7f);
        QTest::newRow("chunk longer than the file") << huge << QVector<qint16>();
        QTest::newRow("empty") << QByteArray() << QVector<qint16>();
    }

    void decodeWav()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QVector<qint16>, expected);
        QCOMPARE(MetronomeSound::decodeWav(bytes, kRate), expected);
    }

    void loadWav()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("click.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(wav({10000, -10000}));
        file.close();
        QCOMPARE(MetronomeSound::loadWav(path), (QVector<qint16>{10000, -10000}));
        QVERIFY(MetronomeSound::loadWav(dir.filePath(QStringLiteral("missing.wav"))).isEmpty());
    }

    // The stream pulls its beats in its own thread: a GUI thread that sleeps
    // through them loses none. Each beat due while it sleeps is in what the
    // stream has read by its end, not only foretold by the schedule.
    void mixesWhileTheGuiThreadIsHeld()
    {
        constexpr int kTickLength = 400;
        constexpr qint64 kInterval = 150 * 1000000LL;
        REDerur::MetronomeSchedule schedule;
        schedule.setSamples(REDerur::MetronomeSchedule::Tick, QVector<qint16>(kTickLength, 8000));
        RecordedSound sound(&schedule);
        if (!sound.start()) {
            if (ArpelioSound::soundServerRequired())
                QFAIL(qPrintable(QStringLiteral("no audio output: ") + ArpelioSound::soundServerProblem()));
            QSKIP("no audio output");
        }
        QVERIFY(sound.isActive());
        // Once started, the device lives in a thread other than the test's. After `stop()` it is
        // back in the test's thread, which is checked at the end.
        QVERIFY(sound.thread() != thread());
        // The stream flows (the sound server has taken more than it holds
        // at first); the beats start well beyond what it has mixed.
        QTRY_VERIFY_WITH_TIMEOUT(sound.samples().size() > REDerur::MetronomeSchedule::kRate / 2, 5000);
        schedule.setPattern(1, 0, 0, true);
        // Times are in nanoseconds: the first beat is due half a second from now.
        const qint64 start = MetronomeSound::now() + 500 * 1000000LL;
        schedule.setGrid(start, kInterval);
        // No event of this thread runs while it sleeps.
        QThread::msleep(1400);
        const qint64 end = MetronomeSound::now();
        const QVector<qint16> read = sound.samples();

        // Due with the whole tick heard, even a beat that came late (by up to 50 ms).
        const qint64 tickNs = kTickLength * 1000000000LL / REDerur::MetronomeSchedule::kRate;
        // Only beats whose tick has fully played by `end` count. For example, with 900 ms between
        // `start` and `end`: (900 − 50 − about 9 for 400 samples) / 150 gives 5 beats.
        const qint64 due = (end - start - 50 * 1000000LL - tickNs) / kInterval;
        QVERIFY(due >= 5);
        for (qint64 beat = 1; beat <= due; ++beat) {
            const REDerur::MetronomeSchedule::Placement placed = schedule.placement(beat);
            QCOMPARE(placed.sound, REDerur::MetronomeSchedule::Tick);
            QVERIFY(placed.heardAt > 0);
        }
        // At the media player's level of 50.
        const QVector<int> ticks = tickStarts(read, 4000, kTickLength);
        QVERIFY2(ticks.size() >= due, qPrintable(QStringLiteral("%1 of %2 beats in the %3 samples read")
                                                     .arg(ticks.size())
                                                     .arg(due)
                                                     .arg(read.size())));
        sound.stop();
        QVERIFY(!sound.isActive());
        QCOMPARE(sound.thread(), thread());
    }
};

ARPELIO_TEST_MAIN(tst_MetronomeSound)
#include "tst_MetronomeSound.moc"
