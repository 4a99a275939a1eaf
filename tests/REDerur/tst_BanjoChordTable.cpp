#include "TestMain.h"

#include "REDerur/_tables/BanjoChordTable.h"

#include <QSet>

using REDerur::BanjoChordTable;

// Checks the banjo table against music theory: every string that sounds plays
// a tone of the named chord.
class TestBanjoChordTable : public QObject
{
    Q_OBJECT

private slots:
    void soundsTheNamedChord_data();
    void soundsTheNamedChord();
    void valuesStayOnTheStrings();
    void chosenFingerings_data();
    void chosenFingerings();
};

namespace {

// Pitch classes (C = 0) of the root blocks in chord-index order.
const int kRootPitch[12] = {9, 8, 11, 10, 0, 2, 1, 4, 3, 5, 7, 6};
const char* const kRootName[12] = {"A", "A b", "B", "B b", "C", "D", "D b", "E", "E b", "F", "G", "G b"};
const char* const kQualityName[11] = {"", "m", "aug", "dim", "6", "m6", "7", "maj7", "m7", "9", "sus4"};
// Intervals above the root of each quality, in offset order.
const QVector<int> kIntervals[11] = {
    {0, 4, 7}, {0, 3, 7}, {0, 4, 8}, {0, 3, 6, 9}, {0, 4, 7, 9}, {0, 3, 7, 9},
    {0, 4, 7, 10}, {0, 4, 7, 11}, {0, 3, 7, 10}, {0, 4, 7, 10, 2}, {0, 5, 7},
};
// Open strings in value order: G4, D3, G3, B3, D4.
const int kOpenPitch[5] = {7, 2, 7, 11, 2};

} // namespace

void TestBanjoChordTable::soundsTheNamedChord_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QVector<int>>("allowed");
    for (int block = 0; block < 12; ++block) {
        for (int offset = 0; offset < 11; ++offset) {
            const int index = block * 11 + offset;
            QVector<int> allowed = kIntervals[offset];
            // C 6 and D flat 6 are 6/9 voicings, E flat 7 a ninth without its root.
            if (index == 48 || index == 70 || index == 94)
                allowed.append(2);
            const QByteArray name = QByteArray(kRootName[block]) + kQualityName[offset] + " (" + QByteArray::number(index) + ")";
            QTest::newRow(name.constData()) << index << allowed;
        }
    }
}

void TestBanjoChordTable::soundsTheNamedChord()
{
    QFETCH(int, index);
    QFETCH(QVector<int>, allowed);
    const int root = kRootPitch[index / 11];
    QSet<int> chordTones;
    for (int interval : allowed)
        chordTones.insert((root + interval) % 12);
    int sounding = 0;
    for (int string = 0; string < 5; ++string) {
        const int value = BanjoChordTable::values[index][string];
        if (value < 0)
            continue;
        ++sounding;
        const int pitch = (kOpenPitch[string] + value) % 12;
        QVERIFY2(chordTones.contains(pitch),
                 qPrintable(QStringLiteral("string %1 at %2 sounds pitch class %3").arg(string).arg(value).arg(pitch)));
    }
    QVERIFY(sounding >= 3);
}

void TestBanjoChordTable::valuesStayOnTheStrings()
{
    for (int index = 0; index < BanjoChordTable::chordCount; ++index) {
        const int* values = BanjoChordTable::values[index];
        // The short string is only left open or not played.
        QVERIFY2(values[0] == -1 || values[0] == 0, qPrintable(QString::number(index)));
        for (int string = 1; string < 5; ++string)
            QVERIFY2(values[string] >= -1 && values[string] <= 11, qPrintable(QString::number(index)));
    }
}

void TestBanjoChordTable::chosenFingerings_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QVector<int>>("expected");
    QTest::newRow("B 6 sounds F sharp, not F") << 26 << QVector<int>{-1, 4, 1, 0, 1};
    QTest::newRow("B flat m7") << 41 << QVector<int>{-1, 6, 3, 2, 3};
    QTest::newRow("D flat sus4") << 76 << QVector<int>{-1, 4, 1, 2, 4};
    QTest::newRow("E flat m7") << 96 << QVector<int>{-1, 1, 3, 2, 4};
    QTest::newRow("A") << 0 << QVector<int>{-1, 2, 2, 2, 2};
    QTest::newRow("D flat maj7, two silent strings") << 73 << QVector<int>{-1, -1, 1, 1, 3};
    QTest::newRow("G flat sus4, the last") << 131 << QVector<int>{-1, 4, 4, 2, 4};
}

void TestBanjoChordTable::chosenFingerings()
{
    QFETCH(int, index);
    QFETCH(QVector<int>, expected);
    const int* values = BanjoChordTable::values[index];
    QCOMPARE(QVector<int>(values, values + 5), expected);
}

ARPELIO_TEST_MAIN(TestBanjoChordTable)
#include "tst_BanjoChordTable.moc"
