/*
 * Checks ChordNames, which maps chord name text to an index in the 132-chord tables and splits a
 * name into root and quality. Expected indexes come from rootBlocks and qualities: the root text
 * gives the block start and the quality's position the offset, so "C #m" is 66 + 1 = 67.
 * ChordsButtonsPanel::chordIndex must agree with ChordNames for every valid name. Any text not
 * built exactly this way maps to 131.
 */
#include "TestMain.h"

#include "REDerur/ChordNames.h"
#include "REDerur/ChordsButtonsPanel.h"

using REDerur::ChordNames;
using REDerur::ChordsButtonsPanel;

class TestChordNames : public QObject
{
    Q_OBJECT

private slots:
    void everyName_data();
    void everyName();
    void notAName_data();
    void notAName();
    void selection_data();
    void selection();
    void indexesCoverEveryChord();
};

namespace {

// Root text -> first index of its block, as the chord tables are ordered.
const QList<QPair<QString, int>>& rootBlocks()
{
    // Two spellings of one pitch share a block: "A b" and "G #" both start at 11. A, D and G have
    // a single spelling here.
    static const QList<QPair<QString, int>> blocks = {
        { "A", 0 },     { "A b", 11 }, { "G #", 11 }, { "B", 22 },   { "C b", 22 },  { "B b", 33 }, { "A #", 33 },
        { "C", 44 },    { "B #", 44 }, { "D", 55 },   { "D b", 66 }, { "C #", 66 },  { "E", 77 },   { "F b", 77 },
        { "E b", 88 },  { "D #", 88 }, { "F", 99 },   { "E #", 99 }, { "G", 110 },   { "G b", 121 }, { "F #", 121 },
    };
    return blocks;
}

// The position in this list is the offset within a block. The empty string is major, at offset 0.
const QStringList qualities = { "", "m", "aug", "dim", "6", "m6", "7", "maj7", "m7", "9", "sus4" };

} // namespace

void TestChordNames::everyName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    for (const auto& root : rootBlocks()) {
        for (int offset = 0; offset < qualities.size(); ++offset) {
            const QString name = root.first + qualities[offset];
            // Row tags join root and quality with '+', so major rows still show a visible
            // separator and stay unique.
            QTest::newRow(qPrintable(root.first + QLatin1Char('+') + qualities[offset])) << name << root.second + offset;
        }
    }
}

void TestChordNames::everyName()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QCOMPARE(ChordNames::chordIndex(name), index);
    QCOMPARE(ChordsButtonsPanel::chordIndex(name), index);
    // Every name selects exactly the root and quality it was built from.
    const int blank = name.indexOf(QLatin1Char(' '));
    // A name containing a blank has a three-character root such as "C #"; otherwise the root is
    // its first letter.
    const QString root = blank > 0 ? name.left(3) : name.left(1);
    QCOMPARE(ChordNames::selectRoot(name), root);
    // The quality is everything after the root.
    QCOMPARE(ChordNames::selectQuality(name), name.mid(root.size()));
}

void TestChordNames::notAName_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("H") << "H";
    QTest::newRow("Hm") << "Hm";
    // Without the blank, "b" and "#" are not read as accidentals.
    QTest::newRow("no blank flat") << "Ab";
    QTest::newRow("no blank sharp") << "A#";
    QTest::newRow("lower case") << "a";
    QTest::newRow("AM") << "AM";
    QTest::newRow("maj") << "Amaj";
    QTest::newRow("blank before quality") << "A m";
    // The tab row's newline form is not a chord name here.
    QTest::newRow("tab text") << "A\nm";
    QTest::newRow("trailing blank") << "Am7 ";
    QTest::newRow("leading blank") << " A";
    QTest::newRow("two blanks") << "A  b";
    QTest::newRow("min") << "Amin";
    QTest::newRow("quality alone") << "m7";
}

void TestChordNames::notAName()
{
    QFETCH(QString, text);
    // 131 is also the index of F #sus4 (121 + 10), so the fallback and that chord cannot be told
    // apart by index.
    QCOMPARE(ChordNames::chordIndex(text), 131);
}

void TestChordNames::selection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("quality");
    // The longer quality wins: "Adim" yields dim, not m, and "Am6" yields m6.
    QTest::newRow("dim not m") << "Adim" << "A" << "dim";
    QTest::newRow("m6 not 6") << "Am6" << "A" << "m6";
    QTest::newRow("flat m7") << "A bm7" << "A b" << "m7";
    QTest::newRow("maj7 not 7") << "C #maj7" << "C #" << "maj7";
    // With no blank, "b" is neither accidental nor quality, so the root is A and the quality
    // empty.
    QTest::newRow("no blank") << "Ab" << "A" << "";
    // Selection still finds a quality when the root is not one of the root texts.
    QTest::newRow("no root") << "H7" << "" << "7";
    // The "maj" prefix is not a quality, and only the trailing "9" is selected.
    QTest::newRow("maj9") << "Cmaj9" << "C" << "9";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("sus4") << "F #sus4" << "F #" << "sus4";
}

void TestChordNames::selection()
{
    QFETCH(QString, name);
    QFETCH(QString, root);
    QFETCH(QString, quality);
    QCOMPARE(ChordNames::selectRoot(name), root);
    QCOMPARE(ChordNames::selectQuality(name), quality);
}

void TestChordNames::indexesCoverEveryChord()
{
    // The 21 root texts and 11 qualities reach each of the 132 chords, the
    // nine blocks with two spellings twice.
    QVector<int> hits(132, 0);
    for (const QString& root : ChordNames::rootTexts()) {
        for (const QString& quality : ChordNames::qualityTexts())
            ++hits[ChordNames::chordIndex(root + quality)];
    }
    for (int index = 0; index < 132; ++index) {
        // Blocks 0, 5 and 10 (A, D and G) have one spelling among the root texts, so their chords
        // are reached once and the rest twice.
        const int block = index / 11;
        const bool single = block == 0 || block == 5 || block == 10;
        QCOMPARE(hits[index], single ? 1 : 2);
    }
}

ARPELIO_TEST_MAIN(TestChordNames)
#include "tst_ChordNames.moc"
