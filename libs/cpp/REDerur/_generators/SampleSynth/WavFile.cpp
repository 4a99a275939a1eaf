/*
 * Builds a complete 16-bit mono WAV file in memory, a 44-byte RIFF header followed by the samples,
 * all little-endian, and then writes it to disk in one call.
 */
#include "REDerur/_generators/SampleSynth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace SampleSynth {

namespace {

void put16(std::string& out, uint16_t v)
{
    // Low byte first: WAV fields are little-endian.
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, uint32_t v)
{
    // Low half first, so the four bytes come out least significant first.
    put16(out, static_cast<uint16_t>(v & 0xffff));
    put16(out, static_cast<uint16_t>(v >> 16));
}

} // namespace

bool writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate)
{
    // Two bytes per 16-bit sample: 44100 samples give 88200 data bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size counts everything after its own 8 bytes: the 36 remaining header bytes plus
    // the data.
    put32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    put32(bytes, 16);
    put16(bytes, 1); // PCM
    put16(bytes, 1); // mono
    put32(bytes, static_cast<uint32_t>(sampleRate));
    // Byte rate is the sample rate times the 2-byte block, e.g. 88200 for 44100 Hz.
    put32(bytes, static_cast<uint32_t>(sampleRate * 2));
    put16(bytes, 2);
    put16(bytes, 16);
    bytes += "data";
    put32(bytes, dataBytes);
    for (float s : samples) {
        // Clamped first so out-of-range input saturates: 0.5 gives lround(16383.5) = 16384, and -1
        // gives -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        // Going through int16_t keeps the two's-complement bits, so -1 is written as 0xFFFF.
        put16(bytes, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open or write converts to false here.
    return static_cast<bool>(file.flush());
}

} // namespace SampleSynth
