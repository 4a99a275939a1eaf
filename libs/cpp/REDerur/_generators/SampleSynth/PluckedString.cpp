#include "REDerur/_generators/SampleSynth/PluckedString.h"

#include "REDerur/_generators/SampleSynth/DspBlocks.h"
#include "REDerur/_generators/SampleSynth/Synth.h"

#include <algorithm>
#include <cmath>

namespace SampleSynth {

namespace {

// Samples after which the softened pluck has died away.
constexpr size_t kPluckTail = 4096;

// Keeps the loop stable whatever the decay asked for.
constexpr double kMaxLoopGain = 0.9995;

// |1 - p e^{-jw}|^2: the inverse squared magnitude of the one-pole loss filter.
double poleTerm(double p, double w)
{
    return 1.0 - 2.0 * p * std::cos(w) + p * p;
}

} // namespace

StringLoop::StringLoop(double frequency, double t60, double t60High, double sampleRate)
{
    const double w0 = 2.0 * kPi * frequency / sampleRate;
    const double wh = 2.0 * kPi * std::min(std::max(4000.0, 3.0 * frequency), 0.45 * sampleRate) / sampleRate;

    // Loop gain per period at the fundamental and near 4 kHz.
    const double g0 = std::pow(10.0, -3.0 / (frequency * t60));
    const double gh = std::pow(10.0, -3.0 / (frequency * t60High));

    // Loss filter b / (1 - p z^-1): find p for the ratio of the two gains...
    const double ratio = (gh / g0) * (gh / g0);
    double lo = 0.0;
    double hi = 0.999;
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (poleTerm(mid, w0) / poleTerm(mid, wh) > ratio)
            lo = mid;
        else
            hi = mid;
    }
    double p = lo;
    // ...then the DC gain that gives g0 at the fundamental, kept below one.
    auto dcGain = [&](double pole) { return g0 * std::sqrt(poleTerm(pole, w0)) / (1.0 - pole); };
    if (g0 >= kMaxLoopGain) {
        p = 0.0;
    } else if (dcGain(p) > kMaxLoopGain) {
        lo = 0.0;
        hi = p;
        for (int i = 0; i < 60; ++i) {
            const double mid = 0.5 * (lo + hi);
            if (dcGain(mid) > kMaxLoopGain)
                hi = mid;
            else
                lo = mid;
        }
        p = lo;
    }
    m_lossPole = p;
    m_lossGain = std::min(dcGain(p), kMaxLoopGain) * (1.0 - p);

    // Whole samples in the delay line, the rest (0.5 to 1.5 samples) in the allpass.
    const double lossDelay = std::atan2(p * std::sin(w0), 1.0 - p * std::cos(w0)) / w0;
    const double total = sampleRate / frequency - lossDelay;
    const int whole = std::max(1, static_cast<int>(std::floor(total - 0.5)));
    const double fraction = total - whole;
    // Exact phase delay "fraction" at w0 for (a + z^-1) / (1 + a z^-1).
    m_allpass = std::sin((1.0 - fraction) * w0 / 2.0) / std::sin((1.0 + fraction) * w0 / 2.0);
    m_line.assign(static_cast<size_t>(whole), 0.0);
}

double StringLoop::process(double input)
{
    const double delayed = m_line[m_pos];
    const double ap = m_allpass * delayed + m_apX1 - m_allpass * m_apY1;
    m_apX1 = delayed;
    m_apY1 = ap;
    m_lossY1 = m_lossGain * ap + m_lossPole * m_lossY1;
    const double y = input + m_lossY1;
    m_line[m_pos] = y;
    if (++m_pos == m_line.size())
        m_pos = 0;
    return y;
}

std::vector<float> renderPluck(const PluckTimbre& timbre, double frequency, uint32_t seed)
{
    const double fs = kSampleRate;
    const size_t length = static_cast<size_t>(std::lround(timbre.duration * fs));

    // The pluck: one period of the bridge force of a string released at the
    // pick position (a pulse wave), with some noise combed the same way,
    // softened by the pick or finger. Its tail is long gone after kPluckTail.
    const int period = std::max(2, static_cast<int>(std::lround(fs / frequency)));
    const int pick = std::clamp(static_cast<int>(std::lround(timbre.pickPosition * period)), 1, period - 1);
    std::vector<double> noise(static_cast<size_t>(period));
    Noise random(seed);
    for (double& n : noise)
        n = random.next();
    std::vector<double> pluck(std::min(length, static_cast<size_t>(period) + kPluckTail), 0.0);
    OnePoleLowpass soften1(timbre.pickCutoff, fs);
    OnePoleLowpass soften2(timbre.pickCutoff, fs);
    const double high = 1.0 - double(pick) / period;
    const double low = -double(pick) / period;
    for (size_t i = 0; i < pluck.size(); ++i) {
        double x = 0.0;
        if (i < static_cast<size_t>(period)) {
            const double combed = noise[i] - (i >= static_cast<size_t>(pick) ? noise[i - pick] : 0.0);
            x = (static_cast<int>(i) < pick ? high : low) + 0.5 * timbre.noise * combed;
        }
        pluck[i] = soften2.process(soften1.process(x));
    }

    const double t60 = timbre.t60 * std::pow(timbre.t60Frequency / frequency, timbre.t60Slope);
    std::vector<float> out(length, 0.0f);
    for (const StringVoice& voice : timbre.voices) {
        const double f = frequency * std::pow(2.0, voice.detuneCents / 1200.0);
        const double decay = t60 * voice.decayScale;
        StringLoop loop(f, decay, decay * timbre.highT60Ratio, fs);
        for (size_t i = 0; i < length; ++i)
            out[i] += static_cast<float>(voice.gain * loop.process(i < pluck.size() ? pluck[i] : 0.0));
    }

    for (const BodyMode& mode : timbre.body) {
        Biquad resonance = Biquad::peaking(mode.frequency, mode.q, mode.gainDb, fs);
        for (float& x : out)
            x = static_cast<float>(resonance.process(x));
    }
    Biquad tone = Biquad::lowpass(timbre.toneCutoff, 0.707, fs);
    for (float& x : out)
        x = static_cast<float>(tone.process(x));
    return out;
}

} // namespace SampleSynth
