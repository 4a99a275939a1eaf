/*
 * Tests the metronome's sounds against their synthesis. Each WAV named by wavJobs is loaded from
 * the resources directory and compared, sample for sample within two 16-bit steps, with renderNote
 * for the same job. The tick and the bell renderings are held to limits on peak, silent ends,
 * attack, decay and, for the bell, which frequency dominates. The helpers above the class turn
 * milliseconds into sample counts at kSampleRate, take peaks over sample ranges and measure single
 * DFT bins, so every limit is expressed in the synthesiser's own rate.
 */
#include "TestMain.h"

#include "REDerur/_generators/SampleSynth/MetronomeSounds.h"
#include "REDerur/_generators/SampleSynth/Synth.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace SampleSynth;

namespace {

// Largest magnitude in [from, to); `to` is clamped to the buffer's size, so the default covers the
// rest of the buffer, and a `from` at or past the end gives 0.
float peakOf(const std::vector<float>& x, size_t from = 0, size_t to = SIZE_MAX)
{
    float peak = 0.0f;
    for (size_t i = from; i < std::min(to, x.size()); ++i)
        peak = std::max(peak, std::fabs(x[i]));
    return peak;
}

size_t ms(double milliseconds)
{
    // Truncates toward zero; at 44100 Hz, ms(0.25) is 11.025, so 11 samples.
    return size_t(milliseconds * kSampleRate / 1000.0);
}

// Strength of one frequency over a stretch, by a single DFT bin.
double level(const std::vector<float>& x, size_t from, size_t count, double frequency)
{
    // Correlates the stretch with a complex exponential and divides by count, so a sine of
    // amplitude A at exactly `frequency` gives about A/2. The caller must keep from + count within
    // the buffer.
    const double w = 2.0 * M_PI * frequency / kSampleRate;
    double re = 0, im = 0;
    for (size_t i = 0; i < count; ++i) {
        re += x[from + i] * std::cos(w * i);
        im -= x[from + i] * std::sin(w * i);
    }
    return std::hypot(re, im) / count;
}

// The 16-bit mono samples of a WAV file at the synthesiser's rate; empty for
// anything else.
std::vector<float> readMonoWav(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // 44 bytes is the smallest header with RIFF, fmt and data chunks.
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return {};
    auto u16 = [&](int at) { return int(uchar(bytes[at])) | int(uchar(bytes[at + 1])) << 8; };
    auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    bool mono16 = false;
    // Walks the RIFF chunks from offset 12. A fmt chunk sets mono16 only for 1 channel, the
    // synthesiser's rate and 16 bits per sample, and a data chunk is read only after such a fmt.
    for (int at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const int size = int(u32(at + 4));
        const int body = at + 8;
        if (id == "fmt ")
            mono16 = u16(body + 2) == 1 && int(u32(body + 4)) == kSampleRate && u16(body + 14) == 16;
        if (id == "data" && mono16) {
            // A data chunk that claims more than the file holds is cut to the bytes present; two
            // bytes per sample.
            std::vector<float> samples(std::min(size, bytes.size() - body) / 2);
            for (size_t i = 0; i < samples.size(); ++i)
                samples[i] = qint16(u16(body + 2 * int(i))) / 32768.0f;
            return samples;
        }
        // Chunks are padded to an even length, so an odd size skips one more byte.
        at = body + size + (size & 1);
    }
    return {};
}

} // namespace

class tst_MetronomeSounds : public QObject
{
    Q_OBJECT

private slots:
    void filesAreTheRenderedSounds_data()
    {
        QTest::addColumn<int>("job");
        const std::vector<SampleJob> jobs = wavJobs();
        for (size_t i = 0; i < jobs.size(); ++i)
            QTest::newRow(jobs[i].fileName.c_str()) << int(i);
    }

    // In Resources/, as the metronome reads them, sample for sample.
    void filesAreTheRenderedSounds()
    {
        QFETCH(int, job);
        // The row carries only an index, so wavJobs must return the same list in the data function
        // and here.
        const SampleJob sound = wavJobs()[size_t(job)];
        const std::vector<float> file = readMonoWav(QMWidgets::App::instance()->resourcesDir()
                                                    + QString::fromStdString(sound.fileName));
        const std::vector<float> rendered = renderNote(sound.timbre, sound.frequency);
        // An unreadable or mismatched file gives an empty vector and fails here, before the loop
        // indexes both buffers.
        QCOMPARE(file.size(), rendered.size());
        for (size_t i = 0; i < file.size(); ++i)
            QVERIFY2(std::fabs(file[i] - rendered[i]) < 2.0f / 32768.0f, qPrintable(QString::number(i)));
    }

    // A short, crisp click: at its peak at once, gone soon.
    void tickIsACrispClick()
    {
        const std::vector<float> tick = renderTick();
        const float peak = peakOf(tick);
        QVERIFY(peak > 0.3f && peak < 1.0f);
        QCOMPARE(tick.front(), 0.0f);
        QCOMPARE(tick.back(), 0.0f);
        // Half the peak must be reached in the first quarter millisecond.
        QVERIFY2(peakOf(tick, 0, ms(0.25)) > 0.5f * peak, "the attack takes longer than a quarter millisecond");
        QVERIFY(tick.size() <= ms(60));
        // From 20 ms on, under 5% of the peak.
        QVERIFY(peakOf(tick, ms(20)) < 0.05f * peak);
    }

    // A bell with a clear pitch: the struck note is by far its strongest
    // partial and rings on.
    void bellHasAClearPitch()
    {
        // Depends on the order of wavJobs: its second job gives the bell's pitch.
        const double note = wavJobs()[1].frequency;
        const std::vector<float> bell = renderBell(note);
        const float peak = peakOf(bell);
        QVERIFY(peak > 0.3f && peak < 1.0f);
        QCOMPARE(bell.front(), 0.0f);
        QCOMPARE(bell.back(), 0.0f);
        QVERIFY(peakOf(bell, 0, ms(1)) > 0.5f * peak);
        // Between 500 and 550 ms still above 10% of the peak, so the bell rings on.
        QVERIFY(peakOf(bell, ms(500), ms(550)) > 0.1f * peak);

        const size_t from = ms(50);
        const size_t count = ms(200);
        double strongest = 0;
        double at = 0;
        // Scans 150 Hz to 6 kHz in 2.5 Hz steps over the 200 ms from 50 ms in, half the 5 Hz bin
        // spacing of that stretch.
        for (double f = 150; f < 6000; f += 2.5) {
            const double l = level(bell, from, count, f);
            if (l > strongest) {
                strongest = l;
                at = f;
            }
        }
        QVERIFY2(std::fabs(1200.0 * std::log2(at / note)) < 10.0, qPrintable(QString::number(at)));
        // The octave below, the octave above and the twelfth must each stay under 60% of the
        // strongest level.
        for (double partial : {0.5, 2.0, 3.0})
            QVERIFY(level(bell, from, count, note * partial) < 0.6 * strongest);
    }
};

ARPELIO_TEST_MAIN(tst_MetronomeSounds)
#include "tst_MetronomeSounds.moc"
