/*
 * Builds a piano note additively. For each partial below 9 kHz and below 0.45 of the sample rate,
 * it sums three detuned strings as one rotating complex phasor with a two-stage decay and a short
 * attack. It then adds a filtered noise knock and passes the sum through two body peaks and a
 * lowpass. One noise object, seeded per note, supplies each partial's start phase and then the
 * knock, so the same frequency, duration and seed always give the same samples.
 */
#include "REDerur/_generators/SampleSynth/PianoTone.h"

#include "REDerur/_generators/SampleSynth/DspBlocks.h"
#include "REDerur/_generators/SampleSynth/Synth.h"

#include <algorithm>
#include <cmath>

namespace SampleSynth {

namespace {

struct UnisonString {
    double detuneCents;
    double gain;
};

constexpr UnisonString kStrings[3] = {{-0.35, 0.8}, {0.0, 1.0}, {0.4, 0.9}};
constexpr double kMiddleC = 261.63;
constexpr double kHammerPosition = 1.0 / 7.3;  // fraction of the string from its end
constexpr double kPromptShare = 0.8;           // the rest is the after-sound
constexpr double kHighestPartial = 9000.0;
constexpr size_t kBlock = 16;

} // namespace

std::vector<float> renderPiano(double frequency, double duration, uint32_t seed)
{
    const double fs = kSampleRate;
    const size_t length = static_cast<size_t>(std::lround(duration * fs));
    std::vector<float> out(length, 0.0f);
    Noise random(seed);

    // String stiffness: partial n sits at n f sqrt(1 + B n^2) / sqrt(1 + B),
    // so the fundamental stays at f and the upper partials run sharp.
    const double stiffness = 0.00035 * std::pow(frequency / kMiddleC, 0.9);
    const double hammerCutoff = 1800.0 + 2.0 * frequency;
    // Scales every decay time: a note an octave below middle C has its decay times multiplied by
    // sqrt(2) ≈ 1.41.
    const double register_ = std::sqrt(kMiddleC / frequency);

    double fundamentalAmplitude = 0.0;
    for (int n = 1; n <= 90; ++n) {
        // Partials rise with n, so the first one past either limit ends the loop. At middle C, B =
        // 0.00035, and partial 10 lies about 30 cents sharp of 10 f.
        const double partial = n * frequency * std::sqrt(1.0 + stiffness * n * n) / std::sqrt(1.0 + stiffness);
        if (partial > kHighestPartial || partial > 0.45 * fs)
            break;
        // The sine zeroes partials that have a node at the hammer: n = 7 gives |sin(0.959 π)| ≈
        // 0.13. The 1/n factor and the fourth-power term roll the rest off above hammerCutoff.
        const double amplitude = std::fabs(std::sin(kPi * n * kHammerPosition)) / n
                                  / std::sqrt(1.0 + std::pow(partial / hammerCutoff, 4.0));
        if (n == 1)
            fundamentalAmplitude = amplitude;
        const double promptT60 = 4.0 * register_ / (1.0 + partial / 2000.0);
        const double afterT60 = 16.0 * register_ / (1.0 + partial / 1500.0);
        const double attackTime = 0.002 / (1.0 + partial / 2000.0);
        const double promptStep = std::exp(-6.9078 / (promptT60 * fs));
        const double afterStep = std::exp(-6.9078 / (afterT60 * fs));
        const double attackStep = std::exp(-1.0 / (attackTime * fs));

        // One hammer strikes all strings of the note: they start in phase. The
        // strings differ by fractions of a cent, so their sum is the partial's
        // phasor times a slowly turning factor, renewed once per block.
        const double w = 2.0 * kPi * partial / fs;
        const double stepRe = std::cos(w);
        const double stepIm = std::sin(w);
        // Each partial draws one random start phase, so the knock's noise depends on how many
        // partials were drawn before it.
        const double phase = kPi * random.next();
        double re = std::cos(phase);
        double im = std::sin(phase);
        double unisonRe[3], unisonIm[3], turnRe[3], turnIm[3];
        for (int s = 0; s < 3; ++s) {
            const double offset = w * (std::pow(2.0, kStrings[s].detuneCents / 1200.0) - 1.0);
            // Starting at half a block's detune rotation makes each block use the mean string
            // phase over its 16 samples.
            unisonRe[s] = kStrings[s].gain * std::cos(offset * kBlock / 2);
            unisonIm[s] = kStrings[s].gain * std::sin(offset * kBlock / 2);
            turnRe[s] = std::cos(offset * kBlock);
            turnIm[s] = std::sin(offset * kBlock);
        }
        double prompt = amplitude * kPromptShare;
        double after = amplitude * (1.0 - kPromptShare);
        double attack = 1.0;
        for (size_t block = 0; block < length; block += kBlock) {
            const double sumRe = unisonRe[0] + unisonRe[1] + unisonRe[2];
            const double sumIm = unisonIm[0] + unisonIm[1] + unisonIm[2];
            const size_t end = std::min(length, block + kBlock);
            for (size_t i = block; i < end; ++i) {
                // re*sumIm + im*sumRe is the imaginary part of the phasor times the summed unison
                // factor. Because attack starts at one, the first sample is zero and the level
                // rises over attackTime.
                out[i] += static_cast<float>((prompt + after) * (1.0 - attack) * (re * sumIm + im * sumRe));
                const double nextRe = re * stepRe - im * stepIm;
                im = re * stepIm + im * stepRe;
                re = nextRe;
                prompt *= promptStep;
                after *= afterStep;
                attack *= attackStep;
            }
            for (int s = 0; s < 3; ++s) {
                const double nextRe = unisonRe[s] * turnRe[s] - unisonIm[s] * turnIm[s];
                unisonIm[s] = unisonRe[s] * turnIm[s] + unisonIm[s] * turnRe[s];
                unisonRe[s] = nextRe;
            }
            // Renormalizing once per block stops rounding in the repeated rotation from growing or
            // shrinking the phasor.
            const double norm = 1.0 / std::sqrt(re * re + im * im);
            re *= norm;
            im *= norm;
        }
    }

    // The knock of hammer and key: a short burst of dull noise.
    OnePoleLowpass dull1(1000.0, fs);
    OnePoleLowpass dull2(1000.0, fs);
    const double knock = 0.6 * fundamentalAmplitude;
    const size_t knockLength = static_cast<size_t>(0.08 * fs);
    // The envelope rises with a 0.5 ms time constant and falls with 12 ms. A note shorter than 80
    // ms gets a knock only as long as the note.
    for (size_t i = 0; i < knockLength && i < length; ++i) {
        const double t = i / fs;
        const double envelope = (1.0 - std::exp(-t / 0.0005)) * std::exp(-t / 0.012);
        out[i] += static_cast<float>(knock * envelope * dull2.process(dull1.process(random.next())));
    }

    // Body peaks of +2 dB at 150 Hz and +1.5 dB at 600 Hz, then an 8 kHz lowpass, are applied in
    // place to the finished sum.
    Biquad board1 = Biquad::peaking(150.0, 1.0, 2.0, fs);
    Biquad board2 = Biquad::peaking(600.0, 1.0, 1.5, fs);
    Biquad tone = Biquad::lowpass(8000.0, 0.707, fs);
    for (float& x : out)
        x = static_cast<float>(tone.process(board2.process(board1.process(x))));
    return out;
}

} // namespace SampleSynth
