#pragma once

#include <vector>

namespace SampleSynth {

constexpr int kSampleRate = 44100;

// Every note peaks at this level, so that six notes sounding together, even
// with their peaks aligned, stay below full scale (6 x 0.158 = 0.95).
constexpr float kSamplePeak = 0.158f;

enum class Timbre {
    Banjo,
    Balalaika,
    Guitar,
    Ukulele,
    Mandolin,
    Piano,
    Bass,
    // Bowed strings.
    Violin,
    Cello,
    DoubleBass,
    // Plucked strings of the tuners.
    BassGuitar,
    Dombra,

    // The metronome's sounds, written as WAV (MetronomeSounds.h).
    Tick,
    Bell,
};

// One note of the given instrument sound at the given fundamental frequency:
// mono PCM at kSampleRate, starting and ending at silence, peak kSamplePeak.
// The same arguments always give the same samples.
std::vector<float> renderNote(Timbre timbre, double frequency);

} // namespace SampleSynth
