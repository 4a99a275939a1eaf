#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace SampleSynth {

// One string of a plucked note; several voices make a doubled course or the
// two planes in which a string swings.
struct StringVoice {
    double detuneCents;
    double gain;
    double decayScale; // multiplies the string's decay times
};

// A resonance of the instrument's body or head.
struct BodyMode {
    double frequency;
    double q;
    double gainDb;
};

struct PluckTimbre {
    double duration;      // seconds
    double t60;           // decay time of the fundamental at t60Frequency, seconds
    double t60Frequency;  // Hz
    double t60Slope;      // decay time scales with (t60Frequency / frequency) ^ t60Slope
    double highT60Ratio;  // decay time near 4 kHz relative to the fundamental's
    double pickPosition;  // distance of the pluck from the bridge, fraction of the string
    double pickCutoff;    // Hz; low for a finger, high for a hard pick
    double noise;         // share of noise in the pluck
    std::vector<StringVoice> voices;
    std::vector<BodyMode> body;
    double toneCutoff;    // Hz
};

// Karplus-Strong string loop with a one-pole loss filter and a first-order
// allpass for the fractional part of the period, tuned so that the loop's
// total phase delay at the fundamental is exactly one period.
class StringLoop
{
public:
    // t60 and t60High: decay times at the fundamental and near 4 kHz.
    StringLoop(double frequency, double t60, double t60High, double sampleRate);

    double process(double input);

private:
    std::vector<double> m_line;
    std::size_t m_pos = 0;
    double m_allpass;
    double m_apX1 = 0.0;
    double m_apY1 = 0.0;
    double m_lossGain;
    double m_lossPole;
    double m_lossY1 = 0.0;
};

// The raw note (before fades and level): string voices excited by one pluck,
// coloured by the body.
std::vector<float> renderPluck(const PluckTimbre& timbre, double frequency, uint32_t seed);

} // namespace SampleSynth
