/*
 * Maps chord names to the 132 chord indexes, using fixed tables of 21 root texts and 11 quality
 * texts. Each flat or sharp root shares its block with the natural or other spelling of the same
 * pitch, so several names reach one index. The text lists and the name table are built once, on
 * first use, as function-local statics. selectRoot and selectQuality split a free-form name by
 * prefix and suffix. Each takes the first match in its selection order.
 */
#include "ChordNames.h"

#include <QHash>

namespace REDerur {

namespace {

// A root's panel text and its block; the block times 11 is the first chord index for that root.
struct RootEntry
{
    const char* text;
    int block;
};

// Panel order; the block numbers follow A, A b, B, B b, C, D, D b, E, E b, F, G, G b.
const RootEntry s_roots[] = {
    { "A", 0 },    { "B", 2 },    { "C", 4 },    { "D", 5 },    { "E", 7 },    { "F", 9 },    { "G", 10 },
    { "A b", 1 },  { "B b", 3 },  { "C b", 2 },  { "D b", 6 },  { "E b", 8 },  { "F b", 7 },  { "G b", 11 },
    { "A #", 3 },  { "B #", 4 },  { "C #", 6 },  { "D #", 8 },  { "E #", 9 },  { "F #", 11 }, { "G #", 1 },
};

const char* const s_qualities[] = { "", "m", "aug", "dim", "6", "m6", "7", "maj7", "m7", "9", "sus4" };

// Each text before the texts it is a prefix of (root) or ends with (quality).
const char* const s_rootSelectionOrder[] = {
    "A b", "A #", "A", "B b", "B #", "B", "C b", "C #", "C", "D b", "D #",
    "D", "E b", "E #", "E", "F b", "F #", "F", "G b", "G #", "G",
};
const char* const s_qualitySelectionOrder[] = { "m7", "maj7", "7", "dim", "m", "aug", "sus4", "m6", "6", "9" };

QHash<QString, int> buildNameTable()
{
    QHash<QString, int> table;
    // 21 roots times 11 qualities give 231 distinct keys, and same-pitch spellings share a value.
    // Example: "C #m" is block 6 * 11 + offset 1 = 67, and so is "D bm".
    for (const RootEntry& root : s_roots) {
        for (int offset = 0; offset < ChordNames::QualityCount; ++offset)
            table.insert(QLatin1String(root.text) + QLatin1String(s_qualities[offset]), root.block * 11 + offset);
    }
    return table;
}

} // namespace

const QStringList& ChordNames::rootTexts()
{
    static const QStringList texts = [] {
        QStringList list;
        for (const RootEntry& root : s_roots)
            list << QLatin1String(root.text);
        return list;
    }();
    return texts;
}

const QStringList& ChordNames::qualityTexts()
{
    static const QStringList texts = [] {
        QStringList list;
        for (const char* quality : s_qualities)
            list << QLatin1String(quality);
        return list;
    }();
    return texts;
}

int ChordNames::rootBlock(const QString& rootText)
{
    for (const RootEntry& root : s_roots) {
        if (rootText == QLatin1String(root.text))
            return root.block;
    }
    return -1;
}

int ChordNames::qualityOffset(const QString& qualityText)
{
    return qualityTexts().indexOf(qualityText);
}

int ChordNames::chordIndex(const QString& name)
{
    static const QHash<QString, int> table = buildNameTable();
    return table.value(name, NoChord);
}

QString ChordNames::selectRoot(const QString& name)
{
    for (const char* root : s_rootSelectionOrder) {
        if (name.startsWith(QLatin1String(root)))
            return QLatin1String(root);
    }
    return QString();
}

QString ChordNames::selectQuality(const QString& name)
{
    for (const char* quality : s_qualitySelectionOrder) {
        if (name.endsWith(QLatin1String(quality)))
            return QLatin1String(quality);
    }
    return QString();
}

} // namespace REDerur
