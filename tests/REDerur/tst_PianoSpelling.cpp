#include "TestMain.h"

#include "REDerur/_tables/PianoChordTable.h"
#include "REDerur/_tables/PianoSpelling.h"

#include <set>

using namespace REDerur;

namespace {

QString spelled(const std::vector<PianoSpelling::Note>& notes)
{
    QStringList names;
    for (const PianoSpelling::Note& note : notes)
        names << QString::fromStdString(PianoSpelling::name(note));
    return names.join(QLatin1Char(' '));
}

} // namespace

class TestPianoSpelling : public QObject
{
    Q_OBJECT

private slots:
    void chordsReadAsTheirOwnSpelling_data();
    void chordsReadAsTheirOwnSpelling();
    void picturesReadForEveryChordOnThem_data();
    void picturesReadForEveryChordOnThem();
    void everyNoteNamesItsKey();
};

// The letters follow the chord's degrees: flats in flat chords, double flats
// and sharps where the chord asks for them, C flat written in octave 4.
void TestPianoSpelling::chordsReadAsTheirOwnSpelling_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("notes");
    QTest::newRow("A") << 0 << "A3 C#4 E4";
    QTest::newRow("A aug") << 2 << "E#3 A3 C#4";
    QTest::newRow("A flat m") << 12 << "Ab3 Cb4 Eb4";
    QTest::newRow("A flat 7, root in the upper octave") << 17 << "C3 Eb3 Gb3 Ab4";
    QTest::newRow("B 9, ninth below the root") << 31 << "C#3 B3 D#4 F#4 A4";
    QTest::newRow("B flat dim") << 36 << "Fb3 Abb3 Bb3 Db4";
    QTest::newRow("C m7") << 52 << "C3 Eb3 G3 Bb3";
    QTest::newRow("C 9") << 53 << "C3 E3 G3 Bb3 D4";
    QTest::newRow("D flat maj7") << 73 << "Db3 F3 Ab3 C4";
    QTest::newRow("F sus4") << 109 << "F3 Bb3 C4";
    QTest::newRow("G flat") << 121 << "Gb3 Bb3 Db4";
}

void TestPianoSpelling::chordsReadAsTheirOwnSpelling()
{
    QFETCH(int, index);
    QFETCH(QString, notes);
    QCOMPARE(spelled(PianoSpelling::spell(index)), notes);
}

// Chords that share a key string share its pictures, so the pictures must
// read right for each of them: no double accidentals, the fewest accidentals,
// the first chord in table order on a tie. A key string of a single chord
// keeps that chord's own spelling, accidentals and all.
void TestPianoSpelling::picturesReadForEveryChordOnThem_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("sharing");
    QTest::addColumn<QString>("notes");
    QTest::newRow("A flat, B, D, F dim") << 58 << 4 << "D3 F3 Ab3 B3";
    QTest::newRow("A, C, E flat, G flat dim") << 124 << 4 << "C3 Eb3 Gb3 A3";
    QTest::newRow("B flat, D flat, E, G dim") << 69 << 4 << "E3 G3 Bb3 Db4";
    QTest::newRow("B, E flat, G aug") << 112 << 3 << "G3 B3 Eb4";
    QTest::newRow("A flat, C, E aug") << 79 << 3 << "C3 E3 Ab3";
    QTest::newRow("A, D flat, F aug") << 2 << 3 << "F3 A3 Db4";
    QTest::newRow("B flat, D, G flat aug") << 57 << 3 << "D3 F#3 Bb3";
    QTest::newRow("A 6, G flat m7") << 129 << 2 << "F#3 A3 C#4 E4";
    QTest::newRow("A m7, C 6") << 48 << 2 << "A3 C4 E4 G4";
    QTest::newRow("A flat 6, F m7") << 107 << 2 << "F3 Ab3 C4 Eb4";
    QTest::newRow("A flat m7, B 6") << 19 << 2 << "G#3 B3 D#4 F#4";
    QTest::newRow("B m7, D 6") << 59 << 2 << "B3 D4 F#4 A4";
    QTest::newRow("B flat 6, G m7") << 118 << 2 << "G3 Bb3 D4 F4";
    QTest::newRow("B flat m7, D flat 6") << 70 << 2 << "Bb3 Db4 F4 Ab4";
    QTest::newRow("C m7, E flat 6") << 92 << 2 << "C3 Eb3 G3 Bb3";
    QTest::newRow("D m7, F 6") << 103 << 2 << "D3 F3 A3 C4";
    QTest::newRow("D flat m7, E 6") << 74 << 2 << "C#3 E3 G#3 B3";
    QTest::newRow("E m7, G 6") << 114 << 2 << "E3 G3 B3 D4";
    QTest::newRow("E flat m7, G flat 6") << 96 << 2 << "Eb3 Gb3 Bb3 Db4";
    QTest::newRow("A flat m alone keeps C flat") << 12 << 1 << "Ab3 Cb4 Eb4";
    QTest::newRow("G flat alone keeps its flats") << 121 << 1 << "Gb3 Bb3 Db4";
}

void TestPianoSpelling::picturesReadForEveryChordOnThem()
{
    QFETCH(int, index);
    QFETCH(int, sharing);
    QFETCH(QString, notes);
    const std::string keys = PianoSpelling::keyString(PianoChordTable::keys[index]);
    int found = 0;
    for (int other = 0; other < PianoChordTable::chordCount; ++other) {
        if (PianoSpelling::keyString(PianoChordTable::keys[other]) != keys)
            continue;
        ++found;
        // The picture draws the deciding chord's keys: every chord on it presses the same.
        QCOMPARE(PianoChordTable::keys[other], PianoChordTable::keys[index]);
    }
    QCOMPARE(found, sharing);
    const int deciding = PianoSpelling::decidingChord(keys);
    QCOMPARE(QString::fromStdString(PianoSpelling::keyString(PianoChordTable::keys[deciding])),
        QString::fromStdString(keys));
    QCOMPARE(spelled(PianoSpelling::spellKeyString(keys)), notes);
}

// Over the whole table: every pressed key is spelled once, its letter,
// accidental and octave give back the key's pitch, and no chord uses a
// letter twice. A key string no chord has spells nothing.
void TestPianoSpelling::everyNoteNamesItsKey()
{
    static const int natural[7] = {0, 2, 4, 5, 7, 9, 11};
    for (int index = 0; index < PianoChordTable::chordCount; ++index) {
        const std::vector<PianoSpelling::Note> notes = PianoSpelling::spell(index);
        unsigned keys = 0;
        std::set<int> letters;
        for (const PianoSpelling::Note& note : notes) {
            QVERIFY2(note.accidental >= -2 && note.accidental <= 2, qPrintable(QString::number(index)));
            QCOMPARE(12 * (note.octave + 1) + natural[note.letter] + note.accidental, 48 + note.key);
            keys |= 1u << note.key;
            letters.insert(note.letter);
        }
        QCOMPARE(keys, PianoChordTable::keys[index]);
        QVERIFY2(letters.size() == notes.size(), qPrintable(spelled(notes)));
    }
    QVERIFY(PianoSpelling::spellKeyString("XXXXXXXXXXXX").empty());
    QCOMPARE(PianoSpelling::decidingChord("0X"), -1);
}

ARPELIO_TEST_MAIN(TestPianoSpelling)
#include "tst_PianoSpelling.moc"
