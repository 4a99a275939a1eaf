#pragma once

#include <QString>
#include <QStringList>

namespace REDerur {

// Chord names and chord indexes. A chord name is a root text directly followed
// by a quality text; its index is root block * 11 + quality offset (0 to 131).
class ChordNames
{
public:
    static constexpr int ChordCount = 132;
    static constexpr int QualityCount = 11;
    // The index of G flat sus4, also given for any text that names no chord.
    static constexpr int NoChord = 131;

    // The 21 root texts: naturals, flats, sharps, each in letter order.
    static const QStringList& rootTexts();
    // The 11 quality texts in offset order; major is the empty text.
    static const QStringList& qualityTexts();

    // Root block (0 to 11) of a root text, -1 for anything else.
    static int rootBlock(const QString& rootText);
    // Offset (0 to 10) of a quality text, -1 for anything else.
    static int qualityOffset(const QString& qualityText);

    // Exact, case-sensitive: the index of one of the 231 names, else NoChord.
    static int chordIndex(const QString& name);

    // The root text a name starts with (flats and sharps tried before the
    // natural), or the empty text when none matches.
    static QString selectRoot(const QString& name);
    // The quality text a name ends with, or the empty text (major).
    static QString selectQuality(const QString& name);
};

} // namespace REDerur
