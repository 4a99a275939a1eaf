#pragma once

#include <QString>

#include <cstddef>
#include <vector>

// Pitch measurements on rendered and decoded notes, at the synthesiser's rate.
namespace SampleSynthTest {

double cents(double frequency, double target);

// Period by YIN, knowing nothing of the note: the first clear dip between
// 20 Hz and 6 kHz in a 2048-sample window from `start`.
double roughPitch(const std::vector<float>& x, size_t start);

// |DTFT| of a (windowed) segment at one frequency.
double magnitudeAt(const std::vector<double>& segment, double frequency);

// The fundamental, to a small fraction of a cent: the spectral peak near the
// rough pitch of the Hann-windowed span of `seconds` from `from`; 0 when the
// note is too short or has no pitch.
double fundamental(const std::vector<float>& x, double from = 0.05, double seconds = 1.0);

// Reads a 16-bit PCM WAV file; false if it is anything else.
bool readWav(const QString& path, std::vector<float>* samples, int* rate, int* channels);

// Decodes an MP3 file with the lame program.
bool decodeMp3(const QString& lame, const QString& mp3, std::vector<float>* samples, int* rate, int* channels);

} // namespace SampleSynthTest
