#include "PianoSpelling.h"

#include "PianoChordTable.h"

namespace REDerur {

namespace {

constexpr int kNaturalClass[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr char kLetters[] = "CDEFGAB";

// The root blocks in table order: A, A flat, B, B flat, C, D, D flat, E, E flat, F, G, G flat.
struct Root
{
    int letter;
    int accidental;
};
constexpr Root kRoots[12] = {{5, 0}, {5, -1}, {6, 0}, {6, -1}, {0, 0}, {1, 0},
                             {1, -1}, {2, 0}, {2, -1}, {3, 0}, {4, 0}, {4, -1}};

// Per quality offset, the letter steps above the root of each interval in
// semitones (-1: not a tone of the chord). dim is the diminished seventh, 9 the
// dominant ninth.
constexpr int kSteps[11][12] = {
    //  0   1   2   3   4   5   6   7   8   9  10  11
    {0, -1, -1, -1, 2, -1, -1, 4, -1, -1, -1, -1}, // major
    {0, -1, -1, 2, -1, -1, -1, 4, -1, -1, -1, -1}, // m
    {0, -1, -1, -1, 2, -1, -1, -1, 4, -1, -1, -1}, // aug
    {0, -1, -1, 2, -1, -1, 4, -1, -1, 6, -1, -1},  // dim
    {0, -1, -1, -1, 2, -1, -1, 4, -1, 5, -1, -1},  // 6
    {0, -1, -1, 2, -1, -1, -1, 4, -1, 5, -1, -1},  // m6
    {0, -1, -1, -1, 2, -1, -1, 4, -1, -1, 6, -1},  // 7
    {0, -1, -1, -1, 2, -1, -1, 4, -1, -1, -1, 6},  // maj7
    {0, -1, -1, 2, -1, -1, -1, 4, -1, -1, 6, -1},  // m7
    {0, -1, 1, -1, 2, -1, -1, 4, -1, -1, 6, -1},   // 9
    {0, -1, -1, -1, -1, 3, -1, 4, -1, -1, -1, -1}, // sus4
};

int rootClass(const Root& root)
{
    return (kNaturalClass[root.letter] + root.accidental + 12) % 12;
}

} // namespace

std::vector<PianoSpelling::Note> PianoSpelling::spell(int index)
{
    std::vector<Note> notes;
    if (index < 0 || index >= PianoChordTable::chordCount)
        return notes;
    const Root root = kRoots[index / 11];
    const int quality = index % 11;
    const bool flatSide = root.accidental < 0 || root.letter == 3; // F and the flat roots
    for (int key = 0; key < PianoChordTable::valuesPerChord; ++key) {
        if (!(PianoChordTable::keys[index] & (1u << key)))
            continue;
        const int keyClass = key % 12;
        const int step = kSteps[quality][(keyClass - rootClass(root) + 12) % 12];
        int letter;
        if (step >= 0) {
            letter = (root.letter + step) % 7;
        } else {
            // Not a tone of the chord: the plain name on the root's side.
            letter = 0;
            while (letter < 6 && kNaturalClass[letter + 1] <= keyClass)
                ++letter;
            if (kNaturalClass[letter] != keyClass && flatSide)
                letter = (letter + 1) % 7;
        }
        int accidental = keyClass - kNaturalClass[letter];
        if (accidental > 6)
            accidental -= 12;
        if (accidental < -6)
            accidental += 12;
        const int pitch = 48 + key; // C3 is 48, middle C 60
        const int octave = (pitch - kNaturalClass[letter] - accidental) / 12 - 1;
        notes.push_back({key, letter, accidental, octave});
    }
    return notes;
}

std::string PianoSpelling::keyString(unsigned keys)
{
    std::string text(12, 'X');
    for (int key = 0; key < PianoChordTable::valuesPerChord; ++key) {
        if (keys & (1u << key))
            text[key % 12] = '0';
    }
    return text;
}

int PianoSpelling::decidingChord(const std::string& keyString)
{
    // Among the chords with this key string: no double accidental first, then
    // the fewest accidentals, then table order. A picture shared by D dim and
    // A flat dim must not read E double flat when D dim is shown on it.
    int best = -1;
    int bestDoubles = 0;
    int bestAccidentals = 0;
    for (int index = 0; index < PianoChordTable::chordCount; ++index) {
        if (PianoSpelling::keyString(PianoChordTable::keys[index]) != keyString)
            continue;
        int doubles = 0;
        int accidentals = 0;
        for (const Note& note : spell(index)) {
            if (note.accidental != 0)
                ++accidentals;
            if (note.accidental < -1 || note.accidental > 1)
                ++doubles;
        }
        if (best < 0 || doubles < bestDoubles || (doubles == bestDoubles && accidentals < bestAccidentals)) {
            best = index;
            bestDoubles = doubles;
            bestAccidentals = accidentals;
        }
    }
    return best;
}

std::vector<PianoSpelling::Note> PianoSpelling::spellKeyString(const std::string& keyString)
{
    return spell(decidingChord(keyString));
}

std::string PianoSpelling::name(const Note& note)
{
    std::string text(1, kLetters[note.letter]);
    for (int i = 0; i < note.accidental; ++i)
        text += '#';
    for (int i = 0; i > note.accidental; --i)
        text += 'b';
    return text + std::to_string(note.octave);
}

} // namespace REDerur
