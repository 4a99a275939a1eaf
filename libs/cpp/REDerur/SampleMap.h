#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <initializer_list>

namespace REDerur {

// A chord page's map from values to sample files. Position i maps the values
// 0 to highestValue to the notes openNotes[i] to openNotes[i] + highestValue
// semitones, every other value (-1 included) to the empty string. The paths
// are the chromatic run from the lowest open note to the highest open note +
// highestValue, each the resources directory followed by prefix, "_440_", the
// note (sharps written "d", octave 4 from middle C) and ".mp3".
class SampleMap
{
public:
    SampleMap(const QString& dir, const QString& prefix, const QVector<int>& openNotes, int highestValue);

    // Semitones above C0 of a note name such as "E4" or "Fd5"; -1 for anything else.
    static int note(const QString& name);
    static QVector<int> notes(std::initializer_list<const char*> names);

    // One path per position, in position order; a shared copy of the run's path.
    QStringList paths(const QVector<int>& values) const;

private:
    QVector<int> m_openNotes;
    int m_highestValue;
    int m_lowest;
    QStringList m_run;
};

} // namespace REDerur
