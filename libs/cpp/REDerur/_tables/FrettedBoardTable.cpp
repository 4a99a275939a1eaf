/*
 * Holds the click maps of seven instrument boards as static tables and derives the order in which
 * a board's reference points are tested. Each string keeps parallel x and y arrays, one entry per
 * semitone from its open note, plus optional body points. A BoardString row ties these arrays to
 * the open note and the drawing data. A FrettedBoardTable groups the rows with the board's range,
 * training notes and last tested note. pointsInTestOrder flattens the rows into Points and sorts
 * them, and isSharp, letter and octave split a MIDI number into the parts of its name.
 */
#include "FrettedBoardTable.h"

#include <algorithm>

namespace REDerur {

namespace {

// One letter per pitch class from C. A sharp shares the letter of the natural below it (index 1 is
// "C" for C#), so the sharp sign has to come from isSharp.
const char* const kLetters[12] = {"C", "C", "D", "D", "E", "F", "F", "G", "G", "A", "A", "B"};

// Ukulele: A, E, C and G strings, frets 0 to 15, body points beyond.
const short ukuleleAX[] = {92, 150, 200, 250, 300, 340, 380, 420, 455, 495, 526, 555, 585, 615, 640, 665};
// Parallel to the X array above: entry i of both is the point sounding openNote + i, so both
// arrays must keep the length given as pointCount.
const short ukuleleAY[] = {67, 69, 67, 67, 64, 67, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64};
// Body points name the string's open note, here A4 (69), wherever they lie beyond the last fret.
const short ukuleleABodyX[] = {702, 735, 762, 785};
const short ukuleleABodyY[] = {62, 62, 62, 62};
const short ukuleleEX[] = {92, 150, 200, 250, 300, 340, 380, 420, 457, 495, 525, 555, 587, 615, 640, 665};
const short ukuleleEY[] = {89, 89, 89, 89, 89, 89, 89, 89, 89, 89, 89, 89, 89, 89, 89, 89};
const short ukuleleEBodyX[] = {702, 735, 762, 785};
const short ukuleleEBodyY[] = {92, 92, 92, 92};
const short ukuleleCX[] = {108, 148, 200, 250, 295, 340, 380, 420, 460, 492, 525, 557, 585, 615, 638, 665};
const short ukuleleCY[] = {119, 119, 114, 119, 114, 114, 119, 119, 119, 119, 119, 119, 119, 119, 119, 119};
const short ukuleleCBodyX[] = {696, 734, 765, 783};
const short ukuleleCBodyY[] = {120, 120, 120, 120};
const short ukuleleGX[] = {92, 150, 200, 250, 300, 340, 380, 420, 455, 490, 525, 555, 585, 615, 640, 665};
const short ukuleleGY[] = {142, 139, 142, 144, 142, 142, 144, 142, 144, 149, 149, 144, 149, 144, 149, 144};
const short ukuleleGBodyX[] = {706, 743, 782};
const short ukuleleGBodyY[] = {149, 149, 150};

// Fields follow BoardString order: open note, point count, fret arrays, body count, body arrays,
// first fret, gauge, wound, course. The A row's 16 points end at 69 + 15 = 84, the board's
// highestNote. The G row has three body points to match its three-entry body arrays.
const BoardString ukuleleStrings[] = {
    {69, 16, ukuleleAX, ukuleleAY, 4, ukuleleABodyX, ukuleleABodyY, 0, 1.5, false, 1},
    {64, 16, ukuleleEX, ukuleleEY, 4, ukuleleEBodyX, ukuleleEBodyY, 0, 1.75, false, 1},
    {60, 16, ukuleleCX, ukuleleCY, 4, ukuleleCBodyX, ukuleleCBodyY, 0, 2.0, false, 1},
    {67, 16, ukuleleGX, ukuleleGY, 3, ukuleleGBodyX, ukuleleGBodyY, 0, 1.6, false, 1},
};
// Board spelling puts the letter, then the octave, then the sharp sign: "G4#" is MIDI 68.
const char* const ukuleleTraining[] = {"C4", "C5", "C6", "D4", "D5", "E4", "E5", "F4", "F5", "G4", "G5", "A4", "A5",
    "B4", "B5", "G4#", "G5#", "A4#", "A5#", "C4#", "C5#", "D4#", "D5#", "F4#", "F5#"};

// Violin: E, A, D and G strings, the open string and seven semitones above it.
const short violinEX[] = {185, 245, 306, 365, 422, 476, 529, 580};
// The violin has no body arrays: its rows pass nullptr with a body count of 0, so the body loop in
// pointsInTestOrder never reads them.
const short violinEY[] = {61, 56, 54, 52, 51, 49, 49, 45};
const short violinAX[] = {185, 246, 304, 365, 424, 475, 528, 580};
const short violinAY[] = {80, 81, 80, 77, 78, 74, 76, 74};
const short violinDX[] = {185, 246, 304, 364, 423, 476, 530, 582};
const short violinDY[] = {97, 101, 100, 101, 102, 101, 102, 99};
const short violinGX[] = {185, 246, 304, 366, 422, 475, 529, 582};
const short violinGY[] = {114, 121, 119, 121, 122, 124, 125, 125};

// Eight points give the open note and seven semitones. The E row ends at 76 + 7 = 83, the
// highestNote, and the G row opens at 55, the lowestNote.
const BoardString violinStrings[] = {
    {76, 8, violinEX, violinEY, 0, nullptr, nullptr, 0, 0.9, false, 1},
    {69, 8, violinAX, violinAY, 0, nullptr, nullptr, 0, 1.2, false, 1},
    {62, 8, violinDX, violinDY, 0, nullptr, nullptr, 0, 1.45, true, 1},
    {55, 8, violinGX, violinGY, 0, nullptr, nullptr, 0, 1.75, true, 1},
};
const char* const violinTraining[] = {"C4", "C5", "D4", "D5", "E4", "E5", "F4", "F5", "G3", "G4", "G5", "A3", "A4",
    "A5", "B3", "B4", "B5", "G3#", "G4#", "G5#", "A3#", "A4#", "A5#", "C4#", "C5#", "D4#", "D5#", "F4#", "F5#"};

// Bass: G, D, A and E strings, frets 0 to 20, one body point each.
const short bassGX[] = {73, 114, 171, 222, 271, 316, 358, 398, 437, 472, 507, 538, 569, 597, 625, 649, 674, 697, 719, 735, 759};
const short bassGY[] = {67, 67, 69, 67, 64, 64, 64, 63, 63, 61, 62, 59, 61, 60, 59, 58, 58, 59, 59, 58, 58};
// A single body point per string, to the right of its 21st point, names the open note.
const short bassGBodyX[] = {785};
const short bassGBodyY[] = {56};
const short bassDX[] = {73, 115, 170, 223, 268, 318, 357, 399, 437, 473, 506, 539, 568, 598, 625, 649, 673, 696, 718, 739, 759};
const short bassDY[] = {79, 78, 79, 78, 77, 77, 77, 79, 77, 78, 77, 77, 77, 76, 77, 77, 77, 77, 76, 76, 78};
const short bassDBodyX[] = {785};
const short bassDBodyY[] = {75};
const short bassAX[] = {73, 116, 171, 221, 270, 315, 359, 397, 434, 471, 507, 539, 568, 598, 624, 650, 674, 696, 718, 739, 758};
const short bassAY[] = {91, 91, 91, 91, 91, 91, 93, 92, 93, 93, 95, 94, 95, 94, 94, 96, 94, 96, 95, 96, 97};
const short bassABodyX[] = {785};
const short bassABodyY[] = {94};
const short bassEX[] = {73, 117, 170, 221, 270, 315, 358, 396, 435, 472, 506, 538, 569, 597, 625, 649, 674, 698, 719, 738, 758};
const short bassEY[] = {103, 104, 105, 105, 109, 107, 107, 108, 108, 109, 111, 111, 112, 112, 112, 113, 113, 114, 113, 114, 114};
const short bassEBodyX[] = {785};
const short bassEBodyY[] = {112};

// Twenty-one points per string reach fret 20. The G row ends at 43 + 20 = 63, the highestNote, and
// the E row's 28 (E1) is the lowestNote.
const BoardString bassStrings[] = {
    {43, 21, bassGX, bassGY, 1, bassGBodyX, bassGBodyY, 0, 2.2, true, 1},
    {38, 21, bassDX, bassDY, 1, bassDBodyX, bassDBodyY, 0, 2.6, true, 1},
    {33, 21, bassAX, bassAY, 1, bassABodyX, bassABodyY, 0, 3.0, true, 1},
    {28, 21, bassEX, bassEY, 1, bassEBodyX, bassEBodyY, 0, 3.5, true, 1},
};
// E1 is MIDI 28, since octave gives 28 / 12 - 1 = 1.
const char* const bassTraining[] = {"C2", "C3", "C4", "D2", "D3", "D4", "E1", "E2", "E3", "F1", "F2", "F3", "G1", "G2",
    "G3", "A1", "A2", "A3", "B1", "B2", "B3", "G1#", "G2#", "G3#", "A1#", "A2#", "A3#", "C2#", "C3#", "C4#", "D2#",
    "D3#", "D4#", "F1#", "F2#", "F3#"};

// Balalaika: A and two E strings, frets 0 to 19, one body point each.
const short balalaikaAX[] = {127, 177, 229, 279, 328, 373, 414, 452, 489, 522, 554, 582, 611, 638, 661, 683, 706, 724, 743, 761};
const short balalaikaAY[] = {77, 77, 74, 74, 73, 71, 72, 68, 69, 67, 67, 65, 66, 65, 64, 65, 64, 64, 64, 63};
const short balalaikaABodyX[] = {786};
const short balalaikaABodyY[] = {63};
const short balalaikaE1X[] = {122, 177, 228, 279, 330, 375, 415, 452, 489, 523, 554, 583, 611, 636, 661, 686, 705, 726, 744, 761};
const short balalaikaE1Y[] = {100, 99, 101, 99, 97, 100, 99, 101, 98, 100, 96, 100, 98, 98, 98, 100, 99, 99, 99, 98};
const short balalaikaE1BodyX[] = {786};
const short balalaikaE1BodyY[] = {98};
const short balalaikaE2X[] = {127, 177, 228, 278, 329, 375, 415, 449, 491, 522, 555, 583, 611, 639, 661, 686, 705, 725, 743, 761};
const short balalaikaE2Y[] = {126, 126, 128, 126, 125, 126, 128, 124, 128, 130, 127, 129, 129, 132, 130, 133, 131, 133, 133, 133};
const short balalaikaE2BodyX[] = {786};
const short balalaikaE2BodyY[] = {132};

// Both E rows open at 64, so each of their notes yields two points that are ordered by x. The A
// row's 20 points end at 69 + 19 = 88, the highestNote.
const BoardString balalaikaStrings[] = {
    {69, 20, balalaikaAX, balalaikaAY, 1, balalaikaABodyX, balalaikaABodyY, 0, 1.3, false, 1},
    {64, 20, balalaikaE1X, balalaikaE1Y, 1, balalaikaE1BodyX, balalaikaE1BodyY, 0, 1.7, false, 1},
    {64, 20, balalaikaE2X, balalaikaE2Y, 1, balalaikaE2BodyX, balalaikaE2BodyY, 0, 1.7, false, 1},
};
const char* const balalaikaTraining[] = {"A4", "A5", "A4#", "A5#", "B4", "B5", "C5", "C6", "C5#", "C6#", "D5", "D6",
    "D5#", "D6#", "E4", "E5", "E6", "F4", "F5", "F4#", "F5#", "G4", "G5", "G4#", "G5#"};

// Banjo: D4, B3, G3 and D3 strings with their body points, and the short
// fifth string below them, which starts at its peg by the fifth fret wire.
// The frets close up toward the drumhead as on the instrument.
const short banjoD4X[] = {82, 120, 170, 221, 264, 307, 348, 385, 421, 456, 488, 518, 546, 575, 599, 623, 646, 668, 688, 706, 723, 739, 754, 768};
const short banjoD4Y[] = {70, 69, 71, 72, 70, 70, 69, 70, 69, 68, 68, 66, 68, 65, 66, 66, 66, 66, 63, 65, 65, 64, 65, 65};
const short banjoD4BodyX[] = {785};
const short banjoD4BodyY[] = {64};
const short banjoB3X[] = {81, 120, 171, 220, 265, 308, 350, 387, 422, 455, 486, 517, 546, 573, 598, 622, 646, 667, 688, 706, 723, 739, 754, 768};
const short banjoB3Y[] = {81, 82, 78, 80, 79, 80, 80, 80, 79, 77, 78, 78, 78, 78, 77, 79, 77, 77, 78, 77, 75, 77, 77, 78};
const short banjoB3BodyX[] = {785};
const short banjoB3BodyY[] = {76};
const short banjoG3X[] = {80, 117, 171, 221, 256, 308, 348, 385, 422, 456, 488, 518, 545, 573, 599, 622, 646, 668, 687, 706, 723, 739, 754, 768};
const short banjoG3Y[] = {88, 88, 91, 90, 89, 89, 91, 90, 88, 88, 89, 89, 88, 88, 89, 88, 88, 89, 87, 88, 88, 88, 89, 89};
const short banjoG3BodyX[] = {785};
const short banjoG3BodyY[] = {90};
const short banjoD3X[] = {80, 118, 170, 219, 264, 309, 347, 387, 423, 456, 488, 519, 547, 574, 599, 623, 646, 667, 687, 706, 723, 739, 754, 768};
const short banjoD3Y[] = {99, 100, 101, 101, 98, 99, 100, 100, 99, 101, 101, 99, 100, 100, 100, 100, 101, 100, 100, 101, 99, 101, 102, 102};
const short banjoD3BodyX[] = {785};
const short banjoD3BodyY[] = {101};
// The open fifth string is touched by its peg; its frets are the sixth to the 23rd.
const short banjoFifthX[] = {312, 349, 387, 422, 457, 488, 519, 547, 575, 598, 623, 646, 667, 689, 706, 723, 739, 754, 768};
// Nineteen entries against 24 on the long strings: point 0 is by the peg and point i sounds 67 +
// i. The last point reaches 67 + 18 = 85, the same top note as the D4 string's 62 + 23.
const short banjoFifthY[] = {111, 110, 112, 112, 111, 112, 112, 111, 113, 113, 112, 113, 113, 114, 114, 115, 114, 114, 114};
const short banjoFifthBodyX[] = {785};
const short banjoFifthBodyY[] = {113};

// The fifth-string row is the only one with a nonzero firstFret (5). pointsInTestOrder does not
// read firstFret and counts its notes from openNote alone.
const BoardString banjoStrings[] = {
    {62, 24, banjoD4X, banjoD4Y, 1, banjoD4BodyX, banjoD4BodyY, 0, 1.2, false, 1},
    {59, 24, banjoB3X, banjoB3Y, 1, banjoB3BodyX, banjoB3BodyY, 0, 1.35, false, 1},
    {55, 24, banjoG3X, banjoG3Y, 1, banjoG3BodyX, banjoG3BodyY, 0, 1.55, false, 1},
    {50, 24, banjoD3X, banjoD3Y, 1, banjoD3BodyX, banjoD3BodyY, 0, 1.9, true, 1},
    {67, 19, banjoFifthX, banjoFifthY, 1, banjoFifthBodyX, banjoFifthBodyY, 5, 1.2, false, 1},
};
const char* const banjoTraining[] = {"A3", "A4", "A5", "A3#", "A4#", "A5#", "B3", "B4", "B5", "C4", "C5", "C6", "C4#",
    "C5#", "C6#", "D3", "D4", "D5", "D3#", "D4#", "D5#", "E3", "E4", "E5", "F3", "F4", "F5", "F3#", "F4#", "F5#", "G3",
    "G4", "G5", "G3#", "G4#", "G5#"};

// Mandolin: E, A, D and G courses, frets 0 to 17, three body points each.
const short mandolinEX[] = {189, 230, 275, 316, 355, 390, 426, 459, 488, 518, 545, 572, 596, 619, 639, 661, 680, 699};
const short mandolinEY[] = {63, 64, 65, 63, 65, 63, 64, 63, 62, 65, 62, 62, 63, 61, 64, 62, 63, 63};
const short mandolinEBodyX[] = {721, 755, 787};
const short mandolinEBodyY[] = {61, 63, 63};
const short mandolinAX[] = {190, 232, 275, 317, 354, 390, 427, 459, 490, 518, 545, 571, 596, 618, 641, 661, 679, 699};
const short mandolinAY[] = {77, 81, 80, 79, 80, 80, 80, 80, 80, 80, 80, 82, 82, 83, 81, 83, 83, 82};
const short mandolinABodyX[] = {721, 753, 785};
const short mandolinABodyY[] = {83, 83, 83};
const short mandolinDX[] = {192, 232, 276, 316, 354, 391, 427, 458, 488, 517, 546, 573, 596, 620, 641, 660, 679, 699};
const short mandolinDY[] = {93, 95, 93, 97, 97, 100, 100, 100, 100, 100, 101, 102, 103, 103, 104, 103, 104, 104};
const short mandolinDBodyX[] = {723, 751, 785};
const short mandolinDBodyY[] = {105, 105, 105};
const short mandolinGX[] = {190, 231, 274, 315, 354, 391, 426, 458, 488, 517, 545, 570, 595, 617, 639, 660, 680, 699};
const short mandolinGY[] = {111, 112, 113, 117, 116, 118, 119, 120, 120, 121, 122, 124, 123, 125, 126, 127, 129, 128};
const short mandolinGBodyX[] = {722, 749, 783};
const short mandolinGBodyY[] = {129, 129, 129};

// Course 2 marks each row as a pair sounding together; every other board uses 1. The E row's 18
// points end at 76 + 17 = 93, which is both the highestNote and the lastTested note.
const BoardString mandolinStrings[] = {
    {76, 18, mandolinEX, mandolinEY, 3, mandolinEBodyX, mandolinEBodyY, 0, 0.9, false, 2},
    {69, 18, mandolinAX, mandolinAY, 3, mandolinABodyX, mandolinABodyY, 0, 1.05, false, 2},
    {62, 18, mandolinDX, mandolinDY, 3, mandolinDBodyX, mandolinDBodyY, 0, 1.3, true, 2},
    {55, 18, mandolinGX, mandolinGY, 3, mandolinGBodyX, mandolinGBodyY, 0, 1.6, true, 2},
};
const char* const mandolinTraining[] = {"A3", "A4", "A5", "A6", "A3#", "A4#", "A5#", "B3", "B4", "B5", "C4", "C5", "C6",
    "C4#", "C5#", "C6#", "D4", "D5", "D6", "D4#", "D5#", "D6#", "E4", "E5", "E6", "F4", "F5", "F6", "F4#", "F5#", "F6#",
    "G3", "G4", "G5", "G6", "G3#", "G4#", "G5#", "G6#"};

// Guitar: six strings, frets 0 to 22, one point at each string's right end.
const short guitar1X[] = {106, 141, 183, 223, 261, 299, 336, 372, 405, 438, 470, 500, 531, 559, 588, 613, 640, 662, 684, 707, 727, 749, 767};
// The End arrays fill BoardString's body slots: one point past the frets that names the open note.
const short guitar1Y[] = {78, 78, 78, 77, 78, 78, 78, 77, 77, 78, 76, 76, 74, 75, 74, 73, 74, 75, 74, 73, 75, 74, 74};
const short guitar1EndX[] = {788};
const short guitar1EndY[] = {74};
const short guitar2X[] = {106, 143, 183, 223, 261, 300, 335, 370, 406, 437, 470, 501, 532, 559, 586, 613, 639, 662, 684, 707, 728, 749, 768};
const short guitar2Y[] = {87, 89, 89, 90, 89, 89, 90, 89, 90, 90, 90, 90, 89, 89, 90, 89, 90, 87, 88, 88, 88, 88, 89};
const short guitar2EndX[] = {788};
const short guitar2EndY[] = {89};
const short guitar3X[] = {110, 139, 183, 223, 262, 300, 335, 371, 405, 438, 471, 500, 532, 559, 587, 613, 638, 662, 684, 707, 728, 749, 768};
const short guitar3Y[] = {98, 100, 102, 100, 101, 102, 105, 102, 103, 102, 103, 104, 102, 104, 102, 104, 103, 102, 104, 104, 104, 102, 103};
const short guitar3EndX[] = {788};
const short guitar3EndY[] = {103};
const short guitar4X[] = {106, 141, 184, 222, 261, 300, 334, 371, 406, 437, 469, 500, 532, 560, 587, 613, 638, 662, 684, 707, 729, 750, 766};
const short guitar4Y[] = {111, 112, 114, 113, 113, 113, 116, 115, 116, 118, 115, 116, 116, 116, 116, 116, 117, 117, 117, 117, 117, 118, 118};
const short guitar4EndX[] = {789};
const short guitar4EndY[] = {119};
const short guitar5X[] = {104, 141, 183, 221, 261, 299, 335, 369, 405, 438, 470, 500, 531, 559, 586, 613, 638, 662, 684, 706, 729, 749, 767};
const short guitar5Y[] = {122, 121, 125, 125, 123, 126, 125, 127, 127, 127, 128, 129, 130, 129, 130, 130, 130, 132, 130, 133, 133, 132, 133};
const short guitar5EndX[] = {787};
const short guitar5EndY[] = {133};
const short guitar6X[] = {104, 141, 182, 223, 261, 300, 336, 370, 403, 438, 470, 500, 532, 558, 586, 613, 638, 662, 684, 707, 729, 748, 768};
const short guitar6Y[] = {132, 133, 136, 134, 136, 139, 138, 140, 140, 140, 142, 141, 143, 143, 143, 144, 145, 144, 146, 146, 146, 147, 148};
const short guitar6EndX[] = {787};
const short guitar6EndY[] = {149};

// Open notes run from 64 at the top of the picture down to 40. With 23 points the first row
// reaches 64 + 22 = 86, the highestNote.
const BoardString guitarStrings[] = {
    {64, 23, guitar1X, guitar1Y, 1, guitar1EndX, guitar1EndY, 0, 1.0, false, 1},
    {59, 23, guitar2X, guitar2Y, 1, guitar2EndX, guitar2EndY, 0, 1.2, false, 1},
    {55, 23, guitar3X, guitar3Y, 1, guitar3EndX, guitar3EndY, 0, 1.5, false, 1},
    {50, 23, guitar4X, guitar4Y, 1, guitar4EndX, guitar4EndY, 0, 1.8, true, 1},
    {45, 23, guitar5X, guitar5Y, 1, guitar5EndX, guitar5EndY, 0, 2.15, true, 1},
    {40, 23, guitar6X, guitar6Y, 1, guitar6EndX, guitar6EndY, 0, 2.5, true, 1},
};
// Naturals are listed first from E2 up, then the sharps from F2#.
const char* const guitarTraining[] = {"E2", "F2", "G2", "A2", "B2", "C3", "D3", "E3", "F3", "G3", "A3", "B3", "C4", "D4",
    "E4", "F4", "G4", "A4", "B4", "C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6", "D6", "F2#", "G2#", "A2#", "C3#",
    "D3#", "F3#", "G3#", "A3#", "C4#", "D4#", "F4#", "G4#", "A4#", "C5#", "D5#", "F5#", "G5#", "A5#", "C6#"};

// Deduces an array's length at compile time, so every count below follows its array literal and
// adding an entry needs no second edit.
template <typename T, int N>
constexpr int countOf(const T (&)[N])
{
    return N;
}

} // namespace

// Aggregate initialisation follows member order: name, string count and rows, lowest and highest
// MIDI note, training count and notes, lastTested, fretted. Here 60 is the C string's open C4, and
// -1 holds no note back for the end.
const FrettedBoardTable FrettedBoardTable::ukulele = {"Ukulele", countOf(ukuleleStrings), ukuleleStrings, 60, 84,
    countOf(ukuleleTraining), ukuleleTraining, -1, true};
// fretted is false only here: the violin's board has no frets.
const FrettedBoardTable FrettedBoardTable::violin = {"Violin", countOf(violinStrings), violinStrings, 55, 83,
    countOf(violinTraining), violinTraining, -1, false};
const FrettedBoardTable FrettedBoardTable::bass = {"Bass", countOf(bassStrings), bassStrings, 28, 63,
    countOf(bassTraining), bassTraining, -1, true};
const FrettedBoardTable FrettedBoardTable::balalaika = {"Balalaika", countOf(balalaikaStrings), balalaikaStrings, 64, 88,
    countOf(balalaikaTraining), balalaikaTraining, -1, true};
const FrettedBoardTable FrettedBoardTable::banjo = {"Banjo", countOf(banjoStrings), banjoStrings, 50, 85,
    countOf(banjoTraining), banjoTraining, -1, true};
// The mandolin is the only board with a lastTested note: 93 (A6), its top point.
const FrettedBoardTable FrettedBoardTable::mandolin = {"Mandolin", countOf(mandolinStrings), mandolinStrings, 55, 93,
    countOf(mandolinTraining), mandolinTraining, 93, true};
const FrettedBoardTable FrettedBoardTable::guitar = {"Guitar", countOf(guitarStrings), guitarStrings, 40, 86,
    countOf(guitarTraining), guitarTraining, -1, true};

// Pushes one Point per fret point and per body point, string by string, then sorts them. Example,
// ukulele note 67: the G string's open point (x 92), the E string's fret 3 (x 250), the C string's
// fret 7 (x 420) and the G body points (706, 743, 782) end up in that order among the naturals.
std::vector<FrettedBoardTable::Point> FrettedBoardTable::pointsInTestOrder() const
{
    std::vector<Point> points;
    for (int s = 0; s < stringCount; ++s) {
        const BoardString& string = strings[s];
        // Point i sounds openNote + i, one semitone per point.
        for (int i = 0; i < string.pointCount; ++i)
            points.push_back({string.x[i], string.y[i], string.openNote + i, false});
        for (int i = 0; i < string.bodyCount; ++i)
            points.push_back({string.bodyX[i], string.bodyY[i], string.openNote, true});
    }
    const int last = lastTested;
    // Rank 0 is a natural, 1 a sharp, and 2 the lastTested note, which sorts after everything
    // else. With lastTested at -1 no point gets rank 2, since every open note here is positive.
    auto rank = [last](const Point& p) { return p.note == last ? 2 : isSharp(p.note) ? 1 : 0; };
    // A stable sort leaves points that tie on rank, note and x in push order: string order, with
    // fret points before body points.
    std::stable_sort(points.begin(), points.end(), [&](const Point& a, const Point& b) {
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        if (a.note != b.note)
            return a.note < b.note;
        // Within one note x breaks the tie. Body points have the largest x in every table here, so
        // they land last within their note.
        return a.x < b.x;
    });
    return points;
}

bool FrettedBoardTable::isSharp(int note)
{
    // Pitch class counted from C: 61 % 12 = 1 is a sharp (C#), and 60 % 12 = 0 is a natural.
    const int pitchClass = note % 12;
    return pitchClass == 1 || pitchClass == 3 || pitchClass == 6 || pitchClass == 8 || pitchClass == 10;
}

const char* FrettedBoardTable::letter(int note)
{
    // Uses the same index as isSharp, so 61 gives "C"; with octave and the sharp sign this spells
    // "C4#".
    return kLetters[note % 12];
}

int FrettedBoardTable::octave(int note)
{
    // Puts 60 in octave 4 (60 / 12 - 1) and 59 in octave 3, so the octave number changes between B
    // and C.
    return note / 12 - 1;
}

} // namespace REDerur
