#pragma once

#include <string>
#include <vector>

namespace SampleSynth {

// Encodes mono PCM at kSampleRate to an MP3 file with the lame program at a
// fixed bit rate and without replay-gain analysis, so that the same samples
// always give the same bytes. Goes through temporary files next to mp3Path
// and renames at the end, so mp3Path never holds half a file. On failure
// returns false with a message in *error.
bool encodeMp3(const std::string& lame, const std::vector<float>& samples, const std::string& mp3Path, std::string* error);

} // namespace SampleSynth
