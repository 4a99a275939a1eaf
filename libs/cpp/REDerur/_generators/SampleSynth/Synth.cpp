#include "REDerur/_generators/SampleSynth/Synth.h"

#include "REDerur/_generators/SampleSynth/BowedString.h"
#include "REDerur/_generators/SampleSynth/DspBlocks.h"
#include "REDerur/_generators/SampleSynth/MetronomeSounds.h"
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
constexpr double kBowedDuration = 3.0;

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
    // A tuner's bass: long and round, the body lifting the lowest
    // fundamentals so that B0 and E1 are clear to tune against.
    static const PluckTimbre bassGuitar{
        3.0, 12.0, 41.2, 0.4, 0.1, 0.22, 1200.0, 0.08,
        {{0.0, 1.0, 1.0}, {0.15, 0.25, 0.8}},
        {{38.0, 0.8, 6.0}, {90.0, 1.2, 2.0}, {400.0, 1.0, -3.0}},
        3500.0};
    // Gut or nylon strings strummed by the fingers on a small, long-necked body.
    static const PluckTimbre dombra{
        2.8, 4.0, 147.0, 0.45, 0.18, 0.2, 2600.0, 0.2,
        {{0.0, 1.0, 1.0}, {0.25, 0.3, 0.7}},
        {{220.0, 2.0, 4.0}, {520.0, 2.0, 3.0}, {1700.0, 1.5, 2.0}},
        6500.0};
    switch (timbre) {
    case Timbre::Banjo: return banjo;
    case Timbre::Balalaika: return balalaika;
    case Timbre::Guitar: return guitar;
    case Timbre::Ukulele: return ukulele;
    case Timbre::Mandolin: return mandolin;
    case Timbre::Bass: return bass;
    case Timbre::BassGuitar: return bassGuitar;
    case Timbre::Dombra: return dombra;
    case Timbre::Piano:
    case Timbre::Violin:
    case Timbre::Cello:
    case Timbre::DoubleBass:
        break;
    case Timbre::Tick:
    case Timbre::Bell:
        break;
    }
    return guitar;
}

bool isBowed(Timbre timbre)
{
    return timbre == Timbre::Violin || timbre == Timbre::Cello || timbre == Timbre::DoubleBass;
}

// Each bowed instrument's character: bow and body.
// Fields: stroke, attack, release, bowPosition, corner, scratch, noise,
// pressure, body {frequency, q, gainDb}, toneCutoff.
const BowTimbre& bowTimbre(Timbre timbre)
{
    // Bright, with the bridge's hill near 3 kHz and the air and wood modes
    // of a small body.
    static const BowTimbre violin{
        2.35, 0.12, 0.12, 0.11, 3200.0, 0.05, 0.012, 0.03,
        {{280.0, 3.0, 4.0}, {460.0, 3.0, 4.0}, {1500.0, 1.0, -4.0}, {2800.0, 1.5, 5.0}},
        9000.0};
    // Darker, a larger body lower down.
    static const BowTimbre cello{
        2.35, 0.15, 0.16, 0.12, 1400.0, 0.04, 0.01, 0.03,
        {{105.0, 2.5, 4.0}, {200.0, 2.5, 4.0}, {700.0, 1.0, -3.0}, {1800.0, 1.5, 3.0}},
        7000.0};
    // Dark and heavy; the lowest body mode keeps E1's fundamental strong.
    static const BowTimbre doubleBass{
        2.35, 0.18, 0.2, 0.13, 900.0, 0.03, 0.008, 0.03,
        {{45.0, 1.0, 4.0}, {110.0, 2.0, 3.0}, {450.0, 1.0, -3.0}, {1200.0, 1.5, 2.0}},
        5000.0};
    switch (timbre) {
    case Timbre::Cello: return cello;
    case Timbre::DoubleBass: return doubleBass;
    default: break;
    }
    return violin;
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
    if (timbre == Timbre::Tick)
        return renderTick();
    if (timbre == Timbre::Bell)
        return renderBell(frequency);
    const uint32_t seed = seedFor(timbre, frequency);
    if (timbre == Timbre::Piano)
        return finish(renderPiano(frequency, kPianoDuration, seed));
    if (isBowed(timbre))
        return finish(renderBowed(bowTimbre(timbre), frequency, kBowedDuration, seed));
    return finish(renderPluck(pluckTimbre(timbre), frequency, seed));
}

} // namespace SampleSynth
