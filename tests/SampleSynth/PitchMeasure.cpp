/*
 * Measures the pitch of audio samples for the synth tests. fundamental takes a rough YIN estimate
 * from roughPitch, then finds the spectral peak near it with magnitudeAt and refines it by
 * golden-section search; cents states how far a frequency is from a target. readWav loads a 16-bit
 * PCM WAV, and decodeMp3 runs lame to write a temporary WAV that it then reads the same way.
 */
#include "PitchMeasure.h"

#include "REDerur/_generators/SampleSynth/Synth.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

using SampleSynth::kSampleRate;

namespace SampleSynthTest {

double cents(double frequency, double target)
{
    // Positive above the target; 442 Hz against 440 Hz is 1200 * log2(1.004545), about 7.85 cents.
    return 1200.0 * std::log2(frequency / target);
}

// Period by the cumulative mean normalised difference (YIN), knowing nothing
// of the note: the first clear dip between 20 Hz and 6 kHz (the lowest
// sample, the piano's F sharp 0 that the staff can name, is at 23 Hz, the
// highest, its F8, at 5588 Hz).
double roughPitch(const std::vector<float>& x, size_t start)
{
    const int window = 2048;
    const int minLag = kSampleRate / 6000;
    const int maxLag = kSampleRate / 20;
    // The lag loop reaches maxLag + 1 past a full window, so that many samples must follow start;
    // 0 reports too little audio, which fundamental treats as failure.
    if (start + window + maxLag + 1 > x.size())
        return 0.0;
    // One slot past maxLag exists so the parabola at the end can read cmnd[best + 1]; cmnd[0]
    // stays 1.0.
    std::vector<double> cmnd(maxLag + 2, 1.0);
    double sum = 0.0;
    for (int lag = 1; lag <= maxLag + 1; ++lag) {
        double part[4] = {0.0, 0.0, 0.0, 0.0};
        for (int i = 0; i < window; i += 4) {
            for (int k = 0; k < 4; ++k) {
                const double diff = double(x[start + i + k]) - x[start + i + k + lag];
                part[k] += diff * diff;
            }
        }
        const double d = part[0] + part[1] + part[2] + part[3];
        sum += d;
        // Dividing by the running mean of d over lags 1 to lag makes dips near 0 mark a period;
        // all-zero input gives 1 everywhere.
        cmnd[lag] = sum > 0.0 ? d * lag / sum : 1.0;
    }
    int best = 0;
    for (int lag = minLag; lag <= maxLag && !best; ++lag) {
        // The first lag under 0.15, slid down to its local minimum, is preferred over a deeper dip
        // at a multiple of the period, which would read an octave low.
        if (cmnd[lag] < 0.15) {
            while (lag < maxLag && cmnd[lag + 1] < cmnd[lag])
                ++lag;
            best = lag;
        }
    }
    // Without any dip under the threshold, the overall minimum in range is used.
    if (!best) {
        best = minLag;
        for (int lag = minLag; lag <= maxLag; ++lag)
            if (cmnd[lag] < cmnd[best])
                best = lag;
    }
    const double a = cmnd[best - 1], b = cmnd[best], c = cmnd[best + 1];
    const double denominator = a - 2.0 * b + c;
    // Vertex of the parabola through the three points: a=0.3, b=0.1, c=0.2 gives 0.05 / 0.3 =
    // 0.167, so the period is best + 0.167 samples.
    const double offset = denominator > 0.0 ? 0.5 * (a - c) / denominator : 0.0;
    return kSampleRate / (best + offset);
}

// |DTFT| of the Hann-windowed segment at one frequency; four interleaved
// phasors keep the multiplications independent of each other.
double magnitudeAt(const std::vector<double>& segment, double frequency)
{
    // Phasor k serves samples i + k and turns by 4w each pass through a complex multiply, so there
    // is no cos or sin per sample.
    const double w = 2.0 * M_PI * frequency / kSampleRate;
    const double stepRe = std::cos(4.0 * w), stepIm = -std::sin(4.0 * w);
    double re[4], im[4], sumRe[4] = {0.0, 0.0, 0.0, 0.0}, sumIm[4] = {0.0, 0.0, 0.0, 0.0};
    for (int k = 0; k < 4; ++k) {
        re[k] = std::cos(k * w);
        im[k] = -std::sin(k * w);
    }
    // Up to three trailing samples are left out of the sum.
    const size_t whole = segment.size() / 4 * 4;
    for (size_t i = 0; i < whole; i += 4) {
        for (int k = 0; k < 4; ++k) {
            sumRe[k] += segment[i + k] * re[k];
            sumIm[k] += segment[i + k] * im[k];
            const double nextRe = re[k] * stepRe - im[k] * stepIm;
            im[k] = re[k] * stepIm + im[k] * stepRe;
            re[k] = nextRe;
        }
    }
    return std::hypot(sumRe[0] + sumRe[1] + sumRe[2] + sumRe[3], sumIm[0] + sumIm[1] + sumIm[2] + sumIm[3]);
}

// The fundamental: the spectral peak near the rough pitch, found on a grid
// finer than the window's main lobe, then by golden-section search.
double fundamental(const std::vector<float>& x, double from, double seconds)
{
    const size_t start = static_cast<size_t>(from * kSampleRate);
    const size_t length = static_cast<size_t>(seconds * kSampleRate);
    // The rough estimate is taken 1/20 second past from, whatever the sample rate.
    const double rough = roughPitch(x, start + kSampleRate / 20);
    if (rough <= 0.0 || start + length > x.size())
        return 0.0;
    std::vector<double> segment(length);
    // Hann window; length must exceed 1 for the divisor to be non-zero.
    for (size_t i = 0; i < length; ++i)
        segment[i] = x[start + i] * (0.5 - 0.5 * std::cos(2.0 * M_PI * i / (length - 1)));

    // Half a bin width, well inside the Hann main lobe of four bins, so the grid cannot skip the
    // peak.
    const double step = 0.5 * kSampleRate / length;
    // Searches ±15 cents around the rough pitch: for 440 Hz, about 436.2 to 443.8 Hz.
    const double low = rough * std::pow(2.0, -15.0 / 1200.0);
    const double high = rough * std::pow(2.0, 15.0 / 1200.0);
    double best = low;
    double bestMagnitude = -1.0;
    for (double f = low; f <= high; f += step) {
        const double m = magnitudeAt(segment, f);
        if (m > bestMagnitude) {
            bestMagnitude = m;
            best = f;
        }
    }
    const double golden = (std::sqrt(5.0) - 1.0) / 2.0;
    // The grid peak ±step brackets the maximum; 24 shrinks by 0.618 leave about 1e-5 of that
    // width.
    double a = best - step, b = best + step;
    double c = b - golden * (b - a), d = a + golden * (b - a);
    double mc = magnitudeAt(segment, c), md = magnitudeAt(segment, d);
    for (int i = 0; i < 24; ++i) {
        // The higher probe's side is kept and that probe reused, so each round costs one
        // magnitudeAt call.
        if (mc > md) {
            b = d;
            d = c;
            md = mc;
            c = b - golden * (b - a);
            mc = magnitudeAt(segment, c);
        } else {
            a = c;
            c = d;
            mc = md;
            d = a + golden * (b - a);
            md = magnitudeAt(segment, d);
        }
    }
    return 0.5 * (a + b);
}

// Reads a 16-bit PCM WAV file; false if it is anything else.
bool readWav(const QString& path, std::vector<float>* samples, int* rate, int* channels)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return false;
    // WAV fields are little-endian.
    auto u16 = [&](int at) { return int(uchar(bytes[at])) | int(uchar(bytes[at + 1])) << 8; };
    auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    int bits = 0;
    // Walks the chunks in order; a "fmt " chunk must come before "data", or bits is still 0 and
    // the read fails.
    for (int at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const int size = int(u32(at + 4));
        const int body = at + 8;
        if (id == "fmt ") {
            *channels = u16(body + 2);
            *rate = int(u32(body + 4));
            bits = u16(body + 14);
        } else if (id == "data") {
            if (bits != 16)
                return false;
            // Clamped to the bytes present, so a truncated file yields fewer samples; frames stay
            // interleaved as stored.
            const int count = std::min(size, bytes.size() - body) / 2;
            samples->resize(count);
            for (int i = 0; i < count; ++i)
                (*samples)[i] = qint16(u16(body + 2 * i)) / 32768.0f;
            return true;
        }
        // Chunk bodies of odd size are followed by one pad byte.
        at = body + size + (size & 1);
    }
    return false;
}

bool decodeMp3(const QString& lame, const QString& mp3, std::vector<float>* samples, int* rate, int* channels)
{
    // The temporary directory and the decoded file in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("decoded.wav"));
    QProcess process;
    process.start(lame, {QStringLiteral("--decode"), QStringLiteral("--silent"), mp3, wav});
    // Fails on a 30 second timeout, a crash or a non-zero exit code.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    return readWav(wav, samples, rate, channels);
}

} // namespace SampleSynthTest
