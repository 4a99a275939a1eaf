/*
 * Runs one set of checks over the balalaika, guitar, ukulele, mandolin, piano and two bass chord
 * pages through a common interface. Opened<Page, Positions> derives from a page and from OpenPage.
 * It exposes the protected tables and chord view, and passes a vector of values to the page's
 * addChord as Positions separate arguments. makePage builds the right Opened type from an id. Kind
 * holds per-page counts for the table and sample-coverage tests, and the path helpers build the
 * expected files under "Resources/". A QSignalSpy on the pool's started signal records the paths
 * one play press starts.
 */
#include "TestMain.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "REDerur/BalalaikaChordsMainPage.h"
#include "REDerur/BassChordsMainPage.h"
#include "REDerur/BassChordsMainPage2.h"
#include "REDerur/ChordPhotoView.h"
#include "REDerur/ChordStandardView.h"
#include "REDerur/ChordTabView.h"
#include "REDerur/ChordView.h"
#include "REDerur/GuitarChordsMainPage.h"
#include "REDerur/MandolinChordsMainPage.h"
#include "REDerur/MusicShopBase.h"
#include "REDerur/PianoChordsMainPage.h"
#include "REDerur/UkuleleChordsMainPage.h"
#include "REDerur/_tables/BalalaikaChordTable.h"

#include <QDir>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>

#include <memory>
#include <utility>

using namespace REDerur;

namespace {

// A page with its tables opened to the test and addChord taking the values as a vector.
class OpenPage
{
public:
    // Virtual, so a unique_ptr<OpenPage> destroys the whole page.
    virtual ~OpenPage() = default;
    virtual ChordsMainPage* page() = 0;
    virtual QVector<QStringList>& samples() = 0;
    virtual QVector<QVector<int>>& fingerings() = 0;
    virtual ChordView* view() = 0;
    // values must hold at least as many entries as the page has positions.
    virtual void addChord(int index, const QVector<int>& values) = 0;
};

// Positions must equal the number of value arguments Page::addChord takes, or the expansion below
// does not compile.
template <typename Page, int Positions>
class Opened : public Page, public OpenPage
{
public:
    ChordsMainPage* page() override { return this; }
    QVector<QStringList>& samples() override { return ChordsMainPage::samples; }
    QVector<QVector<int>>& fingerings() override { return ChordsMainPage::fingerings; }
    ChordView* view() override { return ChordsMainPage::chordView; }
    void addChord(int index, const QVector<int>& values) override
    {
        // make_index_sequence<Positions> yields 0 to Positions - 1, which addValues unpacks into
        // one argument per position.
        addValues(index, values, std::make_index_sequence<Positions>());
    }

private:
    template <std::size_t... I>
    void addValues(int index, const QVector<int>& values, std::index_sequence<I...>)
    {
        // For a four-position page this becomes Page::addChord(index, values[0], values[1],
        // values[2], values[3]).
        Page::addChord(index, values[int(I)]...);
    }
};

std::unique_ptr<OpenPage> makePage(const QString& id)
{
    if (id == QLatin1String("balalaika"))
        return std::make_unique<Opened<BalalaikaChordsMainPage, 3>>();
    if (id == QLatin1String("guitar"))
        return std::make_unique<Opened<GuitarChordsMainPage, 6>>();
    if (id == QLatin1String("ukulele"))
        return std::make_unique<Opened<UkuleleChordsMainPage, 4>>();
    if (id == QLatin1String("mandolin"))
        return std::make_unique<Opened<MandolinChordsMainPage, 4>>();
    if (id == QLatin1String("piano"))
        return std::make_unique<Opened<PianoChordsMainPage, 24>>();
    if (id == QLatin1String("bass"))
        return std::make_unique<Opened<BassChordsMainPage, 4>>();
    if (id == QLatin1String("bass2"))
        return std::make_unique<Opened<BassChordsMainPage2, 4>>();
    // qFatal aborts the run on an unknown id, so the return after it is not reached.
    qFatal("no page %s", qPrintable(id));
    return nullptr;
}

struct Kind
{
    const char* id;
    int positions;
    int highestValue; // the last value the map turns into a sample
    int runLength;    // notes from the lowest open note to the highest reachable one
};

// Piano's highestValue is 0 because a key takes only 0 for pressed, and any other value is silent.
// Its 24 keys give a run of 24 files.
const Kind kKinds[] = {
    {"balalaika", 3, 9, 15}, {"guitar", 6, 8, 33}, {"ukulele", 4, 8, 18}, {"mandolin", 4, 8, 30},
    {"piano", 24, 0, 24},    {"bass", 4, 8, 24},   {"bass2", 4, 13, 29},
};

QString samplePath(const QString& file)
{
    // An empty file name stays empty and marks a silent position.
    return file.isEmpty() ? QString() : QStringLiteral("Resources/") + file;
}

QStringList samplePaths(const QString& prefix, const QStringList& notes)
{
    QStringList paths;
    for (const QString& note : notes)
        paths.append(note.isEmpty() ? QString() : samplePath(prefix + QStringLiteral("_440_") + note + QStringLiteral(".mp3")));
    return paths;
}

QStringList emptyPaths(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(QString());
    return paths;
}

// The paths that actually play, since silent positions start no player.
QStringList nonEmpty(const QStringList& paths)
{
    QStringList result;
    for (const QString& path : paths) {
        if (!path.isEmpty())
            result.append(path);
    }
    return result;
}

} // namespace

// The instrument chord pages of balalaika, guitar, ukulele, mandolin, piano and
// both bass pages: value maps, sample files, tables, start chord, pictures.
class TestChordPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsOnChordA_data();
    void startsOnChordA();
    void valueMap_data();
    void valueMap();
    void tablesFilledForEveryChord_data();
    void tablesFilledForEveryChord();
    void everySamplePathIsProvided_data();
    void everySamplePathIsProvided();
    void playsOnePlayerPerSoundingPosition_data();
    void playsOnePlayerPerSoundingPosition();
    void pianoKeyStringsAndPictures();
    void balalaikaPhotographForEveryChord();
    void noPhotographsForTheOtherPages();
    void shopOfEachPage_data();
    void shopOfEachPage();

private:
    QStringList playedBy(OpenPage& page);
    QSignalSpy* m_started = nullptr;
};

void TestChordPages::initTestCase()
{
    // Players finish at once and play nothing audible.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    m_started = new QSignalSpy(QMMultiMedia::AudioPoolPlayer::instance(), &QMMultiMedia::AudioPoolPlayer::started);
}

// The paths the pool was asked to play by one press of the page's play button.
QStringList TestChordPages::playedBy(OpenPage& page)
{
    m_started->clear();
    // Counts only the starts recorded while click() runs, as in the banjo test.
    page.view()->playButton()->click();
    QStringList paths;
    for (const QList<QVariant>& call : *m_started)
        paths.append(call.at(0).toString());
    return paths;
}

void TestChordPages::startsOnChordA_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVector<int>>("fingering");
    QTest::addColumn<QStringList>("sampleList");
    QTest::newRow("balalaika") << "balalaika" << QVector<int>{5, 0, 4}
                               << samplePaths(QStringLiteral("balalaika"), {"A4", "E4", "Cd5"});
    QTest::newRow("guitar") << "guitar" << QVector<int>{0, 0, 2, 2, 2, 0}
                            << samplePaths(QStringLiteral("guitar"), {"E2", "A2", "E3", "A3", "Cd4", "E4"});
    QTest::newRow("ukulele, A4 twice") << "ukulele" << QVector<int>{2, 1, 0, 0}
                                       << samplePaths(QStringLiteral("ukulele"), {"A4", "Cd4", "E4", "A4"});
    QTest::newRow("mandolin") << "mandolin" << QVector<int>{2, 2, 4, 0}
                              << samplePaths(QStringLiteral("mandolin"), {"A3", "E4", "Cd5", "E5"});
    // Piano rows have 24 key positions, -1 for a key not pressed and 0 for a pressed one. A major
    // presses keys 9, 13 and 16.
    QVector<int> pianoA(24, -1);
    pianoA[9] = pianoA[13] = pianoA[16] = 0;
    QStringList pianoSamples = emptyPaths(24);
    pianoSamples[9] = QStringLiteral("A3");
    pianoSamples[13] = QStringLiteral("Cd4");
    pianoSamples[16] = QStringLiteral("E4");
    QTest::newRow("piano, A3 C#4 E4") << "piano" << pianoA << samplePaths(QStringLiteral("piano"), pianoSamples);
    QTest::newRow("bass") << "bass" << QVector<int>{0, 4, 2, 2} << samplePaths(QStringLiteral("bass"), {"E1", "Cd2", "E2", "A2"});
    // bass2 has its own fingerings but plays the bass page's sample files.
    QTest::newRow("bass2 on the bass samples") << "bass2" << QVector<int>{9, 7, 7, 6}
                                               << samplePaths(QStringLiteral("bass"), {"Cd2", "E2", "A2", "Cd3"});
}

void TestChordPages::startsOnChordA()
{
    QFETCH(QString, id);
    QFETCH(QVector<int>, fingering);
    QFETCH(QStringList, sampleList);
    std::unique_ptr<OpenPage> open = makePage(id);
    QCOMPARE(open->page()->chordName(), QStringLiteral("A"));
    QCOMPARE(open->view()->instrument(), id);
    // Each label's object name is "InstrumentLabel_" followed by the instrument id.
    QCOMPARE(open->view()->instrumentLabel()->objectName(), QStringLiteral("InstrumentLabel_") + id);
    // The diagram, tab and photo views must all start at chord 0 with the same fingering.
    for (ChordBaseView* view : std::initializer_list<ChordBaseView*>{open->view()->diagramView(), open->view()->tabView(),
                                                                     open->view()->photoView()}) {
        QCOMPARE(view->instrument(), id);
        QCOMPARE(view->chordIndex(), 0);
        QCOMPARE(view->chordName(), QStringLiteral("A"));
        QCOMPARE(view->fingering(), fingering);
    }
    QCOMPARE(open->samples()[0], sampleList);
    QCOMPARE(playedBy(*open), nonEmpty(sampleList));
}

void TestChordPages::valueMap_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("file");
    QTest::newRow("balalaika first string open") << "balalaika" << 0 << 0 << "balalaika_440_E4.mp3";
    QTest::newRow("balalaika second string at 9") << "balalaika" << 1 << 9 << "balalaika_440_Cd5.mp3";
    QTest::newRow("balalaika A string at 9, top of the run") << "balalaika" << 2 << 9 << "balalaika_440_Fd5.mp3";
    QTest::newRow("balalaika 10 is silent") << "balalaika" << 2 << 10 << "";
    QTest::newRow("guitar low E open") << "guitar" << 0 << 0 << "guitar_440_E2.mp3";
    QTest::newRow("guitar low E at 8, next octave") << "guitar" << 0 << 8 << "guitar_440_C3.mp3";
    QTest::newRow("guitar G string at 1") << "guitar" << 3 << 1 << "guitar_440_Gd3.mp3";
    QTest::newRow("guitar high E at 8") << "guitar" << 5 << 8 << "guitar_440_C5.mp3";
    QTest::newRow("guitar 9 is silent") << "guitar" << 2 << 9 << "";
    QTest::newRow("ukulele high G at 8") << "ukulele" << 0 << 8 << "ukulele_440_Dd5.mp3";
    QTest::newRow("ukulele C string open, bottom of the run") << "ukulele" << 1 << 0 << "ukulele_440_C4.mp3";
    QTest::newRow("ukulele A string at 2") << "ukulele" << 3 << 2 << "ukulele_440_B4.mp3";
    QTest::newRow("ukulele A string at 8") << "ukulele" << 3 << 8 << "ukulele_440_F5.mp3";
    QTest::newRow("mandolin G string open") << "mandolin" << 0 << 0 << "mandolin_440_G3.mp3";
    QTest::newRow("mandolin D string at 6") << "mandolin" << 1 << 6 << "mandolin_440_Gd4.mp3";
    QTest::newRow("mandolin E string at 8, octave 6") << "mandolin" << 3 << 8 << "mandolin_440_C6.mp3";
    QTest::newRow("mandolin -1 is silent") << "mandolin" << 3 << -1 << "";
    QTest::newRow("piano C3") << "piano" << 0 << 0 << "piano_440_C3.mp3";
    QTest::newRow("piano C sharp 3") << "piano" << 1 << 0 << "piano_440_Cd3.mp3";
    QTest::newRow("piano C4") << "piano" << 12 << 0 << "piano_440_C4.mp3";
    QTest::newRow("piano B4") << "piano" << 23 << 0 << "piano_440_B4.mp3";
    QTest::newRow("piano 1 is silent") << "piano" << 5 << 1 << "";
    QTest::newRow("piano -1 is silent") << "piano" << 5 << -1 << "";
    QTest::newRow("bass E string open") << "bass" << 0 << 0 << "bass_440_E1.mp3";
    QTest::newRow("bass E string at 8, octave 2") << "bass" << 0 << 8 << "bass_440_C2.mp3";
    QTest::newRow("bass G string at 8") << "bass" << 3 << 8 << "bass_440_Dd3.mp3";
    QTest::newRow("bass 9 is silent") << "bass" << 1 << 9 << "";
    QTest::newRow("bass2 G string at 13") << "bass2" << 3 << 13 << "bass_440_Gd3.mp3";
    QTest::newRow("bass2 A string at 12") << "bass2" << 1 << 12 << "bass_440_A2.mp3";
    QTest::newRow("bass2 14 is silent") << "bass2" << 3 << 14 << "";
    QTest::newRow("bass2 -1 is silent") << "bass2" << 0 << -1 << "";
}

void TestChordPages::valueMap()
{
    QFETCH(QString, id);
    QFETCH(int, position);
    QFETCH(int, value);
    QFETCH(QString, file);
    std::unique_ptr<OpenPage> open = makePage(id);
    // A chord silent at every position but one, sized from row 0 because the position count
    // differs per page.
    QVector<int> values(open->fingerings()[0].size(), -1);
    values[position] = value;
    // Overwrites chord 5 in place, leaving the table sizes unchanged.
    open->addChord(5, values);
    QCOMPARE(open->fingerings()[5], values);
    QStringList expected = emptyPaths(values.size());
    // Only the tested position gets a path, and it stays empty where the value maps to silence.
    expected[position] = samplePath(file);
    QCOMPARE(open->samples()[5], expected);
}

void TestChordPages::tablesFilledForEveryChord_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("highestValue");
    for (const Kind& kind : kKinds)
        QTest::newRow(kind.id) << QString::fromLatin1(kind.id) << kind.positions << kind.highestValue;
}

void TestChordPages::tablesFilledForEveryChord()
{
    QFETCH(QString, id);
    QFETCH(int, positions);
    QFETCH(int, highestValue);
    std::unique_ptr<OpenPage> open = makePage(id);
    QCOMPARE(open->samples().size(), 132);
    QCOMPARE(open->fingerings().size(), 132);
    // Maps each path to its QString data pointer. Equal pointers show the page builds one string
    // per note and reuses it.
    QHash<QString, const QChar*> textOfPath;
    QHash<QVector<int>, QStringList> samplesOfFingering;
    for (int index = 0; index < 132; ++index) {
        const QVector<int>& values = open->fingerings()[index];
        const QStringList& paths = open->samples()[index];
        QCOMPARE(values.size(), positions);
        QCOMPARE(paths.size(), positions);
        for (int position = 0; position < positions; ++position) {
            // A path is empty exactly when the value is below 0 or above highestValue, so for
            // guitar a value of 9 is silent.
            QCOMPARE(paths[position].isEmpty(), values[position] < 0 || values[position] > highestValue);
            // One string per note, shared by every chord that sounds it.
            if (!paths[position].isEmpty())
                QCOMPARE(textOfPath.value(paths[position], paths[position].constData()), paths[position].constData());
            textOfPath.insert(paths[position], paths[position].constData());
        }
        if (samplesOfFingering.contains(values))
            QCOMPARE(paths, samplesOfFingering.value(values));
        samplesOfFingering.insert(values, paths);
    }
}

void TestChordPages::everySamplePathIsProvided_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("highestValue");
    QTest::addColumn<int>("runLength");
    for (const Kind& kind : kKinds)
        QTest::newRow(kind.id) << QString::fromLatin1(kind.id) << kind.positions << kind.highestValue << kind.runLength;
}

// Every value of every position's map, not only those of the table.
void TestChordPages::everySamplePathIsProvided()
{
    QFETCH(QString, id);
    QFETCH(int, positions);
    QFETCH(int, highestValue);
    QFETCH(int, runLength);
    std::unique_ptr<OpenPage> open = makePage(id);
    QSet<QString> reachable;
    // Feeds every value from 0 to highestValue at every position, one at a time, through addChord
    // at index 0, and collects the path it yields.
    for (int position = 0; position < positions; ++position) {
        for (int value = 0; value <= highestValue; ++value) {
            QVector<int> values(positions, -1);
            values[position] = value;
            open->addChord(0, values);
            reachable.insert(open->samples()[0][position]);
        }
    }
    // Runs after the probing, when row 0 holds the last probe. Every table path must be one the
    // map can produce.
    for (const QStringList& paths : open->samples()) {
        for (const QString& path : paths) {
            if (!path.isEmpty())
                QVERIFY2(reachable.contains(path), qPrintable(path));
        }
    }
    // The number of distinct paths must be runLength. For piano, 24 keys at value 0 give 24.
    QCOMPARE(reachable.size(), runLength);
    QStringList missing;
    for (const QString& path : reachable) {
        if (!QFile::exists(path))
            missing.append(path);
    }
    // Collects all missing files first, so a failure names every one of them.
    QCOMPARE(missing, QStringList());
}

void TestChordPages::playsOnePlayerPerSoundingPosition_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("chord");
    QTest::addColumn<QStringList>("played");
    // A note on two strings starts two players, one per position.
    QTest::newRow("balalaika D, A4 twice") << "balalaika" << "D"
                                           << samplePaths(QStringLiteral("balalaika"), {"A4", "A4", "D5"});
    QTest::newRow("balalaika F sus4") << "balalaika" << "Fsus4"
                                      << samplePaths(QStringLiteral("balalaika"), {"F4", "Ad4", "C5"});
    QTest::newRow("guitar A flat aug, two silent strings") << "guitar" << "A baug"
                                                          << samplePaths(QStringLiteral("guitar"), {"E3", "Gd3", "C4", "E4"});
    QTest::newRow("guitar D flat sus4, fret 7") << "guitar" << "C #sus4"
                                               << samplePaths(QStringLiteral("guitar"), {"Gd2", "Cd3", "Gd3", "Cd4", "Fd4", "Gd4"});
    QTest::newRow("mandolin B flat m, E string silent") << "mandolin" << "B bm"
                                                       << samplePaths(QStringLiteral("mandolin"), {"Ad3", "F4", "Cd5"});
    QTest::newRow("piano C on the lowest keys") << "piano" << "C" << samplePaths(QStringLiteral("piano"), {"C3", "E3", "G3"});
    QTest::newRow("piano A 9 up to B4") << "piano" << "A9"
                                       << samplePaths(QStringLiteral("piano"), {"A3", "Cd4", "E4", "G4", "B4"});
    QTest::newRow("bass B, G string silent") << "bass" << "B" << samplePaths(QStringLiteral("bass"), {"Fd1", "B1", "Dd2"});
    QTest::newRow("bass2 C, open G string") << "bass2" << "C" << samplePaths(QStringLiteral("bass"), {"C2", "E2", "C3", "G2"});
    QTest::newRow("bass2 G sus4, G2 twice") << "bass2" << "Gsus4"
                                            << samplePaths(QStringLiteral("bass"), {"C2", "G2", "D2", "G2"});
}

void TestChordPages::playsOnePlayerPerSoundingPosition()
{
    QFETCH(QString, id);
    QFETCH(QString, chord);
    QFETCH(QStringList, played);
    std::unique_ptr<OpenPage> open = makePage(id);
    open->page()->setChord(chord);
    QCOMPARE(open->page()->chordName(), chord);
    QCOMPARE(playedBy(*open), played);
}

void TestChordPages::pianoKeyStringsAndPictures()
{
    std::unique_ptr<OpenPage> open = makePage(QStringLiteral("piano"));
    open->page()->setChord(QStringLiteral("C"));
    // Key strings have twelve characters, '0' for pressed and 'X' for not. C major presses keys 0,
    // 4 and 7.
    QCOMPARE(open->view()->diagramView()->pianoKeyString(), QStringLiteral("0XXX0XX0XXXX"));
    // A flat 7 reaches into the upper octave for its root.
    open->page()->setChord(QStringLiteral("A b7"));
    // Although the root lies in the upper octave, the string still holds twelve characters, with A
    // b at key 8.
    QCOMPARE(open->view()->diagramView()->pianoKeyString(), QStringLiteral("0XX0XX0X0XXX"));

    QSet<QString> keyStrings;
    for (int index = 0; index < 132; ++index) {
        const QString keys = ChordBaseView::pianoKeyString(open->fingerings()[index]);
        // Pressed keys by quality offset: offset 9 ("9") has five, offsets 0, 1, 2 and 10 (major,
        // m, aug, sus4) have three, and the rest have four.
        QCOMPARE(keys.count(QLatin1Char('0')), index % 11 == 9 ? 5 : (QVector<int>{0, 1, 2, 10}.contains(index % 11) ? 3 : 4));
        keyStrings.insert(keys);
        // Each key string needs both an "a_" and a "b_" picture.
        for (const char* view : {"a_", "b_"}) {
            const QString name = QLatin1String(view) + keys + QStringLiteral(".png");
            QVERIFY2(!QPixmap(ChordBaseView::chordPicturePath(name)).isNull(), qPrintable(name));
        }
    }
    const QStringList bundled = QDir(QStringLiteral(":/libs/cpp/REDerur/_resources/imgs/Chords"))
                                    .entryList({QStringLiteral("a_*"), QStringLiteral("b_*")}, QDir::Files);
    // Exactly two bundled pictures per distinct key string, with none left over.
    QCOMPARE(bundled.size(), 2 * keyStrings.size());

    // Both views draw the picture: the keyboard's keys and the tablature's lines
    // leave dark pixels below the name banner.
    open->page()->setChord(QStringLiteral("C"));
    for (ChordBaseView* view : std::initializer_list<ChordBaseView*>{open->view()->diagramView(), open->view()->tabView()}) {
        view->resize(300, 150);
        const QImage shown = view->grab().toImage();
        int dark = 0;
        // Counts pixels darker than gray 80 in the lower half, rows 75 to 149, over the whole
        // width.
        for (int y = 75; y < 150; ++y) {
            for (int x = 0; x < 300; ++x)
                dark += qGray(shown.pixel(x, y)) < 80;
        }
        QVERIFY2(dark > 100, view->metaObject()->className());
    }
}

void TestChordPages::balalaikaPhotographForEveryChord()
{
    std::unique_ptr<OpenPage> open = makePage(QStringLiteral("balalaika"));
    QSet<QString> names;
    for (int index = 0; index < 132; ++index) {
        const QString name = ChordPhotoView::photoFileName(QStringLiteral("balalaika"), open->fingerings()[index]);
        const QPixmap photo(ChordBaseView::chordPicturePath(name));
        QVERIFY2(!photo.isNull(), qPrintable(name));
        QCOMPARE(photo.size(), QSize(512, 512));
        names.insert(name);
    }
    // The photo named with 504 is among those the fingerings produce.
    QVERIFY(names.contains(QStringLiteral("balalaika_504.jpg")));
    // The mended F sus4 has its photograph like any other fingering.
    QVERIFY(names.contains(QStringLiteral("balalaika_163.jpg")));
    const QStringList bundled = QDir(QStringLiteral(":/libs/cpp/REDerur/_resources/imgs/Chords"))
                                    .entryList({QStringLiteral("balalaika_*")}, QDir::Files);
    // Set equality checks both that no chord lacks a photo and that no balalaika photo goes
    // unused.
    QCOMPARE(QSet<QString>(bundled.begin(), bundled.end()), names);

    open->page()->resize(620, 620);
    open->page()->setChord(QStringLiteral("G"));
    ChordPhotoView* view = open->view()->photoView();
    view->resize(200, 200);
    // The centre pixel must differ from the grey 71, 71, 71 an empty view would show.
    QVERIFY(view->grab().toImage().pixelColor(100, 100) != QColor(71, 71, 71));
}

void TestChordPages::noPhotographsForTheOtherPages()
{
    for (const char* id : {"guitar", "ukulele", "mandolin", "piano", "bass", "bass2"}) {
        std::unique_ptr<OpenPage> open = makePage(QLatin1String(id));
        for (int index = 0; index < 132; ++index) {
            const QString name = ChordPhotoView::photoFileName(QLatin1String(id), open->fingerings()[index]);
            // No photo file exists for any fingering of these pages, so their photo views find
            // nothing to load.
            QVERIFY2(!QFile::exists(ChordBaseView::chordPicturePath(name)), qPrintable(name));
        }
    }
}

void TestChordPages::shopOfEachPage_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("shop");
    QTest::newRow("balalaika") << "balalaika" << "REDerur::BalalaikaShop";
    QTest::newRow("guitar") << "guitar" << "REDerur::GuitarShop";
    QTest::newRow("ukulele") << "ukulele" << "REDerur::UkuleleShop";
    QTest::newRow("mandolin") << "mandolin" << "REDerur::MandolinShop";
    QTest::newRow("piano") << "piano" << "REDerur::PianoShop";
    QTest::newRow("bass") << "bass" << "REDerur::BassShop";
    // bass2 uses the bass page's shop class.
    QTest::newRow("bass2, the bass page's shop") << "bass2" << "REDerur::BassShop";
}

void TestChordPages::shopOfEachPage()
{
    QFETCH(QString, id);
    QFETCH(QString, shop);
    std::unique_ptr<OpenPage> open = makePage(id);
    QVERIFY(!open->page()->shop());
    open->page()->createShop();
    // Compares the meta-object class name, with its namespace, so the exact shop class is checked.
    QCOMPARE(QString::fromLatin1(open->page()->shop()->metaObject()->className()), shop);
    QCOMPARE(open->page()->shop()->parent(), open->page());
}

ARPELIO_TEST_MAIN(TestChordPages)
#include "tst_ChordPages.moc"
