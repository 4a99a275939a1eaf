#pragma once

namespace REDerur {

// The ukulele's built-in chords in re-entrant tuning, one row per chord index
// (root block x 11 + quality offset). Values in string order: high G4, C4, E4,
// A4; 0 open, n fret n.
class UkuleleChordTable
{
public:
    static constexpr int chordCount = 132;
    static constexpr int valuesPerChord = 4;

    static const int values[chordCount][valuesPerChord];
};

} // namespace REDerur
