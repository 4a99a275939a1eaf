#pragma once

#include <string>
#include <vector>

namespace REDerur {

// How a pianist reads the keys of a piano chord: every pressed key gets the
// letter and accidental that the chord's own spelling gives it (C m7 reads
// E flat and B flat, never D sharp and A sharp).
class PianoSpelling
{
public:
    struct Note
    {
        int key;        // 0 (C3) to 23 (B4)
        int letter;     // 0 C, 1 D, 2 E, 3 F, 4 G, 5 A, 6 B
        int accidental; // -2 double flat to 2 double sharp
        int octave;     // written octave: the key B3 spelled C flat reads C flat 4
    };

    // The notes of a chord of the piano table, lowest key first.
    static std::vector<Note> spell(int index);

    // "0" or "X" per key class C to B: the name of the chord's piano pictures.
    static std::string keyString(unsigned keys);

    // The chord whose spelling a key string's pictures use. A key string of one
    // chord keeps that chord's spelling; one that several chords share takes
    // the spelling with fewest double accidentals, then fewest accidentals,
    // the first in table order on a tie. -1 when no chord has it.
    static int decidingChord(const std::string& keyString);

    // The deciding chord's spelling for a key string, empty for an unknown one.
    static std::vector<Note> spellKeyString(const std::string& keyString);

    // "E", "Eb", "F#", "Bbb", "C##" followed by the octave: "Eb3".
    static std::string name(const Note& note);
};

} // namespace REDerur
