#include "PianoChordTable.h"

namespace REDerur {

namespace {

// One bit per key, C3 the lowest.
enum : unsigned {
    C3 = 1u << 0,
    Cs3 = 1u << 1,
    D3 = 1u << 2,
    Ds3 = 1u << 3,
    E3 = 1u << 4,
    F3 = 1u << 5,
    Fs3 = 1u << 6,
    G3 = 1u << 7,
    Gs3 = 1u << 8,
    A3 = 1u << 9,
    As3 = 1u << 10,
    B3 = 1u << 11,
    C4 = 1u << 12,
    Cs4 = 1u << 13,
    D4 = 1u << 14,
    Ds4 = 1u << 15,
    E4 = 1u << 16,
    F4 = 1u << 17,
    Fs4 = 1u << 18,
    G4 = 1u << 19,
    Gs4 = 1u << 20,
    A4 = 1u << 21,
    As4 = 1u << 22,
    B4 = 1u << 23,
};

} // namespace

// Three keys for the triads, four for dim (the diminished seventh), 6, m6, 7,
// maj7 and m7, all five notes for the 9 chords; many voicings are inversions.
const unsigned PianoChordTable::keys[chordCount] = {
    // A (0)
    A3 | Cs4 | E4, // major
    C3 | E3 | A3, // m
    F3 | A3 | Cs4, // aug
    C3 | Ds3 | Fs3 | A3, // dim
    Fs3 | A3 | Cs4 | E4, // 6
    A3 | C4 | E4 | Fs4, // m6
    A3 | Cs4 | E4 | G4, // 7
    A3 | Cs4 | E4 | Gs4, // maj7
    A3 | C4 | E4 | G4, // m7
    A3 | Cs4 | E4 | G4 | B4, // 9
    A3 | D4 | E4, // sus4
    // A flat (11)
    Gs3 | C4 | Ds4, // major
    Gs3 | B3 | Ds4, // m: A flat, B, E flat
    C3 | E3 | Gs3, // aug
    D3 | F3 | Gs3 | B3, // dim
    F3 | Gs3 | C4 | Ds4, // 6
    Gs3 | B3 | Ds4 | F4, // m6
    C3 | Ds3 | Fs3 | Gs4, // 7
    Gs3 | C4 | Ds4 | G4, // maj7
    Gs3 | B3 | Ds4 | Fs4, // m7
    Gs3 | C4 | Ds4 | Fs4 | As4, // 9
    Gs3 | Cs4 | Ds4, // sus4
    // B (22)
    B3 | Ds4 | Fs4, // major
    B3 | D4 | Fs4, // m
    G3 | B3 | Ds4, // aug
    D3 | F3 | Gs3 | B3, // dim
    Gs3 | B3 | Ds4 | Fs4, // 6
    B3 | D4 | Fs4 | Gs4, // m6
    B3 | Ds4 | Fs4 | A4, // 7
    B3 | Ds4 | Fs4 | As4, // maj7
    B3 | D4 | Fs4 | A4, // m7
    Cs3 | B3 | Ds4 | Fs4 | A4, // 9
    B3 | E4 | Fs4, // sus4
    // B flat (33)
    As3 | D4 | F4, // major
    As3 | Cs4 | F4, // m
    D3 | Fs3 | As3, // aug
    E3 | G3 | As3 | Cs4, // dim
    G3 | As3 | D4 | F4, // 6
    As3 | Cs4 | F4 | G4, // m6
    As3 | D4 | F4 | Gs4, // 7
    As3 | D4 | F4 | A4, // maj7
    As3 | Cs4 | F4 | Gs4, // m7
    C3 | As3 | D4 | F4 | Gs4, // 9
    As3 | Ds4 | F4, // sus4
    // C (44)
    C3 | E3 | G3, // major
    C3 | Ds3 | G3, // m
    C3 | E3 | Gs3, // aug
    C3 | Ds3 | Fs3 | A3, // dim
    A3 | C4 | E4 | G4, // 6
    C3 | Ds3 | G3 | A3, // m6
    C3 | E3 | G3 | As3, // 7
    C3 | E3 | G3 | B3, // maj7
    C3 | Ds3 | G3 | As3, // m7
    C3 | E3 | G3 | As3 | D4, // 9
    C3 | F3 | G3, // sus4
    // D (55)
    D3 | Fs3 | A3, // major
    D3 | F3 | A3, // m
    D3 | Fs3 | As3, // aug
    D3 | F3 | Gs3 | B3, // dim
    B3 | D4 | Fs4 | A4, // 6
    D3 | F3 | A3 | B3, // m6
    D3 | Fs3 | A3 | C4, // 7
    D3 | Fs3 | A3 | Cs4, // maj7
    D3 | F3 | A3 | C4, // m7
    D3 | Fs3 | A3 | C4 | E4, // 9
    D3 | G3 | A3, // sus4
    // D flat (66)
    Cs3 | F3 | Gs3, // major
    Cs3 | E3 | Gs3, // m
    F3 | A3 | Cs4, // aug
    E3 | G3 | As3 | Cs4, // dim
    As3 | Cs4 | F4 | Gs4, // 6
    Cs3 | E3 | Gs3 | As3, // m6
    Cs3 | F3 | Gs3 | B3, // 7
    Cs3 | F3 | Gs3 | C4, // maj7
    Cs3 | E3 | Gs3 | B3, // m7
    Cs3 | F3 | Gs3 | B3 | Ds4, // 9
    Cs3 | Fs3 | Gs3, // sus4
    // E (77)
    E3 | Gs3 | B3, // major
    E3 | G3 | B3, // m
    C3 | E3 | Gs3, // aug
    E3 | G3 | As3 | Cs4, // dim
    Cs3 | E3 | Gs3 | B3, // 6
    E3 | G3 | B3 | Cs4, // m6
    E3 | Gs3 | B3 | D4, // 7
    E3 | Gs3 | B3 | Ds4, // maj7
    E3 | G3 | B3 | D4, // m7
    E3 | Gs3 | B3 | D4 | Fs4, // 9
    E3 | A3 | B3, // sus4
    // E flat (88)
    Ds3 | G3 | As3, // major
    Ds3 | Fs3 | As3, // m
    G3 | B3 | Ds4, // aug
    C3 | Ds3 | Fs3 | A3, // dim
    C3 | Ds3 | G3 | As3, // 6
    Ds3 | Fs3 | As3 | C4, // m6
    Ds3 | G3 | As3 | Cs4, // 7
    Ds3 | G3 | As3 | D4, // maj7
    Ds3 | Fs3 | As3 | Cs4, // m7
    Ds3 | G3 | As3 | Cs4 | F4, // 9
    Ds3 | Gs3 | As3, // sus4
    // F (99)
    F3 | A3 | C4, // major
    F3 | Gs3 | C4, // m
    F3 | A3 | Cs4, // aug
    D3 | F3 | Gs3 | B3, // dim
    D3 | F3 | A3 | C4, // 6
    F3 | Gs3 | C4 | D4, // m6
    F3 | A3 | C4 | Ds4, // 7
    F3 | A3 | C4 | E4, // maj7
    F3 | Gs3 | C4 | Ds4, // m7
    F3 | A3 | C4 | Ds4 | G4, // 9
    F3 | As3 | C4, // sus4
    // G (110)
    G3 | B3 | D4, // major
    G3 | As3 | D4, // m
    G3 | B3 | Ds4, // aug
    E3 | G3 | As3 | Cs4, // dim
    E3 | G3 | B3 | D4, // 6
    G3 | As3 | D4 | E4, // m6
    G3 | B3 | D4 | F4, // 7
    G3 | B3 | D4 | Fs4, // maj7
    G3 | As3 | D4 | F4, // m7
    G3 | B3 | D4 | F4 | A4, // 9: G, B, D, F, A
    G3 | C4 | D4, // sus4
    // G flat (121)
    Fs3 | As3 | Cs4, // major
    Fs3 | A3 | Cs4, // m
    D3 | Fs3 | As3, // aug
    C3 | Ds3 | Fs3 | A3, // dim
    Ds3 | Fs3 | As3 | Cs4, // 6
    Fs3 | A3 | Cs4 | Ds4, // m6
    Fs3 | As3 | Cs4 | E4, // 7
    Fs3 | As3 | Cs4 | F4, // maj7
    Fs3 | A3 | Cs4 | E4, // m7
    Fs3 | As3 | Cs4 | E4 | Gs4, // 9: G flat, B flat, D flat, E, A flat
    Fs3 | B3 | Cs4, // sus4
};

int PianoChordTable::value(int index, int key)
{
    return keys[index] & (1u << key) ? 0 : -1;
}

} // namespace REDerur
