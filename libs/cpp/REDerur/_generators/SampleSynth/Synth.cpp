#include "REDerur/_generators/SampleSynth/Synth.h"

#include "REDerur/_generators/SampleSynth/DspBlocks.h"
#include "REDerur/_generators/SampleSynth/PianoTone.h"
#include "REDerur/_generators/SampleSynth/PluckedString.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace SampleSynth {

namespace {

constexpr double kFadeIn = 0.001;  // seconds
constexpr double kFadeOut = 0.25;  // seconds
constexpr double kPianoDuration = 3.0;

// Each plucked instrument's character. Decay times fall with pitch; the
// second voice is the string's other plane of motion, or the course's twin.
// Fields: duration, t60, t60Frequency, t60Slope, highT60Ratio, pickPosition,
// pickCutoff, noise, voices {detuneCents, gain, decayScale},
// body {frequency, q, gainDb}, toneCutoff.
const PluckTimbre& pluckTimbre(Timbre timbre)
{
    // Bright and quick: picked near the bridge, ringing head.
    static const PluckTimbre banjo{
        2.3, 2.5, 147.0, 0.5, 0.35, 0.10, 7000.0, 0.35,
        {{0.0, 1.0, 1.0}, {-0.4, 0.3, 0.7}},
        {{90.0, 0.7, -6.0}, {300.0, 1.5, 2.0}, {1200.0, 1.2, 5.0}, {2600.0, 1.5, 4.0}},
        10000.0};
    // Bright and quick, small nasal body.
    static const PluckTimbre balalaika{
        2.0, 1.8, 330.0, 0.4, 0.3, 0.12, 5000.0, 0.3,
        {{0.0, 1.0, 1.0}, {0.35, 0.3, 0.7}},
        {{450.0, 2.0, 4.0}, {1000.0, 1.5, 4.0}, {2200.0, 1.5, 3.0}},
        9000.0};
    // Warm and long, large body.
    static const PluckTimbre guitar{
        3.0, 6.0, 82.4, 0.5, 0.12, 0.17, 3500.0, 0.25,
        {{0.0, 1.0, 1.0}, {0.3, 0.35, 0.6}},
        {{100.0, 2.5, 5.0}, {210.0, 3.0, 3.0}, {400.0, 2.0, 2.0}, {2800.0, 1.0, -3.0}},
        7000.0};
    // Soft: nylon strings plucked by a finger.
    static const PluckTimbre ukulele{
        2.5, 3.0, 262.0, 0.5, 0.15, 0.27, 2200.0, 0.15,
        {{0.0, 1.0, 1.0}, {0.25, 0.3, 0.6}},
        {{280.0, 2.5, 4.0}, {550.0, 2.0, 3.0}, {1500.0, 1.0, -2.0}},
        6000.0};
    // Doubled steel courses, picked.
    static const PluckTimbre mandolin{
        2.5, 2.6, 196.0, 0.5, 0.25, 0.14, 5500.0, 0.3,
        {{-0.35, 1.0, 1.0}, {0.35, 0.85, 0.9}},
        {{330.0, 2.0, 4.0}, {900.0, 1.5, 3.0}, {2500.0, 1.5, 2.0}},
        9000.0};
    // Deep and long, plucked by a finger.
    static const PluckTimbre bass{
        3.0, 5.0, 41.2, 0.4, 0.08, 0.2, 900.0, 0.1,
        {{0.0, 1.0, 1.0}, {0.2, 0.3, 0.7}},
        {{70.0, 1.5, 3.0}, {250.0, 1.0, -2.0}},
        3000.0};
    switch (timbre) {
    case Timbre::Banjo: return banjo;
    case Timbre::Balalaika: return balalaika;
    case Timbre::Guitar: return guitar;
    case Timbre::Ukulele: return ukulele;
    case Timbre::Mandolin: return mandolin;
    case Timbre::Bass: return bass;
    case Timbre::Piano: break;
    }
    return guitar;
}

uint32_t seedFor(Timbre timbre, double frequency)
{
    uint64_t bits;
    std::memcpy(&bits, &frequency, sizeof bits);
    return static_cast<uint32_t>(bits ^ (bits >> 32)) * 2654435761u + static_cast<uint32_t>(timbre);
}

// DC removal, a click-free start and end, and the common peak level.
std::vector<float> finish(std::vector<float> note)
{
    DcBlocker dc(10.0, kSampleRate);
    for (float& x : note)
        x = static_cast<float>(dc.process(x));
    const size_t fadeIn = std::min(note.size(), static_cast<size_t>(kFadeIn * kSampleRate));
    for (size_t i = 0; i < fadeIn; ++i)
        note[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fadeIn));
    const size_t fadeOut = std::min(note.size(), static_cast<size_t>(kFadeOut * kSampleRate));
    for (size_t i = 0; i < fadeOut; ++i) {
        const double c = std::cos(0.5 * kPi * (i + 1) / fadeOut);
        note[note.size() - fadeOut + i] *= static_cast<float>(c * c);
    }
    float peak = 0.0f;
    for (float x : note)
        peak = std::max(peak, std::fabs(x));
    const float gain = peak > 0.0f ? kSamplePeak / peak : 0.0f;
    for (float& x : note)
        x = std::min(kSamplePeak, std::max(-kSamplePeak, x * gain));
    return note;
}

} // namespace

std::vector<float> renderNote(Timbre timbre, double frequency)
{
    const uint32_t seed = seedFor(timbre, frequency);
    if (timbre == Timbre::Piano)
        return finish(renderPiano(frequency, kPianoDuration, seed));
    return finish(renderPluck(pluckTimbre(timbre), frequency, seed));
}

} // namespace SampleSynth
