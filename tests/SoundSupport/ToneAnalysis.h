#pragma once

#include <QtGlobal>

#include <vector>

namespace ArpelioSound {

// Amplitude (fraction of full scale) of one frequency in count samples from
// `from`, by a single DFT bin (Goertzel) over a Hann window.
double toneLevel(const std::vector<qint16>& samples, qint64 from, qint64 count, double frequency);

// The strongest frequency between low and high Hz in count samples from
// `from`, to about 0.1 Hz.
double dominantFrequency(const std::vector<qint16>& samples, qint64 from, qint64 count, double low, double high);

// Index of the first sample at or after `from` whose magnitude reaches
// threshold (of 32767), or -1.
qint64 firstLoudSample(const std::vector<qint16>& samples, qint64 from, qint64 threshold);

// For each frequency (multiples of kRate / window), the index that ends the
// first sliding window of `window` samples (from `from` on) holding that tone
// at half its strongest level in the span; -1 where it never sounds. Tones
// that are whole multiples of kRate / window do not leak into each other's bin.
std::vector<qint64> toneOnsets(const std::vector<qint16>& samples, qint64 from, qint64 count,
                               const std::vector<double>& frequencies, int window);

} // namespace ArpelioSound
