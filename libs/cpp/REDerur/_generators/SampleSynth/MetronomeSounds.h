#pragma once

#include "REDerur/_generators/SampleSynth/SampleTable.h"

#include <string>
#include <vector>

namespace SampleSynth {

// The metronome's click: a few damped wood modes and a breath of noise that
// reach their peak within a tenth of a millisecond and are gone after 40 ms.
std::vector<float> renderTick();

// The metronome's accent bell: partials over a clear fundamental at the given
// frequency, struck at once and ringing for about a second.
std::vector<float> renderBell(double frequency);

// The sounds the program reads as WAV files, not encoded: tick.wav, bell.wav.
std::vector<SampleJob> wavJobs();

// Writes a WAV job's sound through a temporary file, so that the file never
// holds half a sound; false with a message in *error.
bool writeWavJob(const SampleJob& job, const std::string& folder, std::string* error);

} // namespace SampleSynth
