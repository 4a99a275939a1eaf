#pragma once

namespace REDerur {

// The piano board's keys in its 800 x 194 frame, shared by the board widget
// and the picture generator. Keys are numbered 1 (A0) to 88 (C8). An interval
// {a, b} holds a <= x < b.
class PianoBoardTable
{
public:
    static constexpr int keyCount = 88;
    static constexpr int whiteKeyCount = 52;

    // The band where the black keys lie between the white ones.
    static constexpr int upperTop = 69;
    static constexpr int upperBottom = 112;
    // The band below the black keys, reached by the white keys only.
    static constexpr int lowerTop = 112;
    static constexpr int lowerBottom = 135;

    // Per key, from key 1 up; neighbours may leave a gap of one unit.
    static const int upperBand[keyCount][2];
    // Per white key, from A0 up: the key number and its interval.
    static const int lowerBand[whiteKeyCount][3];

    // MIDI number of a key: key 1 is 21.
    static int midiNote(int key) { return key + 20; }
    static bool isBlack(int key);
};

} // namespace REDerur
