/*
 * Checks the banjo chord table: each row of BanjoChordTable::values gives five fret numbers, short
 * string first, with -1 for a silent string and 0 for an open one. One test walks all chordCount
 * rows for range rules, and the other compares rows picked by index with fixed fingerings.
 */
#include "TestMain.h"

#include "REDerur/_tables/BanjoChordTable.h"

using REDerur::BanjoChordTable;

// Checks the banjo table's shape and chosen cells; tst_ChordTables checks
// that every cell sounds the named chord.
class TestBanjoChordTable : public QObject
{
    Q_OBJECT

private slots:
    void valuesStayOnTheStrings();
    void chosenFingerings_data();
    void chosenFingerings();
};

void TestBanjoChordTable::valuesStayOnTheStrings()
{
    for (int index = 0; index < BanjoChordTable::chordCount; ++index) {
        const int* values = BanjoChordTable::values[index];
        // The short string is only left open or not played.
        QVERIFY2(values[0] == -1 || values[0] == 0, qPrintable(QString::number(index)));
        // The short string counts as sounding when it is left open.
        int sounding = values[0] == 0 ? 1 : 0;
        for (int string = 1; string < 5; ++string) {
            // The four long strings take values from -1 through 11.
            QVERIFY2(values[string] >= -1 && values[string] <= 11, qPrintable(QString::number(index)));
            if (values[string] >= 0)
                ++sounding;
        }
        // Three strings sound at least.
        QVERIFY2(sounding >= 3, qPrintable(QString::number(index)));
    }
}

void TestBanjoChordTable::chosenFingerings_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QVector<int>>("expected");
    // The index picks the row; index 0 is A, with the short string silent and the four long
    // strings at fret 2.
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
    // Only the first five values of the row are compared.
    QCOMPARE(QVector<int>(values, values + 5), expected);
}

ARPELIO_TEST_MAIN(TestBanjoChordTable)
#include "tst_BanjoChordTable.moc"
