#pragma once

#include <cstdint>
#include <vector>

namespace SampleSynth {

// The raw piano note (before fades and level): three slightly detuned strings
// of stiff, slightly stretched partials excited by a felt hammer, each partial
// with a quick first decay and a slow after-sound, plus the hammer's knock.
std::vector<float> renderPiano(double frequency, double duration, uint32_t seed);

} // namespace SampleSynth
