#pragma once

namespace REDerur {

// The three-string balalaika's built-in chords, one row per chord index (root
// block x 11 + quality offset). Values in string order: E4, E4 (in unison), A4;
// 0 open, n fret n.
class BalalaikaChordTable
{
public:
    static constexpr int chordCount = 132;
    static constexpr int valuesPerChord = 3;

    static const int values[chordCount][valuesPerChord];
};

} // namespace REDerur
