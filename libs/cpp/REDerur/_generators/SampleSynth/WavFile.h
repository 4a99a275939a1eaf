#pragma once

#include <string>
#include <vector>

namespace SampleSynth {

// Writes mono PCM (full scale +-1) as a 16-bit WAV file; false on a write error.
bool writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate);

} // namespace SampleSynth
