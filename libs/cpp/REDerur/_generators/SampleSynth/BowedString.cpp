/*
 * Builds a bowed note by additive synthesis. A slow pressure curve is drawn first from the seeded
 * Noise. Then each harmonic is summed as a sine with its own attack and release envelope. Bow hiss
 * and an opening scratch are added next, drawing from the same Noise, so a seed gives one fixed
 * note only while this call order stays. Last, the sum passes through the body resonances and a
 * lowpass.
 */
#include "REDerur/_generators/SampleSynth/BowedString.h"

#include "REDerur/_generators/SampleSynth/DspBlocks.h"
#include "REDerur/_generators/SampleSynth/Synth.h"

#include <algorithm>
#include <cmath>

namespace SampleSynth {

namespace {

constexpr double kHighestPartial = 11000.0;
// The rotating phasor is renormalised every this many samples, so rounding cannot slowly grow or
// shrink its magnitude.
constexpr size_t kBlock = 16;

// Slow bow-pressure changes: noise smoothed to a few hertz, scaled to +-1.
std::vector<double> pressureCurve(size_t length, double depth, Noise& random)
{
    std::vector<double> curve(length, 1.0);
    // A depth of zero or below returns a flat curve of 1.0, leaving the note's level untouched.
    if (depth <= 0.0)
        return curve;
    OnePoleLowpass smooth1(2.5, kSampleRate);
    OnePoleLowpass smooth2(2.5, kSampleRate);
    // Settle the filters so that the curve does not start at its rest value.
    for (int i = 0; i < kSampleRate; ++i)
        smooth2.process(smooth1.process(random.next()));
    std::vector<double> raw(length);
    // Starting above zero keeps the later division finite even if every raw value is zero.
    double largest = 1e-12;
    for (size_t i = 0; i < length; ++i) {
        raw[i] = smooth2.process(smooth1.process(random.next()));
        largest = std::max(largest, std::fabs(raw[i]));
    }
    for (size_t i = 0; i < length; ++i)
        curve[i] = 1.0 + depth * raw[i] / largest;
    return curve;
}

} // namespace

std::vector<float> renderBowed(const BowTimbre& timbre, double frequency, double duration, uint32_t seed)
{
    const double fs = kSampleRate;
    const size_t length = static_cast<size_t>(std::lround(duration * fs));
    // Clamped to the note, so a stroke longer than the duration means the release never starts.
    const size_t strokeEnd = std::min(length, static_cast<size_t>(std::lround(timbre.stroke * fs)));
    Noise random(seed);
    const std::vector<double> pressure = pressureCurve(length, timbre.pressure, random);

    // Helmholtz motion: a sawtooth force on the bridge, whose partials at
    // multiples of 1 / bowPosition vanish, rounded off above the corner.
    std::vector<double> out(length, 0.0);
    const double beta = timbre.bowPosition;
    for (int n = 1;; ++n) {
        const double partial = n * frequency;
        if (partial > kHighestPartial || partial > 0.45 * fs)
            break;
        // Vanishes where n times beta is a whole number: with beta 0.1, partials 10, 20, … are
        // silent.
        const double position = std::fabs(std::sin(kPi * n * beta)) / (kPi * n * beta);
        const double amplitude = position / n / std::sqrt(1.0 + std::pow(partial / timbre.corner, 2.0));
        if (amplitude < 1e-6)
            continue;
        // Upper partials need longer to build up and die away sooner.
        const double attackTime = 0.25 * timbre.attack * (1.0 + partial / 3000.0);
        const double releaseTime = timbre.release / (1.0 + partial / 2500.0);
        // Per-sample multipliers: level nears 1 with time constant attackTime and falls with
        // releaseTime.
        const double attackStep = std::exp(-1.0 / (attackTime * fs));
        const double releaseStep = std::exp(-1.0 / (releaseTime * fs));

        const double w = 2.0 * kPi * partial / fs;
        const double stepRe = std::cos(w);
        const double stepIm = std::sin(w);
        double re = 1.0;
        double im = 0.0;
        double level = 0.0;
        for (size_t block = 0; block < length; block += kBlock) {
            const size_t end = std::min(length, block + kBlock);
            for (size_t i = block; i < end; ++i) {
                if (i < strokeEnd)
                    level = 1.0 - (1.0 - level) * attackStep;
                else
                    level *= releaseStep;
                out[i] += amplitude * level * im;
                // Complex multiply advances the phase by w, so im traces sin(w·i) without calling
                // sin per sample.
                const double nextRe = re * stepRe - im * stepIm;
                im = re * stepIm + im * stepRe;
                re = nextRe;
            }
            const double norm = 1.0 / std::sqrt(re * re + im * im);
            re *= norm;
            im *= norm;
        }
    }

    // Bow noise: a scratch while the motion builds up, then a little hiss
    // in the slipping part of each period.
    OnePoleLowpass hissTone(4000.0, fs);
    DcBlocker hissLow(300.0, fs);
    const double w0 = 2.0 * kPi * frequency / fs;
    const double scratchTime = 0.4 * timbre.attack;
    double bow = 0.0;
    const double bowAttack = std::exp(-1.0 / (0.25 * timbre.attack * fs));
    const double bowRelease = std::exp(-1.0 / (0.2 * timbre.release * fs));
    for (size_t i = 0; i < length; ++i) {
        bow = i < strokeEnd ? 1.0 - (1.0 - bow) * bowAttack : bow * bowRelease;
        const double t = i / fs;
        // Squared below, the gate peaks once per period, placing the hiss in the slipping part.
        const double gate = 0.5 + 0.5 * std::cos(w0 * static_cast<double>(i));
        const double hiss = hissLow.process(hissTone.process(random.next()));
        // Rises over about 3 ms, decays over scratchTime and, unlike the hiss, is not scaled by
        // pressure.
        const double scratch = timbre.scratch * (1.0 - std::exp(-t / 0.003)) * std::exp(-t / scratchTime);
        out[i] = pressure[i] * (out[i] + bow * timbre.noise * gate * gate * hiss) + scratch * hiss;
    }

    std::vector<float> note(length);
    std::vector<Biquad> body;
    for (const BodyMode& mode : timbre.body)
        body.push_back(Biquad::peaking(mode.frequency, mode.q, mode.gainDb, fs));
    Biquad tone = Biquad::lowpass(timbre.toneCutoff, 0.707, fs);
    for (size_t i = 0; i < length; ++i) {
        double x = out[i];
        // The body modes run in series in the order timbre.body lists them.
        for (Biquad& mode : body)
            x = mode.process(x);
        note[i] = static_cast<float>(tone.process(x));
    }
    return note;
}

} // namespace SampleSynth
