/*
 * Measures tones in recorded 16-bit samples. toneLevel() runs a Goertzel filter for one frequency,
 * and dominantFrequency() uses it to search frequencies from coarse to fine. firstLoudSample()
 * finds the first threshold crossing, and toneOnsets() slides a DFT window to find when each tone
 * starts. A negative start is clamped to 0, and a span is clamped to the end of the samples.
 */
#include "ToneAnalysis.h"

#include "SoundFiles.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace ArpelioSound {

double toneLevel(const std::vector<qint16>& samples, qint64 from, qint64 count, double frequency)
{
    from = std::max<qint64>(0, from);
    count = std::min<qint64>(count, qint64(samples.size()) - from);
    // This check also guards the Hann formula, which divides by count - 1.
    if (count <= 1)
        return 0;
    const double w = 2.0 * M_PI * frequency / kRate;
    const double coefficient = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0, windowSum = 0;
    for (qint64 i = 0; i < count; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * M_PI * i / (count - 1));
        windowSum += hann;
        const double s0 = samples[size_t(from + i)] / 32767.0 * hann + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    // A windowed sine of amplitude A gives a bin magnitude of A/2 times the window sum, so
    // doubling and dividing by that sum returns A as a fraction of 32767.
    return 2.0 * std::sqrt(std::max(0.0, power)) / windowSum;
}

double dominantFrequency(const std::vector<qint16>& samples, qint64 from, qint64 count, double low, double high)
{
    double best = low;
    double bestLevel = -1;
    // The first pass uses 5 Hz steps over the whole range. The next two use 0.5 Hz and then 0.1 Hz
    // steps, 10 steps either side of the best so far, so a best of 330 is refined over 325 to 335
    // and then within 1 Hz of the new best. bestLevel carries over between passes.
    for (double step : {5.0, 0.5, 0.1}) {
        const double start = step == 5.0 ? low : best - 10 * step;
        const double end = step == 5.0 ? high : best + 10 * step;
        for (double f = start; f <= end; f += step) {
            const double level = toneLevel(samples, from, count, f);
            if (level > bestLevel) {
                bestLevel = level;
                best = f;
            }
        }
    }
    return best;
}

qint64 firstLoudSample(const std::vector<qint16>& samples, qint64 from, qint64 threshold)
{
    for (qint64 i = std::max<qint64>(0, from); i < qint64(samples.size()); ++i) {
        // Widened to int so that -32768 counts as 32768.
        if (std::abs(int(samples[size_t(i)])) >= threshold)
            return i;
    }
    return -1;
}

std::vector<qint64> toneOnsets(const std::vector<qint16>& samples, qint64 from, qint64 count,
                               const std::vector<double>& frequencies, int window)
{
    from = std::max<qint64>(0, from);
    const qint64 end = std::min<qint64>(from + count, qint64(samples.size()));
    std::vector<qint64> onsets;
    for (double frequency : frequencies) {
        // Magnitude of the window ending at each index.
        std::vector<double> level;
        const std::complex<double> step = std::polar(1.0, -2.0 * M_PI * frequency / kRate);
        // Each window is summed afresh with its phase starting at 1, which leaves the magnitude
        // unchanged.
        for (qint64 last = from + window - 1; last < end; ++last) {
            std::complex<double> sum = 0;
            std::complex<double> turn = 1;
            for (qint64 i = last - window + 1; i <= last; ++i) {
                sum += double(samples[size_t(i)]) * turn;
                turn *= step;
            }
            level.push_back(std::abs(sum));
        }
        const double strongest = level.empty() ? 0 : *std::max_element(level.begin(), level.end());
        qint64 onset = -1;
        // A tone at 1% of full scale filling a window reaches about 0.01 * 32767 * window / 2,
        // which is 78641 for a 480-sample window; a weaker maximum counts as no tone.
        if (strongest > 0.01 * 32767 * window / 2) {
            for (size_t i = 0; i < level.size(); ++i) {
                if (level[i] >= strongest / 2) {
                    // Converts the level index back to the index of the window's last sample.
                    onset = from + window - 1 + qint64(i);
                    break;
                }
            }
        }
        onsets.push_back(onset);
    }
    return onsets;
}

} // namespace ArpelioSound
