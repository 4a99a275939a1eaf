#pragma once

namespace REDerur {

// The four-string bass's built-in chords in low positions, one row per chord
// index (root block x 11 + quality offset). Values in string order: E1, A1, D2,
// G2; 0 open, n fret n, -1 not played. Each row is the mandolin row of the
// same index read backwards.
class BassChordTable
{
public:
    static constexpr int chordCount = 132;
    static constexpr int valuesPerChord = 4;

    static const int values[chordCount][valuesPerChord];
};

} // namespace REDerur
