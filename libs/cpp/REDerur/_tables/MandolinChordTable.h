#pragma once

namespace REDerur {

// The mandolin's built-in chords, one row per chord index (root block x 11 +
// quality offset). Values in string order: G3, D4, A4, E5; 0 open, n fret n,
// -1 not played. Each row is the bass row of the same index read backwards.
class MandolinChordTable
{
public:
    static constexpr int chordCount = 132;
    static constexpr int valuesPerChord = 4;

    static const int values[chordCount][valuesPerChord];
};

} // namespace REDerur
