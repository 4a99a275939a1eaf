#pragma once

namespace REDerur {

// The four-string bass's chords in high positions (frets 5 to 12 and open
// strings), one row per chord index (root block x 11 + quality offset). Values
// in string order: E1, A1, D2, G2; 0 open, n fret n, -1 not played.
class Bass2ChordTable
{
public:
    static constexpr int chordCount = 132;
    static constexpr int valuesPerChord = 4;

    static const int values[chordCount][valuesPerChord];
};

} // namespace REDerur
