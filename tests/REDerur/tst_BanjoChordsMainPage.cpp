/*
 * Exercises the banjo chord page from start to finish. It checks the chord shown at start, the
 * fingering and sample tables the page builds, and which sample paths reach the shared player pool
 * when a chord is played. A QSignalSpy on the pool's started signal is made once in initTestCase.
 * Each measured action clears it first, then reads argument 0 of every recorded call as the list
 * of paths started. BanjoPage widens access to the page's protected tables so they can be compared
 * with BanjoChordTable. Several tests show the page, queue real mouse events on its buttons and
 * tab row, and drain the event loop in controlled steps to see which queued presses end up
 * sounding.
 */
#include "TestMain.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "REDerur/BanjoChordsMainPage.h"
#include "REDerur/BanjoShop.h"
#include "REDerur/ChordPhotoView.h"
#include "REDerur/ChordStandardView.h"
#include "REDerur/ChordView.h"
#include "REDerur/ChordsButtonsPanel.h"
#include "REDerur/ChordsTabBar.h"
#include "REDerur/Transposer.h"
#include "REDerur/_tables/BanjoChordTable.h"
#include "QMWidgets/PromoMenuBar.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>

using namespace REDerur;

namespace {

// Opens the page's tables to the test.
class BanjoPage : public BanjoChordsMainPage
{
public:
    using ChordsMainPage::fingerings;
    using ChordsMainPage::samples;
    using ChordsMainPage::dataDir;
    using ChordsMainPage::chordView;
};

// A click as the window system queues it: pressed and released at the
// widget's point, handled when the event loop comes round.
void postClick(QWidget* widget, const QPoint& at)
{
    // The press reports Qt::LeftButton as held, and the release reports Qt::NoButton, because no
    // button is down after it. Posting rather than sending lets several clicks pile up before any
    // of them is handled, which is what the burst tests need.
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, at, widget->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// Builds the expected path for each note in the given order, and an empty note stays an empty
// string. For example, {"E3"} gives {"Resources/banjo_440_E3.mp3"}.
QStringList sampleFiles(const QStringList& notes)
{
    QStringList paths;
    for (const QString& note : notes)
        paths.append(note.isEmpty() ? QString() : QStringLiteral("Resources/banjo_440_") + note + QStringLiteral(".mp3"));
    return paths;
}

} // namespace

// The banjo page and, through it, the chord page core: what it shows and what
// it plays, counted at the sample-player pool.
class TestBanjoChordsMainPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsOnChordA();
    void tablesHoldEveryChord();
    void playsOnePlayerPerSoundingString_data();
    void playsOnePlayerPerSoundingString();
    void playTwiceStartsTwoSets();
    void queuedPressesSoundTheFirstAndNewest_data();
    void queuedPressesSoundTheFirstAndNewest();
    void unknownNameShowsAndPlaysTheLastChord();
    void tabClickShowsThenPlays();
    void tabClickWithSoundOffOnlyShows();
    void photographForEveryChord();
    void shopMadeOnceByTheOwner();

private:
    QStringList playedBy(BanjoPage& page);
    // Spy on the pool's started signal, kept for the whole run. Every measurement therefore clears
    // it before counting.
    QSignalSpy* m_started = nullptr;
};

void TestBanjoChordsMainPage::initTestCase()
{
    // Players finish at once and play nothing audible.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    // Argument 0 of each recorded call is the path started and argument 1 the NativeAudioPlayer
    // used, which is how the tests below read them.
    m_started = new QSignalSpy(QMMultiMedia::AudioPoolPlayer::instance(), &QMMultiMedia::AudioPoolPlayer::started);
}

// The paths the pool was asked to play by one press of the page's play button.
QStringList TestBanjoChordsMainPage::playedBy(BanjoPage& page)
{
    // Clearing first limits the result to starts recorded while click() runs, so earlier tests and
    // setup leave nothing behind.
    m_started->clear();
    page.chordView->playButton()->click();
    QStringList paths;
    for (const QList<QVariant>& call : *m_started)
        paths.append(call.at(0).toString());
    return paths;
}

void TestBanjoChordsMainPage::startsOnChordA()
{
    BanjoPage page;
    QCOMPARE(page.objectName(), QStringLiteral("MainPage"));
    QCOMPARE(page.minimumSize(), QSize(400, 600));
    QCOMPARE(page.chordName(), QStringLiteral("A"));
    QCOMPARE(page.chordView->instrument(), QStringLiteral("banjo"));
    const ChordStandardView* diagram = page.chordView->diagramView();
    QCOMPARE(diagram->chordIndex(), 0);
    QCOMPARE(diagram->chordName(), QStringLiteral("A"));
    // The -1 in the first position marks a string that is not sounded, which is why four paths are
    // expected from five strings.
    QCOMPARE(diagram->fingering(), (QVector<int>{-1, 2, 2, 2, 2}));
    QCOMPARE(page.chordView->photoView()->fingering(), diagram->fingering());
    // The short string stays silent.
    QCOMPARE(playedBy(page), sampleFiles({QStringLiteral("E3"), QStringLiteral("A3"), QStringLiteral("Cd4"), QStringLiteral("E4")}));
}

void TestBanjoChordsMainPage::tablesHoldEveryChord()
{
    BanjoPage page;
    QCOMPARE(page.dataDir, QStringLiteral("Resources/"));
    // 132 chords: twelve root blocks of eleven qualities, the same layout the chord name tests
    // use.
    QCOMPARE(page.samples.size(), 132);
    QCOMPARE(page.fingerings.size(), 132);
    QHash<QVector<int>, QStringList> samplesOfFingering;
    for (int index = 0; index < 132; ++index) {
        const QVector<int>& values = page.fingerings[index];
        // Each row must equal the five raw values stored in BanjoChordTable at the same index,
        // read as a pointer range.
        QCOMPARE(values, QVector<int>(BanjoChordTable::values[index], BanjoChordTable::values[index] + 5));
        const QStringList& paths = page.samples[index];
        QCOMPARE(paths.size(), 5);
        for (int string = 0; string < 5; ++string) {
            // A path is empty exactly where the value is negative. Every nonempty path must exist
            // as a file relative to the working directory.
            QCOMPARE(paths[string].isEmpty(), values[string] < 0);
            if (!paths[string].isEmpty())
                QVERIFY2(QFile::exists(paths[string]), qPrintable(paths[string]));
        }
        // One fingering, one sound.
        if (samplesOfFingering.contains(values))
            QCOMPARE(paths, samplesOfFingering.value(values));
        // Inserted after the check, so the first chord with a fingering sets the reference its
        // later duplicates must match.
        samplesOfFingering.insert(values, paths);
    }
}

void TestBanjoChordsMainPage::playsOnePlayerPerSoundingString_data()
{
    // Notes are listed in string order with silent strings left out. A note on two strings, as G4
    // in B bdim, is listed twice because each string gets its own player.
    QTest::addColumn<QString>("chord");
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("G, all five open") << "G" << QStringList{"G4", "D3", "G3", "B3", "D4"};
    QTest::newRow("D b maj7, two silent") << "D bmaj7" << QStringList{"Gd3", "C4", "F4"};
    QTest::newRow("B b dim, G4 twice") << "B bdim" << QStringList{"G4", "E3", "Ad3", "Cd4", "G4"};
    // C #dim has the same fingering as B bdim, so the same five samples are expected.
    QTest::newRow("C # dim like B b dim") << "C #dim" << QStringList{"G4", "E3", "Ad3", "Cd4", "G4"};
    QTest::newRow("B 6 with F sharp") << "B6" << QStringList{"Fd3", "Gd3", "B3", "Dd4"};
}

void TestBanjoChordsMainPage::playsOnePlayerPerSoundingString()
{
    QFETCH(QString, chord);
    QFETCH(QStringList, notes);
    BanjoPage page;
    // The name keeps the blank before an accidental, as in "D bmaj7", which is the form the name
    // lookup accepts.
    page.setChord(chord);
    QCOMPARE(page.chordName(), chord);
    QCOMPARE(playedBy(page), sampleFiles(notes));
}

void TestBanjoChordsMainPage::playTwiceStartsTwoSets()
{
    BanjoPage page;
    m_started->clear();
    // Chord A sounds four strings, so each play starts four players. The second call comes before
    // any event processing.
    page.slotPlay();
    page.slotPlay();
    // The second press came before the event loop did: it waits for it.
    QCOMPARE(m_started->size(), 4);
    QCoreApplication::processEvents();
    QCOMPARE(m_started->size(), 8);
    // Argument 1 of a start is the player. The first start of each set using a different player
    // shows the second set did not reuse the first set's player.
    QVERIFY(m_started->at(0).at(1).value<QMMultiMedia::NativeAudioPlayer*>() != m_started->at(4).at(1).value<QMMultiMedia::NativeAudioPlayer*>());
}

void TestBanjoChordsMainPage::queuedPressesSoundTheFirstAndNewest_data()
{
    // Chords (major, named by their root) pressed in order; at "|" the event
    // loop runs until everything is handled, as between presses by hand.
    QTest::addColumn<bool>("byTab");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QStringList>("sounded");
    // Each row: whether presses go through the tab row, the chords pressed, and the chords
    // expected to sound, in order.
    QTest::newRow("one press") << false << QStringList{"C"} << QStringList{"C"};
    QTest::newRow("spaced presses") << false << QStringList{"C", "|", "G", "|", "D", "|", "C"}
                                    << QStringList{"C", "G", "D", "C"};
    // One burst: C sounds during the input pass, G is dropped, and D, the newest, sounds when the
    // loop comes round.
    QTest::newRow("three at once") << false << QStringList{"C", "G", "D"} << QStringList{"C", "D"};
    QTest::newRow("back to the first") << false << QStringList{"C", "G", "C"} << QStringList{"C", "C"};
    // The "|" ends the first burst, so E, as the first of the second burst, sounds again at once.
    QTest::newRow("two bursts apart") << false << QStringList{"C", "G", "D", "|", "E", "A", "F"}
                                      << QStringList{"C", "D", "E", "F"};
    const QStringList roots{"C", "D", "E", "F", "G", "A", "B"};
    QStringList burst;
    // Cycles through the seven roots. The last press is roots[199 % 7] = roots[3] = "F", the first
    // is "C".
    for (int press = 0; press < 200; ++press)
        burst.append(roots[press % roots.size()]);
    QTest::newRow("200 at once") << false << burst << QStringList{burst.first(), burst.last()};
    // The transposer's tabs, sound on: C, D, G, A.
    QTest::newRow("tabs, spaced") << true << QStringList{"D", "|", "G", "|", "C"} << QStringList{"D", "G", "C"};
    // Of D, G, A, C, G only the first, D, and the newest, G, sound.
    QTest::newRow("tabs at once") << true << QStringList{"D", "G", "A", "C", "G"} << QStringList{"D", "G"};
}

// Presses queued while the page is busy starting a chord must not each start
// theirs in turn: the first sounds at once, the newest when the loop comes
// round, and the input pass itself starts no more than the first.
void TestBanjoChordsMainPage::queuedPressesSoundTheFirstAndNewest()
{
    QFETCH(bool, byTab);
    QFETCH(QStringList, presses);
    QFETCH(QStringList, sounded);
    // reloadSoundState makes the page pick up the stored TransposerSoundOn value, so a tab click
    // also plays its chord.
    QMWidgets::App::instance()->setValue(QStringLiteral("TransposerSoundOn"), true);
    BanjoPage page;
    page.reloadSoundState();
    // Shown and exposed, so that posted clicks land on visible widgets and tabRect returns real
    // geometry.
    page.resize(620, 620);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Tab texts are root and quality joined by a newline. An empty quality after the newline gives
    // the major chord.
    page.setTransposerChords({QStringLiteral("C\n"), QStringLiteral("D\n"), QStringLiteral("G\n"), QStringLiteral("A\n")});
    ChordsTabBar* row = page.findChild<ChordsTabBar*>();
    QVERIFY(row);
    QHash<QString, QPushButton*> rootButtons;
    // Root buttons are indexed by their text, which is also the chord name pressed.
    for (QPushButton* button : page.findChild<ChordsButtonsPanel*>()->findChildren<QPushButton*>())
        rootButtons.insert(button->text(), button);
    QPushButton* play = page.chordView->playButton();
    // The starts expected for a chord: its sample row with the empty paths of silent strings
    // removed, since only sounding strings start a player.
    const auto chordFiles = [&page](const QString& name) {
        QStringList files = page.samples[ChordsButtonsPanel::chordIndex(name)];
        files.removeAll(QString());
        return files;
    };
    // Five passes of processEvents let events posted while handling earlier ones, and those they
    // post in turn, finish before the next group.
    const auto settle = [] {
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
    };
    // Drains what showing the page and setting the tabs queued, so the spy sees only the presses.
    settle();

    m_started->clear();
    QStringList group;
    // Handles one burst of queued presses. The single sendPostedEvents pass must start exactly the
    // first press's players, and the settle afterwards lets the deferred newest press sound.
    const auto handleGroup = [&]() {
        if (group.isEmpty())
            return;
        const int before = m_started->size();
        // Every click of the group is handled in this one pass.
        QCoreApplication::sendPostedEvents();
        // Only the group's first chord may sound during the input pass itself.
        QCOMPARE(m_started->size() - before, chordFiles(group.first()).size());
        settle();
        group.clear();
    };
    for (const QString& press : presses) {
        if (press == QLatin1String("|")) {
            handleGroup();
            // A failing QCOMPARE inside the lambda only returns from the lambda, so the test
            // function checks for failure here and stops.
            if (QTest::currentTestFailed())
                return;
            continue;
        }
        group.append(press);
        if (byTab) {
            // Tabs are found by their stored text, the root plus a newline, matching the major
            // entries set above.
            const int tab = page.transposerChords().indexOf(press + QLatin1Char('\n'));
            QVERIFY2(tab >= 0, qPrintable(press));
            postClick(row, row->tabRect(tab).center());
        } else {
            QVERIFY2(rootButtons.contains(press), qPrintable(press));
            postClick(rootButtons.value(press), rootButtons.value(press)->rect().center());
            postClick(play, play->rect().center());
        }
    }
    handleGroup();
    if (QTest::currentTestFailed())
        return;
    // After every press, the page shows the last chord pressed, even when some chords never
    // sounded.
    QCOMPARE(page.chordName(), presses.last());

    QStringList expected;
    for (const QString& name : sounded)
        expected += chordFiles(name);
    QStringList played;
    for (const QList<QVariant>& call : *m_started)
        played.append(call.at(0).toString());
    // All starts across all groups must equal the sounded chords' files concatenated in order.
    QCOMPARE(played, expected);
}

void TestBanjoChordsMainPage::unknownNameShowsAndPlaysTheLastChord()
{
    BanjoPage page;
    // "H7" is no valid name. The lookup falls back to index 131, the last chord, while the diagram
    // keeps the given name.
    page.setChord(QStringLiteral("H7"));
    const ChordStandardView* diagram = page.chordView->diagramView();
    QCOMPARE(diagram->chordIndex(), 131);
    QCOMPARE(diagram->chordName(), QStringLiteral("H7"));
    QCOMPARE(diagram->fingering(), page.fingerings[131]);
    QStringList expected;
    // Only the nonempty paths are expected, since silent strings start no player.
    for (const QString& path : page.samples[131]) {
        if (!path.isEmpty())
            expected.append(path);
    }
    QCOMPARE(playedBy(page), expected);
}

void TestBanjoChordsMainPage::tabClickShowsThenPlays()
{
    QMWidgets::App::instance()->setValue(QStringLiteral("TransposerSoundOn"), true);
    BanjoPage page;
    page.reloadSoundState();
    page.resize(620, 620);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Two tabs: C with quality m7, and D major. Setting them selects the first tab.
    page.setTransposerChords({QStringLiteral("C\nm7"), QStringLiteral("D\n")});
    QCOMPARE(page.transposerIndex(), 0);
    ChordsTabBar* row = page.findChild<ChordsTabBar*>();
    QVERIFY(row);

    m_started->clear();
    // QTest::mouseClick delivers the events directly, so switching and playing have both happened
    // when it returns.
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->tabRect(1).center());
    QCOMPARE(page.transposerIndex(), 1);
    QCOMPARE(page.chordName(), QStringLiteral("D"));
    // 55 is the start of the D block, that is, D major.
    QCOMPARE(page.chordView->diagramView()->chordIndex(), 55);
    // What sounded is the clicked tab's chord: the page had switched before playing.
    QStringList played;
    for (const QList<QVariant>& call : *m_started)
        played.append(call.at(0).toString());
    QCOMPARE(played, sampleFiles({QStringLiteral("D3"), QStringLiteral("A3"), QStringLiteral("D4"), QStringLiteral("Fd4")}));
}

void TestBanjoChordsMainPage::tabClickWithSoundOffOnlyShows()
{
    // No reloadSoundState follows, so the page must already take the off setting at construction.
    QMWidgets::App::instance()->setValue(QStringLiteral("TransposerSoundOn"), false);
    BanjoPage page;
    page.resize(620, 620);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    ChordsTabBar* row = page.findChild<ChordsTabBar*>();
    // A release over the empty row selects nothing.
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(page.chordView->diagramView()->chordIndex(), 0);
    QCOMPARE(page.chordName(), QStringLiteral("A"));

    page.setTransposerChords({QStringLiteral("E\nm")});
    m_started->clear();
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->tabRect(0).center());
    // 78 is E m: the E block starts at 77, plus offset 1 for "m".
    QCOMPARE(page.chordView->diagramView()->chordIndex(), 78);
    QCOMPARE(m_started->size(), 0);
    // Restores the stored setting, because it outlives this page and later tests expect sound on.
    QMWidgets::App::instance()->setValue(QStringLiteral("TransposerSoundOn"), true);
}

void TestBanjoChordsMainPage::photographForEveryChord()
{
    BanjoPage page;
    QSet<QString> names;
    for (int index = 0; index < 132; ++index) {
        // The photo file name derives from the instrument and the fingering, so chords with equal
        // fingerings share one file.
        const QString name = ChordPhotoView::photoFileName(QStringLiteral("banjo"), page.fingerings[index]);
        const QPixmap photo(ChordBaseView::chordPicturePath(name));
        QVERIFY2(!photo.isNull(), qPrintable(name));
        QCOMPARE(photo.size(), QSize(512, 512));
        names.insert(name);
    }
    // The 132 chords have 114 distinct photo names, hence 114 photographs.
    QCOMPARE(names.size(), 114);
    // Nothing else of the banjo's lies in the folder.
    const QStringList bundled = QDir(QStringLiteral(":/libs/cpp/REDerur/_resources/imgs/Chords"))
                                    .entryList({QStringLiteral("banjo_*")}, QDir::Files);
    // Set equality checks both that no chord lacks a photo and that no banjo photo goes unused.
    QCOMPARE(QSet<QString>(bundled.begin(), bundled.end()), names);

    // The photo view draws it: its middle is not the plain background.
    page.resize(620, 620);
    page.setChord(QStringLiteral("G"));
    ChordPhotoView* view = page.chordView->photoView();
    view->resize(200, 200);
    const QImage shown = view->grab().toImage();
    // At 200 by 200 the centre pixel must differ from the grey 71, 71, 71 an empty view would
    // show.
    QVERIFY(shown.pixelColor(100, 100) != QColor(71, 71, 71));
}

void TestBanjoChordsMainPage::shopMadeOnceByTheOwner()
{
    BanjoPage page;
    // No shop exists before createShop, and the more menu starts empty.
    QVERIFY(!page.shop());
    QVERIFY(page.menuBar()->moreMenu()->actions().isEmpty());
    page.createShop();
    QVERIFY(qobject_cast<BanjoShop*>(page.shop()));
    // The shop is parented to the page, so it is destroyed with it. Exactly one shop object exists
    // among the page's children.
    QCOMPARE(page.shop()->parent(), &page);
    QCOMPARE(page.findChildren<MusicShopBase*>().size(), 1);
    // Eight actions: the base page's shop menu of six links and two separators.
    QCOMPARE(page.menuBar()->moreMenu()->actions().size(), 8);
}

ARPELIO_TEST_MAIN(TestBanjoChordsMainPage)
#include "tst_BanjoChordsMainPage.moc"
