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
    void firstChordOfAKeyStringDecides_data();
    void firstChordOfAKeyStringDecides();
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

// Chords that share a key string share its pictures: the first chord in table
// order spells them.
void TestPianoSpelling::firstChordOfAKeyStringDecides_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("deciding");
    QTest::addColumn<QString>("notes");
    QTest::newRow("C m7 itself") << 52 << 52 << "C3 Eb3 G3 Bb3";
    QTest::newRow("E flat 6 reads as C m7") << 92 << 52 << "C3 Eb3 G3 Bb3";
    QTest::newRow("C dim reads as A dim") << 47 << 3 << "C3 Eb3 Gb3 A3";
    QTest::newRow("G flat dim reads as A dim") << 124 << 3 << "C3 Eb3 Gb3 A3";
    QTest::newRow("G flat m7 reads as A 6") << 129 << 4 << "F#3 A3 C#4 E4";
    QTest::newRow("E aug reads as A flat aug") << 79 << 13 << "C3 E3 Ab3";
}

void TestPianoSpelling::firstChordOfAKeyStringDecides()
{
    QFETCH(int, index);
    QFETCH(int, deciding);
    QFETCH(QString, notes);
    const std::string keys = PianoSpelling::keyString(PianoChordTable::keys[index]);
    QCOMPARE(PianoSpelling::decidingChord(keys), deciding);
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
