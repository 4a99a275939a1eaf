#include "REDerur/_generators/SampleSynth/MetronomeSounds.h"

#include "REDerur/_generators/SampleSynth/DspBlocks.h"
#include "REDerur/_generators/SampleSynth/Synth.h"
#include "REDerur/_generators/SampleSynth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace SampleSynth {

namespace {

constexpr float kTickPeak = 0.6f;
constexpr float kBellPeak = 0.45f;
constexpr double kBellFrequency = 1046.5; // C6

struct Mode {
    double ratio;     // of the fundamental
    double amplitude;
    double decay;     // seconds to fall by 1/e
};

// Scales to the peak and fades the last milliseconds to silence; the start is
// left as it is, so the attack stays immediate.
std::vector<float> level(std::vector<float> sound, float peak, double fadeSeconds)
{
    float highest = 0.0f;
    for (float x : sound)
        highest = std::max(highest, std::fabs(x));
    const float gain = highest > 0.0f ? peak / highest : 0.0f;
    const size_t fade = std::min(sound.size(), static_cast<size_t>(fadeSeconds * kSampleRate));
    for (size_t i = 0; i < sound.size(); ++i) {
        double x = sound[i] * gain;
        const size_t fromEnd = sound.size() - 1 - i;
        if (fromEnd < fade) {
            const double c = std::sin(0.5 * kPi * fromEnd / fade);
            x *= c * c;
        }
        sound[i] = static_cast<float>(std::clamp(x, double(-peak), double(peak)));
    }
    sound.front() = 0.0f;
    sound.back() = 0.0f;
    return sound;
}

std::vector<float> modes(double fundamental, const std::vector<Mode>& table, double seconds, double rise)
{
    const size_t length = static_cast<size_t>(seconds * kSampleRate);
    std::vector<float> out(length, 0.0f);
    for (const Mode& mode : table) {
        const double w = 2.0 * kPi * fundamental * mode.ratio / kSampleRate;
        const double step = std::exp(-1.0 / (mode.decay * kSampleRate));
        double envelope = mode.amplitude;
        for (size_t i = 0; i < length; ++i) {
            out[i] += static_cast<float>(envelope * std::sin(w * i));
            envelope *= step;
        }
    }
    // A rise of a few samples: immediate to the ear, without a step.
    const size_t riseSamples = static_cast<size_t>(rise * kSampleRate);
    for (size_t i = 0; i < riseSamples && i < length; ++i)
        out[i] *= static_cast<float>(double(i) / riseSamples);
    return out;
}

} // namespace

std::vector<float> renderTick()
{
    // A small hard wood block: inharmonic modes that die within milliseconds.
    static const std::vector<Mode> wood = {
        {1.0, 1.0, 0.0045}, {1.58, 0.7, 0.0032}, {2.46, 0.45, 0.0022}, {3.9, 0.25, 0.0014},
    };
    std::vector<float> tick = modes(1750.0, wood, 0.04, 0.00007);
    Noise noise(0x7157u);
    OnePoleLowpass tone(6000.0, kSampleRate);
    double envelope = 0.5;
    const double step = std::exp(-1.0 / (0.0012 * kSampleRate));
    for (size_t i = 3; i < tick.size(); ++i) {
        tick[i] += static_cast<float>(envelope * tone.process(noise.next()));
        envelope *= step;
    }
    return level(std::move(tick), kTickPeak, 0.01);
}

std::vector<float> renderBell(double frequency)
{
    // The prime carries the pitch and rings longest; the hum an octave below
    // and the upper partials colour it.
    static const std::vector<Mode> bell = {
        {1.0, 1.0, 0.45}, {0.5, 0.25, 0.5}, {2.0, 0.4, 0.25}, {2.76, 0.18, 0.12}, {3.0, 0.2, 0.15},
        {4.07, 0.1, 0.06}, {5.4, 0.06, 0.04},
    };
    return level(modes(frequency, bell, 1.2, 0.0003), kBellPeak, 0.15);
}

std::vector<SampleJob> wavJobs()
{
    return {
        {"tick.wav", 0.0, Timbre::Tick},
        {"bell.wav", kBellFrequency, Timbre::Bell},
    };
}

bool writeWavJob(const SampleJob& job, const std::string& folder, std::string* error)
{
    const std::string path = folder + job.fileName;
    const std::string part = path + ".tmp";
    if (!writeWav(part, renderNote(job.timbre, job.frequency), kSampleRate) || std::rename(part.c_str(), path.c_str()) != 0) {
        std::remove(part.c_str());
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace SampleSynth
