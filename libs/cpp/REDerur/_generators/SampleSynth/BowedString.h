#pragma once

#include "REDerur/_generators/SampleSynth/PluckedString.h"

#include <cstdint>
#include <vector>

namespace SampleSynth {

struct BowTimbre {
    double stroke;       // seconds the bow keeps the string going
    double attack;       // seconds until the Helmholtz motion is established
    double release;      // decay time constant after the bow leaves, seconds
    double bowPosition;  // distance of the bow from the bridge, fraction of the string
    double corner;       // Hz; the rounded corner of the Helmholtz wave rolls the spectrum off above it
    double scratch;      // share of bow noise at the start of the stroke
    double noise;        // share of bow noise while the note sounds
    double pressure;     // depth of the slow changes of bow pressure, fraction of the level
    std::vector<BodyMode> body;
    double toneCutoff;   // Hz
};

// The raw note (before fades and level) of a bowed string in Helmholtz
// motion: every partial is an exact multiple of the frequency, as the bow
// locks the string's modes to one period, so the note holds its pitch from
// the first period to the last.
std::vector<float> renderBowed(const BowTimbre& timbre, double frequency, double duration, uint32_t seed);

} // namespace SampleSynth
