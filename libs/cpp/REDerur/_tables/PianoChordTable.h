#pragma once

namespace REDerur {

// The piano's built-in chords on the two octaves C3 to B4, one entry per chord
// index (root block x 11 + quality offset): bit k set when the key C3 + k
// semitones is pressed.
class PianoChordTable
{
public:
    static constexpr int chordCount = 132;
    static constexpr int valuesPerChord = 24;

    static const unsigned keys[chordCount];

    // The value of key 0 to 23 in chord index: 0 pressed, -1 not pressed.
    static int value(int index, int key);
};

} // namespace REDerur
