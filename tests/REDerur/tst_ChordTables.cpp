#include "TestMain.h"

#include "REDerur/_tables/BalalaikaChordTable.h"
#include "REDerur/_tables/BanjoChordTable.h"
#include "REDerur/_tables/Bass2ChordTable.h"
#include "REDerur/_tables/BassChordTable.h"
#include "REDerur/_tables/GuitarChordTable.h"
#include "REDerur/_tables/MandolinChordTable.h"
#include "REDerur/_tables/PianoChordTable.h"
#include "REDerur/_tables/UkuleleChordTable.h"

#include <QSet>

using namespace REDerur;

namespace {

// A chord's tones by their role; a quality holds each role at most once.
enum Role { Root = 1, Third = 2, Fourth = 4, Fifth = 8, Sixth = 16, Seventh = 32, Ninth = 64 };

struct Tone
{
    Role role;
    int interval; // semitones above the root
};

// The chord of each quality offset: dim is the diminished seventh chord,
// 9 the dominant ninth with the minor seventh.
const QVector<Tone> kQualities[11] = {
    {{Root, 0}, {Third, 4}, {Fifth, 7}},
    {{Root, 0}, {Third, 3}, {Fifth, 7}},
    {{Root, 0}, {Third, 4}, {Fifth, 8}},
    {{Root, 0}, {Third, 3}, {Fifth, 6}, {Seventh, 9}},
    {{Root, 0}, {Third, 4}, {Fifth, 7}, {Sixth, 9}},
    {{Root, 0}, {Third, 3}, {Fifth, 7}, {Sixth, 9}},
    {{Root, 0}, {Third, 4}, {Fifth, 7}, {Seventh, 10}},
    {{Root, 0}, {Third, 4}, {Fifth, 7}, {Seventh, 11}},
    {{Root, 0}, {Third, 3}, {Fifth, 7}, {Seventh, 10}},
    {{Root, 0}, {Third, 4}, {Fifth, 7}, {Seventh, 10}, {Ninth, 2}},
    {{Root, 0}, {Fourth, 5}, {Fifth, 7}},
};
const char* const kQualityNames[11] = {"", "m", "aug", "dim", "6", "m6", "7", "maj7", "m7", "9", "sus4"};
constexpr int kNinthColumn = 9;

// Pitch classes (C = 0) of the root blocks in chord-index order.
const int kRootPitch[12] = {9, 8, 11, 10, 0, 2, 1, 4, 3, 5, 7, 6};
const char* const kRootNames[12] = {"A", "A b", "B", "B b", "C", "D", "D b", "E", "E b", "F", "G", "G b"};
const char* const kPitchNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// "E4" -> semitones above C0.
int noteNumber(const char* name)
{
    const QString text = QString::fromLatin1(name);
    for (int pitch = 11; pitch >= 0; --pitch) {
        if (text.startsWith(QLatin1String(kPitchNames[pitch])))
            return text.back().digitValue() * 12 + pitch;
    }
    return -1;
}

QString noteName(int note)
{
    return QLatin1String(kPitchNames[note % 12]) + QString::number(note / 12);
}

QVector<int> column(int offset)
{
    QVector<int> indexes;
    for (int block = 0; block < 12; ++block)
        indexes.append(block * 11 + offset);
    return indexes;
}

struct Leave
{
    QVector<int> indexes;
    int roles;
};

struct Instrument
{
    const char* id;
    QVector<const char*> openNotes; // one per string; empty for the keyboard
    int highestValue;
    QVector<int> (*values)(int index);
    int leavesAnywhere;  // roles any cell may leave out
    QVector<Leave> leaves; // roles that some cells leave out besides
    QVector<int> addedNinth; // cells that may sound the ninth beyond their chord
    QVector<int> keepThird;  // cells that must sound the third even where leavesAnywhere allows otherwise
};

template <typename Table>
QVector<int> stringValues(int index)
{
    return QVector<int>(Table::values[index], Table::values[index] + Table::valuesPerChord);
}

QVector<int> pianoValues(int index)
{
    QVector<int> values;
    for (int key = 0; key < PianoChordTable::valuesPerChord; ++key)
        values.append(PianoChordTable::value(index, key));
    return values;
}

// What each table may leave out. Cells beyond the general rules are named one
// by one, so that a changed cell shows up here.
const QVector<Instrument>& instruments()
{
    static const QVector<Instrument> all = {
        {"banjo",
         {"G4", "D3", "G3", "B3", "D4"},
         11,
         stringValues<BanjoChordTable>,
         Fifth,
         {{{7, 73, 9, 20, 31, 42, 48, 94}, Root},
          // B flat maj7 sounds F, A, D: rootless, kept as given.
          {{40}, Root}},
         {48, 70, 94}},
        {"balalaika",
         {"E4", "E4", "A4"},
         9,
         stringValues<BalalaikaChordTable>,
         Root | Third | Fifth,
         {{column(3), Seventh},
          // Cells that share the fingering of another chord of their root.
          {{81, 103}, Sixth},
          {{83, 84, 85, 105, 107, 30, 52, 9}, Seventh},
          {{43, 120}, Fourth},
          // D flat 9: up to fret 6 only the A string reaches its seventh or ninth.
          {{75}, Ninth}},
         {},
         // B 9 and B flat 9 cannot reach their third below fret 7.
         {8, 20, 41, 48, 53, 86, 97, 108, 119, 125}},
        {"guitar",
         {"E2", "A2", "D3", "G3", "B3", "E4"},
         8,
         stringValues<GuitarChordTable>,
         0,
         {{{31, 53, 75}, Root},
          {{42, 97}, Third},
          // C 6, C 7 and F 6 in open position, kept as given.
          {{48, 50, 103}, Fifth}},
         {}},
        {"ukulele", {"G4", "C4", "E4", "A4"}, 8, stringValues<UkuleleChordTable>, 0, {{column(kNinthColumn), Root}}, {}},
        {"mandolin",
         {"G3", "D4", "A4", "E5"},
         8,
         stringValues<MandolinChordTable>,
         0,
         {{{9, 20, 31, 42, 119}, Third}, {{53, 64, 75, 86, 97}, Root}, {{108, 130, 95, 96}, Fifth}},
         {}},
        {"piano", {}, 0, pianoValues, 0, {}, {}},
        {"bass",
         {"E1", "A1", "D2", "G2"},
         8,
         stringValues<BassChordTable>,
         0,
         {{{9, 20, 31, 42, 119}, Third}, {{53, 64, 75, 86, 97}, Root}, {{108, 130, 95, 96}, Fifth}},
         {}},
        {"bass2",
         {"E1", "A1", "D2", "G2"},
         13,
         stringValues<Bass2ChordTable>,
         0,
         {{{9, 20, 31, 42, 53, 64, 75, 108, 119, 130}, Ninth | Fifth},
          {{86}, Root | Third},
          {{97}, Third | Seventh},
          {{19}, Third},
          {{27, 49}, Root}},
         {}},
    };
    return all;
}

// The notes a cell sounds, lowest string or key first.
QVector<int> soundedNotes(const Instrument& instrument, int index)
{
    const QVector<int> values = instrument.values(index);
    QVector<int> notes;
    for (int position = 0; position < values.size(); ++position) {
        if (values[position] < 0 || values[position] > instrument.highestValue)
            continue;
        notes.append(instrument.openNotes.isEmpty() ? noteNumber("C3") + position
                                                    : noteNumber(instrument.openNotes[position]) + values[position]);
    }
    return notes;
}

const Instrument& instrument(const QString& id)
{
    for (const Instrument& one : instruments()) {
        if (id == QLatin1String(one.id))
            return one;
    }
    qFatal("no instrument %s", qPrintable(id));
    return instruments().first();
}

} // namespace

// Checks every built-in chord against music theory: from each string's open
// note and each value, the notes a cell sounds must be tones of the chord its
// index names, and only the tones the voicing is known to leave out may be missing.
class TestChordTables : public QObject
{
    Q_OBJECT

private slots:
    void soundsTheNamedChord_data();
    void soundsTheNamedChord();
    void valuesWithinTheMap_data();
    void valuesWithinTheMap();
    void bassMirrorsMandolin();
    void chosenFingerings_data();
    void chosenFingerings();
};

void TestChordTables::soundsTheNamedChord_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("index");
    for (const Instrument& one : instruments()) {
        for (int index = 0; index < 132; ++index) {
            const QByteArray name = QByteArray(one.id) + " " + kRootNames[index / 11] + kQualityNames[index % 11] + " ("
                                    + QByteArray::number(index) + ")";
            QTest::newRow(name.constData()) << QString::fromLatin1(one.id) << index;
        }
    }
}

void TestChordTables::soundsTheNamedChord()
{
    QFETCH(QString, id);
    QFETCH(int, index);
    const Instrument& one = instrument(id);
    const int root = kRootPitch[index / 11];
    QVector<Tone> tones = kQualities[index % 11];
    if (one.addedNinth.contains(index))
        tones.append({Ninth, 2});
    int mayLeaveOut = one.leavesAnywhere;
    for (const Leave& leave : one.leaves) {
        if (leave.indexes.contains(index))
            mayLeaveOut |= leave.roles;
    }
    if (one.addedNinth.contains(index))
        mayLeaveOut |= Ninth;
    if (one.keepThird.contains(index))
        mayLeaveOut &= ~Third;

    const QVector<int> notes = soundedNotes(one, index);
    QStringList heard;
    for (int note : notes)
        heard.append(noteName(note));
    int sounded = 0;
    for (int note : notes) {
        const int interval = (note - root + 120) % 12;
        auto tone = std::find_if(tones.begin(), tones.end(), [=](const Tone& t) { return t.interval == interval; });
        QVERIFY2(tone != tones.end(), qPrintable(QStringLiteral("sounds %1: %2 is no tone of the chord")
                                                     .arg(heard.join(QLatin1Char(' ')), noteName(note))));
        sounded |= tone->role;
    }
    for (const Tone& tone : tones) {
        QVERIFY2((sounded & tone.role) || (mayLeaveOut & tone.role),
                 qPrintable(QStringLiteral("sounds %1: leaves out the tone %2 semitones above the root")
                                .arg(heard.join(QLatin1Char(' ')))
                                .arg(tone.interval)));
    }
    // Two distinct notes at least, even where strings sound in unison.
    QSet<int> pitches;
    for (int note : notes)
        pitches.insert(note % 12);
    QVERIFY2(pitches.size() >= 2, qPrintable(heard.join(QLatin1Char(' '))));
}

void TestChordTables::valuesWithinTheMap_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    // The frets the tables use; the maps reach further on most instruments.
    QTest::newRow("banjo") << "banjo" << 5 << -1 << 6;
    QTest::newRow("balalaika, all strings sound") << "balalaika" << 3 << 0 << 6;
    QTest::newRow("guitar, the one 7 in D flat sus4") << "guitar" << 6 << -1 << 7;
    QTest::newRow("ukulele, all strings sound") << "ukulele" << 4 << 0 << 5;
    QTest::newRow("mandolin") << "mandolin" << 4 << -1 << 6;
    QTest::newRow("piano, keys pressed or not") << "piano" << 24 << -1 << 0;
    QTest::newRow("bass") << "bass" << 4 << -1 << 6;
    QTest::newRow("bass2, 12 only in D 9") << "bass2" << 4 << -1 << 12;
}

void TestChordTables::valuesWithinTheMap()
{
    QFETCH(QString, id);
    QFETCH(int, positions);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    const Instrument& one = instrument(id);
    int seenHighest = -1;
    for (int index = 0; index < 132; ++index) {
        const QVector<int> values = one.values(index);
        QCOMPARE(values.size(), positions);
        for (int value : values) {
            QVERIFY2(value >= lowest && value <= highest, qPrintable(QString::number(index)));
            // The high-position bass plays open strings and the frets 5 to 12 only.
            if (id == QLatin1String("bass2"))
                QVERIFY2(value <= 0 || value >= 5, qPrintable(QString::number(index)));
            seenHighest = qMax(seenHighest, value);
        }
    }
    QCOMPARE(seenHighest, highest);
}

void TestChordTables::bassMirrorsMandolin()
{
    for (int index = 0; index < 132; ++index) {
        QVector<int> mandolin = stringValues<MandolinChordTable>(index);
        std::reverse(mandolin.begin(), mandolin.end());
        QCOMPARE(stringValues<BassChordTable>(index), mandolin);
    }
}

void TestChordTables::chosenFingerings_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVector<int>>("expected");
    QTest::newRow("balalaika B m6, G sharp not A") << "balalaika" << 27 << QVector<int>{2, 4, 2};
    QTest::newRow("balalaika B 7, A not G sharp") << "balalaika" << 28 << QVector<int>{2, 5, 2};
    QTest::newRow("balalaika D flat m7, B not A sharp") << "balalaika" << 74 << QVector<int>{0, 4, 2};
    QTest::newRow("balalaika F sus4, B flat not G") << "balalaika" << 109 << QVector<int>{1, 6, 3};
    QTest::newRow("balalaika A") << "balalaika" << 0 << QVector<int>{5, 0, 4};
    QTest::newRow("ukulele E sus4") << "ukulele" << 87 << QVector<int>{4, 4, 5, 2};
    QTest::newRow("ukulele E flat sus4") << "ukulele" << 98 << QVector<int>{3, 3, 4, 1};
    QTest::newRow("mandolin D flat maj7") << "mandolin" << 73 << QVector<int>{5, 3, 4, 4};
    QTest::newRow("mandolin E flat 9") << "mandolin" << 97 << QVector<int>{3, 3, 4, 3};
    QTest::newRow("bass2 B flat 7") << "bass2" << 39 << QVector<int>{6, 8, 6, 7};
    QTest::newRow("bass2 D 9, the one fret 12") << "bass2" << 64 << QVector<int>{10, 12, 10, 11};
    QTest::newRow("guitar D flat sus4") << "guitar" << 76 << QVector<int>{4, 4, 6, 6, 7, 4};
    // Piano keys from C3: A flat m on G sharp 3, B3, D sharp 4.
    QVector<int> aFlatMinor(24, -1);
    aFlatMinor[8] = aFlatMinor[11] = aFlatMinor[15] = 0;
    QTest::newRow("piano A flat m") << "piano" << 12 << aFlatMinor;
    QVector<int> gNinth(24, -1);
    gNinth[7] = gNinth[11] = gNinth[14] = gNinth[17] = gNinth[21] = 0;
    QTest::newRow("piano G 9 from G3") << "piano" << 119 << gNinth;
    QVector<int> gFlatNinth(24, -1);
    gFlatNinth[6] = gFlatNinth[10] = gFlatNinth[13] = gFlatNinth[16] = gFlatNinth[20] = 0;
    QTest::newRow("piano G flat 9 from F sharp 3") << "piano" << 130 << gFlatNinth;
    QVector<int> aNinth(24, -1);
    aNinth[9] = aNinth[13] = aNinth[16] = aNinth[19] = aNinth[23] = 0;
    QTest::newRow("piano A 9 up to B4") << "piano" << 9 << aNinth;
}

void TestChordTables::chosenFingerings()
{
    QFETCH(QString, id);
    QFETCH(int, index);
    QFETCH(QVector<int>, expected);
    QCOMPARE(instrument(id).values(index), expected);
}

ARPELIO_TEST_MAIN(TestChordTables)
#include "tst_ChordTables.moc"
