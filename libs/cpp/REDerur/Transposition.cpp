/*
 * Shifts the transposer's chord roots by semitones over two fixed 24-entry note lists, one spelled
 * with flats and one with sharps. shiftRoot and shiftChord both go through shiftedOrNull, which
 * first turns the four odd spellings into naturals, then picks the list by the presence of a sharp
 * and moves the index. A null result makes both callers hand back their input unchanged. stepText
 * and steps turn a step count into a Transpose menu text and back.
 */
#include "Transposition.h"

namespace REDerur {

namespace {

// Twelve names repeated twice, so an index moved by up to 11 in either direction stays inside the
// list.
QStringList twoOctaves(std::initializer_list<const char*> octave)
{
    QStringList notes;
    for (int round = 0; round < 2; ++round) {
        for (const char* note : octave)
            notes << QLatin1String(note);
    }
    return notes;
}

// The shifted root, or a null text when the root is in neither list.
QString shiftedOrNull(const QString& root, int steps, bool up)
{
    const QString from = Transposition::naturalSpelling(root);
    const QStringList& notes = from.contains(QLatin1Char('#')) ? Transposition::sharpNotes() : Transposition::flatNotes();
    // Up from the first occurrence, down from the last: either way within the 24 entries.
    const int found = up ? notes.indexOf(from) : notes.lastIndexOf(from);
    // Wide: steps read from outside may be anything an int holds.
    const qint64 to = up ? qint64(found) + steps : qint64(found) - steps;
    // Example: "D #" down 2 finds the sharp list's last match at 15 and returns entry 13, "C #";
    // steps above 11 or below 0 can leave the range and give null.
    if (found < 0 || to < 0 || to >= notes.size())
        return QString();
    return notes.at(int(to));
}

} // namespace

const QStringList& Transposition::flatNotes()
{
    // Built once, on the first call; the returned reference stays valid for the program's life.
    static const QStringList notes =
        twoOctaves({ "C", "D b", "D", "E b", "E", "F", "G b", "G", "A b", "A", "B b", "B" });
    return notes;
}

const QStringList& Transposition::sharpNotes()
{
    static const QStringList notes =
        twoOctaves({ "C", "C #", "D", "D #", "E", "F", "F #", "G", "G #", "A", "A #", "B" });
    return notes;
}

QString Transposition::stepText(int steps, bool up)
{
    return QString::number(steps) + (up ? QLatin1String(" #") : QLatin1String(" b"));
}

int Transposition::steps(const QString& stepText, bool up)
{
    // Up, "3 #" is cut at the blank; down, "3 b" is cut at the b and the blank before it trimmed;
    // both give 3.
    const QChar separator = up ? QLatin1Char(' ') : QLatin1Char('b');
    const int cut = stepText.indexOf(separator);
    if (cut < 0)
        return -1;
    bool ok = false;
    const int value = stepText.left(cut).trimmed().toInt(&ok);
    return ok ? value : -1;
}

QString Transposition::naturalSpelling(const QString& root)
{
    static const struct
    {
        const char* from;
        const char* to;
    } spellings[] = { { "C b", "B" }, { "F b", "E" }, { "B #", "C" }, { "E #", "F" } };
    for (const auto& spelling : spellings) {
        if (root == QLatin1String(spelling.from))
            return QLatin1String(spelling.to);
    }
    return root;
}

QString Transposition::shiftRoot(const QString& root, int steps, bool up)
{
    const QString shifted = shiftedOrNull(root, steps, up);
    return shifted.isNull() ? root : shifted;
}

QString Transposition::shiftChord(const QString& tabText, int steps, bool up)
{
    const QStringList pieces = tabText.split(QLatin1Char('\n'));
    const QString shifted = shiftedOrNull(pieces.first(), steps, up);
    if (shifted.isNull())
        return tabText;
    // Only the first and last pieces are used, so a text without a line feed comes back as the
    // shifted root plus a line feed. Example: "E\nm7" up 2 becomes "G b\nm7".
    const QString quality = pieces.size() >= 2 ? pieces.last() : QString();
    return shifted + QLatin1Char('\n') + quality;
}

} // namespace REDerur
