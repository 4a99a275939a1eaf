#pragma once

#include <vector>

namespace REDerur {

// One string of a note finder's neck picture: where a click on it names a
// note, in the 800 x 194 frame every neck picture is drawn in. Strings are
// listed from the top of the picture to the bottom.
struct BoardString
{
    int openNote;      // MIDI number (60 = C4) of the open string
    int pointCount;    // the open string at the left, then one semitone per point and fret
    const short* x;
    const short* y;
    int bodyCount;     // points beyond the frets that name the open note
    const short* bodyX;
    const short* bodyY;
    int firstFret;     // a short string's peg sits at this fret wire, its first point
                       // (the open string) by the peg; 0 for a string from the nut
    double gauge;      // thickness in frame units, for drawing
    bool wound;
    int course;        // strings sounding together as one (the mandolin's pairs)
};

// The click map of one fretted or bowed board, shared by the board widget and
// the picture generator that draws its neck and markers.
class FrettedBoardTable
{
public:
    struct Point
    {
        int x;
        int y;
        int note;      // MIDI number
        bool body;
    };

    const char* instrument;  // "Ukulele": picture names as they stand, sample names lower-cased
    int stringCount;
    const BoardString* strings;
    int lowestNote;
    int highestNote;
    // The board's range in the order the training draws from, board spelling ("C4#").
    int trainingCount;
    const char* const* trainingNotes;
    int lastTested;          // a note tested after every other one, -1 for none
    bool fretted;            // false: a bowed fingerboard without frets

    // Every reference point in test order: naturals from the lowest note up,
    // then sharps from the lowest up, the points of one note by ascending x
    // (body points so come last within their note); lastTested at the very end.
    std::vector<Point> pointsInTestOrder() const;

    // A note's pitch class and octave: 61 is a sharp, letter "C", octave 4.
    static bool isSharp(int note);
    static const char* letter(int note);
    static int octave(int note);

    static const FrettedBoardTable ukulele;
    static const FrettedBoardTable violin;
    static const FrettedBoardTable bass;
    static const FrettedBoardTable balalaika;
    static const FrettedBoardTable banjo;
    static const FrettedBoardTable mandolin;
    static const FrettedBoardTable guitar;
};

} // namespace REDerur
