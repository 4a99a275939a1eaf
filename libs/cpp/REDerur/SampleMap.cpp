/*
 * Turns chord values into sample paths. The constructor lays out one path per semitone, from the
 * lowest open note to the highest reachable one, and paths() indexes that run by open note plus
 * value.
 */
#include "SampleMap.h"

#include <algorithm>

namespace REDerur {

namespace {
const char* const kNoteNames[12] = {"C", "Cd", "D", "Dd", "E", "F", "Fd", "G", "Gd", "A", "Ad", "B"};
}

SampleMap::SampleMap(const QString& dir, const QString& prefix, const QVector<int>& openNotes, int highestValue)
    : m_openNotes(openNotes)
    , m_highestValue(highestValue)
    , m_lowest(*std::min_element(openNotes.begin(), openNotes.end()))
{
    const int highest = *std::max_element(openNotes.begin(), openNotes.end()) + highestValue;
    for (int note = m_lowest; note <= highest; ++note) {
        m_run.append(dir + prefix + QStringLiteral("_440_") + QLatin1String(kNoteNames[note % 12]) + QString::number(note / 12)
                     + QStringLiteral(".mp3"));
    }
}

int SampleMap::note(const QString& name)
{
    // Only a one-digit octave is read: "C10" leaves the pitch "C1", which matches no name, so the
    // result is -1.
    if (name.size() < 2 || !name.back().isDigit())
        return -1;
    const QStringRef pitch = name.leftRef(name.size() - 1);
    for (int i = 0; i < 12; ++i) {
        if (pitch == QLatin1String(kNoteNames[i]))
            return name.back().digitValue() * 12 + i;
    }
    return -1;
}

QVector<int> SampleMap::notes(std::initializer_list<const char*> names)
{
    QVector<int> numbers;
    for (const char* name : names)
        numbers.append(note(QLatin1String(name)));
    return numbers;
}

QStringList SampleMap::paths(const QVector<int>& values) const
{
    QStringList paths;
    for (int position = 0; position < values.size(); ++position) {
        const int value = values[position];
        // The index is open note + value - lowest. For example, open notes {40, 45} with
        // highestValue 5 give lowest 40, so value 2 at position 1 reads run[7], which is note 47,
        // B3.
        paths.append(value >= 0 && value <= m_highestValue ? m_run[m_openNotes[position] + value - m_lowest] : QString());
    }
    return paths;
}

} // namespace REDerur
