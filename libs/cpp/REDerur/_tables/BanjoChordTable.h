#pragma once

namespace REDerur {

// The five-string banjo's built-in chords, one row per chord index (root block
// x 11 + quality offset). Values in string order: short fifth string (G4),
// fourth (D3), third (G3), second (B3), first (D4); 0 open, n fret n, -1 not played.
class BanjoChordTable
{
public:
    static constexpr int chordCount = 132;
    static constexpr int valuesPerChord = 5;

    static const int values[chordCount][valuesPerChord];
};

} // namespace REDerur
