/*
 * Qt test cases for REDerur::Transposition: shiftRoot on single root texts, shiftChord on tab
 * texts made of a root, a line feed and a quality, and the step labels that steps parses and
 * stepText formats. Each _data slot fills rows that QTest runs through the slot of the same name,
 * one row at a time. A local semitone table checks results by pitch class, apart from
 * Transposition's own note tables.
 */
#include "TestMain.h"

#include "REDerur/ChordNames.h"
#include "REDerur/Transposition.h"

#include <limits>

using REDerur::Transposition;

// Because this Q_OBJECT class is declared in a .cpp file, the moc include at the end of the file
// is needed for the slots to be found.
class TestTransposition : public QObject
{
    Q_OBJECT

private slots:
    void everyRootOneAndElevenSteps_data();
    void everyRootOneAndElevenSteps();
    void everyStepKeepsPitchAndSpelling();
    void tabTexts_data();
    void tabTexts();
    void stepTexts_data();
    void stepTexts();
};

namespace {

// Semitones above C of every root text of the buttons panel.
int semitone(const QString& root)
{
    // Enharmonic spellings share a value, so "B #" is 0 and "C b" is 11, and a shifted root can be
    // checked by pitch rather than by spelling.
    static const QHash<QString, int> pitches = {
        { "C", 0 },   { "C #", 1 }, { "D b", 1 },  { "D", 2 },   { "D #", 3 },  { "E b", 3 },  { "E", 4 },
        { "F b", 4 }, { "E #", 5 }, { "F", 5 },    { "F #", 6 }, { "G b", 6 },  { "G", 7 },   { "G #", 8 },
        { "A b", 8 }, { "A", 9 },   { "A #", 10 }, { "B b", 10 }, { "B", 11 },  { "C b", 11 }, { "B #", 0 },
    };
    // A text the table lacks gives -1, which no expected pitch class from 0 to 11 can equal.
    return pitches.value(root, -1);
}

} // namespace

// One step up equals eleven down and one down equals eleven up; the table
// gives both names for every root text of the panel.
void TestTransposition::everyRootOneAndElevenSteps_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("oneUp");
    QTest::addColumn<QString>("oneDown");
    // Columns are root, one step up, one step down; sharp roots go to naturals where one exists
    // ("C #" to "D" and "C"), but "B #" and "E #" move up to the flats "D b" and "G b".
    const char* const rows[][3] = {
        { "A", "B b", "A b" }, { "B", "C", "B b" },     { "C", "D b", "B" },   { "D", "E b", "D b" },
        { "E", "F", "E b" },   { "F", "G b", "E" },     { "G", "A b", "G b" }, { "A b", "A", "G" },
        { "B b", "B", "A" },   { "C b", "C", "B b" },   { "D b", "D", "C" },   { "E b", "E", "D" },
        { "F b", "F", "E b" }, { "G b", "G", "F" },     { "A #", "B", "A" },   { "B #", "D b", "B" },
        { "C #", "D", "C" },   { "D #", "E", "D" },     { "E #", "G b", "E" }, { "F #", "G", "F" },
        { "G #", "A", "G" },
    };
    // The row is named after its root, so a failure names the root.
    for (const auto& row : rows)
        QTest::newRow(row[0]) << row[0] << row[1] << row[2];
}

void TestTransposition::everyRootOneAndElevenSteps()
{
    QFETCH(QString, root);
    QFETCH(QString, oneUp);
    QFETCH(QString, oneDown);
    // Both directions must give the same spelling, not just the same pitch: "C" one up and eleven
    // down are both "D b".
    QCOMPARE(Transposition::shiftRoot(root, 1, true), oneUp);
    QCOMPARE(Transposition::shiftRoot(root, 11, false), oneUp);
    QCOMPARE(Transposition::shiftRoot(root, 1, false), oneDown);
    QCOMPARE(Transposition::shiftRoot(root, 11, true), oneDown);
}

// Every step of the menu on every root: the pitch moves by exactly the steps;
// a sharp root gives sharp or natural names, any other root flat or natural.
void TestTransposition::everyStepKeepsPitchAndSpelling()
{
    QVERIFY(Transposition::flatNotes().size() == 24 && Transposition::sharpNotes().size() == 24);
    for (const QString& root : REDerur::ChordNames::rootTexts()) {
        // "B #" and "E #" count as non-sharp, so their results must avoid '#', as "E #" one up
        // giving "G b" shows.
        const bool sharp = root.contains(QLatin1Char('#')) && root != QLatin1String("B #") && root != QLatin1String("E #");
        for (int steps = 1; steps <= Transposition::MaxSteps; ++steps) {
            for (const bool up : { true, false }) {
                const QString shifted = Transposition::shiftRoot(root, steps, up);
                const QString what = QStringLiteral("%1 %2 %3").arg(root).arg(up ? "up" : "down").arg(steps);
                // A downward shift is checked as 12 - steps upward, so the sum stays non-negative;
                // "D" (2) down 3 expects (2 + 9) % 12 = 11, that is "B" or "C b".
                QVERIFY2(semitone(shifted) == (semitone(root) + (up ? steps : 12 - steps)) % 12, qPrintable(what + " gave " + shifted));
                QVERIFY2(!shifted.contains(sharp ? QLatin1Char('b') : QLatin1Char('#')), qPrintable(what + " gave " + shifted));
            }
        }
    }
}

void TestTransposition::tabTexts_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("expected");
    // Shifting keeps the quality text after the line feed, including an empty one.
    QTest::newRow("minor over the octave") << "B\nm" << 1 << true << "C\nm";
    QTest::newRow("seventh to a flat") << "C\n7" << 1 << true << "D b\n7";
    QTest::newRow("major keeps its empty quality") << "D\n" << 1 << true << "E b\n";
    QTest::newRow("B eleven up") << "B\n" << 11 << true << "B b\n";
    QTest::newRow("C eleven down") << "C\n" << 11 << false << "D b\n";
    QTest::newRow("sharp one up") << "F #\nsus4" << 1 << true << "G\nsus4";
    QTest::newRow("sharp eleven down") << "A #\nmaj7" << 11 << false << "B\nmaj7";
    QTest::newRow("E sharp moves") << "E #\nm7" << 2 << true << "G\nm7";
    QTest::newRow("C flat moves") << "C b\ndim" << 3 << false << "A b\ndim";
    // A tab without a line feed comes back with one added; with several, only the root and the
    // last piece remain.
    QTest::newRow("no line feed: root alone") << "D" << 2 << true << "E\n";
    QTest::newRow("extra line feeds: last piece is the quality") << "D\nx\n9" << 2 << true << "E\n9";
    // Unknown or lower-case roots and empty text come back unchanged.
    QTest::newRow("not a root") << "H\nm" << 1 << true << "H\nm";
    QTest::newRow("lower case") << "c\nm" << 1 << false << "c\nm";
    QTest::newRow("empty tab") << "" << 5 << true << "";
    // Steps beyond the table at either end of int leave the tab as it is.
    QTest::newRow("most steps up") << "B\nm" << std::numeric_limits<int>::max() << true << "B\nm";
    QTest::newRow("fewest steps down") << "B b\nm" << std::numeric_limits<int>::min() + 11 << false << "B b\nm";
    QTest::newRow("fewest steps up") << "C\n7" << std::numeric_limits<int>::min() << true << "C\n7";
}

void TestTransposition::tabTexts()
{
    QFETCH(QString, tab);
    QFETCH(int, steps);
    QFETCH(bool, up);
    QFETCH(QString, expected);
    QCOMPARE(Transposition::shiftChord(tab, steps, up), expected);
}

void TestTransposition::stepTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("steps");
    // A label is the number, a blank, then '#' for up or 'b' for down; text that misses this form,
    // or whose sign does not match the direction, gives -1.
    QTest::newRow("11 #") << "11 #" << true << 11;
    QTest::newRow("1 #") << "1 #" << true << 1;
    QTest::newRow("1 b") << "1 b" << false << 1;
    QTest::newRow("11 b") << "11 b" << false << 11;
    QTest::newRow("blanks around the number") << " 7 b" << false << 7;
    QTest::newRow("no separator up") << "11b" << true << -1;
    QTest::newRow("no separator down") << "11 #" << false << -1;
    QTest::newRow("not a number") << "x #" << true << -1;
    QTest::newRow("empty") << "" << true << -1;
}

void TestTransposition::stepTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, up);
    QFETCH(int, steps);
    QCOMPARE(Transposition::steps(text, up), steps);
    // The round trip runs only on valid rows without a leading blank, since stepText is expected
    // to give back the plain form.
    if (steps > 0 && !text.startsWith(QLatin1Char(' ')))
        QCOMPARE(Transposition::stepText(steps, up), text);
}

ARPELIO_TEST_MAIN(TestTransposition)
#include "tst_Transposition.moc"
