#pragma once

#include <QString>
#include <QStringList>

namespace REDerur {

// Shifting the roots of the transposer's chord tabs by semitones. A root is
// looked up in the flat note list, or in the sharp one when it holds a sharp,
// and replaced by the name that many places further on (up) or back (down).
class Transposition
{
public:
    static constexpr int MaxSteps = 11;

    // "C", "D b", ... "B", then the same twelve again.
    static const QStringList& flatNotes();
    // "C", "C #", ... "B", then the same twelve again.
    static const QStringList& sharpNotes();

    // The Transpose menu's entry text: "11 #" to "1 #" up, "1 b" to "11 b" down.
    static QString stepText(int steps, bool up);
    // The number before an entry text's separator (a blank up, "b" down); -1 when
    // there is none.
    static int steps(const QString& stepText, bool up);

    // "C b", "F b", "B #" and "E #" as the natural of the same pitch; any other
    // text unchanged.
    static QString naturalSpelling(const QString& root);
    // The root shifted by steps (0 to 11); a text that is no root comes back unchanged.
    static QString shiftRoot(const QString& root, int steps, bool up);
    // A tab text (root, line feed, quality) with its root shifted; the quality is kept.
    static QString shiftChord(const QString& tabText, int steps, bool up);
};

} // namespace REDerur
