#pragma once

namespace REDerur {

// The six-string guitar's built-in chords in standard tuning, one row per chord
// index (root block x 11 + quality offset). Values in string order from the
// lowest string: E2, A2, D3, G3, B3, E4; 0 open, n fret n, -1 not played.
class GuitarChordTable
{
public:
    static constexpr int chordCount = 132;
    static constexpr int valuesPerChord = 6;

    static const int values[chordCount][valuesPerChord];
};

} // namespace REDerur
