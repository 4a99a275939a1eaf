/*
 * Holds, for each instrument, the staff y of each natural note from the lowest note up, and looks
 * up an instrument's table by name. Each table is a fixed array of Entry. The instrument template
 * pairs a table with a name and an element count deduced from the array. table() lowercases the
 * request, walks the instruments list until a name matches and reports the count through its out
 * parameter.
 */
#include "StaffPositions.h"

namespace REDerur {

namespace {

// 52 naturals, A0 to C8. As in every table here, y falls as the note rises, in steps that vary (7,
// 5, 6 at the bottom), so no entry can be computed from its neighbours.
const StaffPositions::Entry piano[] = {
    {"A0", 322}, {"B0", 315}, {"C1", 310}, {"D1", 304}, {"E1", 298}, {"F1", 292}, {"G1", 286}, {"A1", 281},
    {"B1", 274}, {"C2", 269}, {"D2", 261}, {"E2", 257}, {"F2", 250}, {"G2", 245}, {"A2", 238}, {"B2", 232},
    {"C3", 225}, {"D3", 219}, {"E3", 214}, {"F3", 209}, {"G3", 201}, {"A3", 196}, {"B3", 189}, {"C4", 184},
    {"D4", 177}, {"E4", 173}, {"F4", 166}, {"G4", 160}, {"A4", 154}, {"B4", 148}, {"C5", 141}, {"D5", 136},
    {"E5", 130}, {"F5", 124}, {"G5", 118}, {"A5", 112}, {"B5", 106}, {"C6", 100}, {"D6", 94}, {"E6", 88},
    {"F6", 82}, {"G6", 76}, {"A6", 69}, {"B6", 63}, {"C7", 57}, {"D7", 52}, {"E7", 46}, {"F7", 40},
    {"G7", 34}, {"A7", 28}, {"B7", 22}, {"C8", 15},
};

// 15 entries, C4 to C6.
const StaffPositions::Entry ukulele[] = {
    {"C4", 293}, {"D4", 278}, {"E4", 261}, {"F4", 244}, {"G4", 230}, {"A4", 212}, {"B4", 196}, {"C5", 180},
    {"D5", 165}, {"E5", 147}, {"F5", 130}, {"G5", 116}, {"A5", 101}, {"B5", 85}, {"C6", 70},
};

const StaffPositions::Entry guitar[] = {
    {"E2", 310}, {"F2", 301}, {"G2", 288}, {"A2", 279}, {"B2", 270}, {"C3", 259}, {"D3", 251}, {"E3", 240},
    {"F3", 232}, {"G3", 222}, {"A3", 213}, {"B3", 203}, {"C4", 194}, {"D4", 183}, {"E4", 175}, {"F4", 164},
    {"G4", 154}, {"A4", 146}, {"B4", 137}, {"C5", 125}, {"D5", 118}, {"E5", 107}, {"F5", 97}, {"G5", 87},
    {"A5", 79}, {"B5", 69}, {"C6", 59}, {"D6", 49},
};

const StaffPositions::Entry bass[] = {
    {"E1", 319}, {"F1", 303}, {"G1", 292}, {"A1", 280}, {"B1", 266}, {"C2", 255}, {"D2", 241}, {"E2", 228},
    {"F2", 216}, {"G2", 202}, {"A2", 191}, {"B2", 178}, {"C3", 166}, {"D3", 154}, {"E3", 144}, {"F3", 128},
    {"G3", 118}, {"A3", 104}, {"B3", 90}, {"C4", 77}, {"D4", 67},
};

const StaffPositions::Entry violin[] = {
    {"G3", 317}, {"A3", 297}, {"B3", 282}, {"C4", 268}, {"D4", 252}, {"E4", 238}, {"F4", 224}, {"G4", 210},
    {"A4", 195}, {"B4", 180}, {"C5", 166}, {"D5", 151}, {"E5", 135}, {"F5", 120}, {"G5", 109}, {"A5", 94},
    {"B5", 76},
};

const StaffPositions::Entry mandolin[] = {
    {"G3", 315}, {"A3", 302}, {"B3", 288}, {"C4", 273}, {"D4", 263}, {"E4", 248}, {"F4", 234}, {"G4", 217},
    {"A4", 205}, {"B4", 190}, {"C5", 183}, {"D5", 166}, {"E5", 158}, {"F5", 145}, {"G5", 125}, {"A5", 109},
    {"B5", 98}, {"C6", 82}, {"D6", 71}, {"E6", 56}, {"F6", 43}, {"G6", 29}, {"A6", 17},
};

const StaffPositions::Entry banjo[] = {
    {"D3", 321}, {"E3", 306}, {"F3", 293}, {"G3", 280}, {"A3", 268}, {"B3", 258}, {"C4", 245}, {"D4", 231},
    {"E4", 222}, {"F4", 210}, {"G4", 195}, {"A4", 184}, {"B4", 173}, {"C5", 160}, {"D5", 147}, {"E5", 135},
    {"F5", 124}, {"G5", 111}, {"A5", 101}, {"B5", 89}, {"C6", 75},
};

const StaffPositions::Entry balalaika[] = {
    {"E4", 268}, {"F4", 252}, {"G4", 234}, {"A4", 217}, {"B4", 201}, {"C5", 184}, {"D5", 169}, {"E5", 152},
    {"F5", 137}, {"G5", 117}, {"A5", 103}, {"B5", 84}, {"C6", 70}, {"D6", 51}, {"E6", 36},
};

struct Instrument
{
    const char* name;
    const StaffPositions::Entry* entries;
    int count;
};

// N comes from the array type, so a count cannot drift from its table when notes are added or
// removed.
template<int N>
constexpr Instrument instrument(const char* name, const StaffPositions::Entry (&entries)[N])
{
    return {name, entries, N};
}

// In the order the names are compared.
const Instrument instruments[] = {
    instrument("piano", piano),
    instrument("ukulele", ukulele),
    instrument("guitar", guitar),
    instrument("bass", bass),
    instrument("violin", violin),
    instrument("mandolin", mandolin),
    instrument("banjo", banjo),
    instrument("balalaika", balalaika),
};

} // namespace

// count must point to writable storage: it is written on both the found and the not-found path.
const StaffPositions::Entry* StaffPositions::table(const QString& instrument, int* count)
{
    // Lowercasing makes "Piano" and "PIANO" find the piano table. No trimming is done, so " piano"
    // finds nothing.
    const QString name = instrument.toLower();
    for (const Instrument& candidate : instruments) {
        if (name == QLatin1String(candidate.name)) {
            *count = candidate.count;
            return candidate.entries;
        }
    }
    *count = 0;
    return nullptr;
}

} // namespace REDerur
