/*
 * Tests the Transposer: a row of chord tabs on the chord page with its add, remove, sound and
 * transpose buttons, a menu of 22 shifts, and a favourites menu with save and delete dialogs kept
 * in the application's settings. Page exposes the page's sample table and finds the transposer,
 * panel and tab row. ModalWatch with NameInput fills in the name dialog that saving opens, while
 * the helpers' ModalAnswerer presses named buttons on the other dialogs. init empties the settings
 * and the spy of started sounds before every row, so each test begins with a store that offers
 * only the example favourite, and the spy made once in initTestCase records, in order, the path of
 * every sound the audio pool starts.
 */
#include "ModalAnswerer.h"
#include "UnwritableFolder.h"
#include "TestMain.h"

#include "MenuEntries.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "REDerur/BanjoChordsMainPage.h"
#include "REDerur/ChordNames.h"
#include "REDerur/ChordStandardView.h"
#include "REDerur/ChordView.h"
#include "REDerur/ChordsButtonsPanel.h"
#include "REDerur/ChordsTabBar.h"
#include "REDerur/FavoritesDeleteDlg.h"
#include "REDerur/FavoritesStore.h"
#include "REDerur/StyleSheet.h"
#include "REDerur/Transposer.h"

#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>

#ifndef ARPELIO_SCREENSHOT_DIR
// Without a folder given by the build, renderedRow writes its picture into the current directory.
#define ARPELIO_SCREENSHOT_DIR "."
#endif

using namespace REDerur;

namespace {

// The one favourite that a fresh store lists; tests expect it in the menu, in the delete dialog
// and in the store.
const QString exampleName = QStringLiteral("Tomas Verlin - Chanson Pour Ilvane");

QMWidgets::App* app()
{
    return QMWidgets::App::instance();
}

// A chord page with its sample table open to the test.
class Page : public BanjoChordsMainPage
{
public:
    using ChordsMainPage::samples;

    // Each finder returns the first descendant of that type, or null when the page has none.
    Transposer* transposer() const { return findChild<Transposer*>(); }
    ChordsButtonsPanel* panel() const { return findChild<ChordsButtonsPanel*>(); }
    ChordsTabBar* row() const { return findChild<ChordsTabBar*>(); }

    // Looks up the sample list at the chord's index and drops the empty paths. What is left is
    // what the pool should start for that chord, in order.
    QStringList soundingSamples(const QString& chord) const
    {
        QStringList paths = samples[ChordNames::chordIndex(chord)];
        paths.removeAll(QString());
        return paths;
    }
};

// Offers every modal dialog that turns up to the handler until it takes one
// (returns true). A dialog nobody takes is left to the test watchdog.
class ModalWatch
{
public:
    using Handler = std::function<bool(QWidget*)>;

    // Modal dialogs run their own event loop, so this timer keeps firing while the slot that
    // opened the dialog is blocked. Every 10 ms the visible active modal widget is offered to the
    // handler, and polling stops at the first one it takes. The watch must outlive that slot call.
    explicit ModalWatch(Handler handle)
        : m_handle(std::move(handle))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible() && m_handle(modal)) {
                m_handled = true;
                m_timer.stop();
            }
        });
        m_timer.start();
    }

    bool handled() const { return m_handled; }

private:
    // Declared before m_timer, so the timer is destroyed first and can never call a handler that
    // is already gone.
    Handler m_handle;
    bool m_handled = false;
    QTimer m_timer;
};

// Types the name into the text input dialog and presses OK, or cancels it.
struct NameInput
{
    QString name;
    bool accept = true;
    QString title;
    QString label;

    ModalWatch::Handler handler()
    {
        // The lambda captures this, so the NameInput must outlive every watch that uses it. A
        // dialog that is not a QInputDialog is refused, which leaves it to other answerers. The
        // title and label are recorded before the name is typed.
        return [this](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            if (!dialog)
                return false;
            title = dialog->windowTitle();
            label = dialog->labelText();
            dialog->setTextValue(name);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
            return true;
        };
    }
};

// Saves the row under the name through "&Save...", answering every dialog.
void saveAs(Transposer* transposer, const QString& name)
{
    // Brace initialisation sets only the name, so accept stays true. A failed QVERIFY here returns
    // from this helper only; the failure is still recorded, but the calling test carries on.
    NameInput input{ name };
    ModalWatch watch(input.handler());
    transposer->slotSaveFavorite();
    QVERIFY(watch.handled());
}

// Deletes the delete dialog's first (greatest) name, answering the question Yes.
void deleteFirst(Transposer* transposer)
{
    // Both answerers exist before the slot runs: one presses "&Delete" on the list dialog, the
    // other "Yes" on the question that follows.
    ArpelioTest::ModalAnswerer dialog(QStringLiteral("&Delete"));
    ArpelioTest::ModalAnswerer question(QStringLiteral("Yes"));
    transposer->slotDeleteFavorite();
    QVERIFY2(dialog.answered(), qPrintable(dialog.error()));
    QVERIFY2(question.answered(), qPrintable(question.error()));
}

QStringList favoriteEntries(const Transposer* transposer)
{
    // Drops the four fixed entries, "&New", "&Save...", "&Delete..." and the separator, leaving
    // the favourites' names.
    return ArpelioTest::menuEntries(transposer->favoritesMenu()).mid(4);
}

QStringList deleteDialogNames(const Transposer* transposer)
{
    QStringList names;
    const QListWidget* list = transposer->deleteDialog()->nameList();
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

// Transpose, remove, save and sound, the four that need a chord.
QVector<bool> chordButtonsEnabled(const Transposer* transposer)
{
    // Same order as the comment above, compared against allOn and allOff.
    return { transposer->transposeButton()->isEnabled(), transposer->removeButton()->isEnabled(),
             transposer->saveAction()->isEnabled(), transposer->soundButton()->isEnabled() };
}

const QVector<bool> allOn = { true, true, true, true };
const QVector<bool> allOff = { false, false, false, false };

} // namespace

class TestTransposer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void chordButtonsFollowTheTabCount();
    void addingTakesThePanelsChord();
    void removingSelectsNothing();
    void tabRelease_data();
    void tabRelease();
    void soundSwitchIsStored();
    void transposeMenuShiftsTheRow_data();
    void transposeMenuShiftsTheRow();
    void transposingLeavesSelectionAndSound();
    void withoutPanelNothingHappens();
    void freshStoreOffersTheExample();
    void saveListsAndReplaces();
    void refusedNames_data();
    void refusedNames();
    void cancelledSaveChangesNothing();
    void menuAndDeleteDialogOrder();
    void deleteAnswers_data();
    void deleteAnswers();
    void deletingEverythingStaysEmpty();
    void favoritesSavedElsewhereAreKept();
    void corruptStoreStillBuildsTheMenu();
    void damagedCountListsAndKeepsEveryFavorite();
    void unwritableStoreIsToldAndListsNothingNew();
    void renderedRow();

private:
    // The file paths from the pool's started signal, in the order started.
    QStringList played() const;
    // Created once in initTestCase and used for the whole run; init clears it before every row.
    QSignalSpy* m_started = nullptr;
};

void TestTransposer::initTestCase()
{
    // Players finish at once and play nothing audible.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    // The first argument of started is read as the file path.
    m_started = new QSignalSpy(QMMultiMedia::AudioPoolPlayer::instance(), &QMMultiMedia::AudioPoolPlayer::started);
}

void TestTransposer::init()
{
    // Runs before every test function and data row. An empty settings store brings back the
    // example favourite and the sound switch's default.
    app()->settings()->clear();
    m_started->clear();
}

QStringList TestTransposer::played() const
{
    QStringList paths;
    for (const QList<QVariant>& call : *m_started)
        paths << call.at(0).toString();
    return paths;
}

void TestTransposer::chordButtonsFollowTheTabCount()
{
    Page page;
    Transposer* t = page.transposer();
    QCOMPARE(chordButtonsEnabled(t), allOff);
    // The add button is the only one enabled on an empty row, and it stays enabled throughout.
    const auto alwaysOn = t->findChildren<QPushButton*>(QStringLiteral("PushButtonAdd"));
    QCOMPARE(alwaysOn.size(), 1);
    QVERIFY(alwaysOn.first()->isEnabled());

    t->slotAddChord();
    QCOMPARE(chordButtonsEnabled(t), allOn);
    t->slotRemoveChord();
    QCOMPARE(chordButtonsEnabled(t), allOff);
    // Any row with at least one tab enables all four buttons. Removing one of two tabs leaves them
    // on, and clearing the row with "&New" or setChords({}) turns them off.
    t->setChords({ "C\n", "G\n" });
    QCOMPARE(chordButtonsEnabled(t), allOn);
    // A rebuilt menu's new save entry starts as the row stands.
    t->rebuildFavoritesMenu();
    QCOMPARE(chordButtonsEnabled(t), allOn);
    t->slotRemoveChord();
    QCOMPARE(chordButtonsEnabled(t), allOn);
    ArpelioTest::menuEntry(t->favoritesMenu(), QStringLiteral("&New"))->trigger();
    QCOMPARE(t->chords(), QStringList());
    QCOMPARE(chordButtonsEnabled(t), allOff);
    t->rebuildFavoritesMenu();
    QCOMPARE(chordButtonsEnabled(t), allOff);
    t->setChords({ "D\n" });
    t->setChords({});
    QCOMPARE(chordButtonsEnabled(t), allOff);
    // "&New" keeps the favourites.
    QCOMPARE(favoriteEntries(t), QStringList{ exampleName });
}

void TestTransposer::addingTakesThePanelsChord()
{
    Page page;
    Transposer* t = page.transposer();
    // The panel's chord name is split into root and suffix by a newline: "A bm7" becomes the tab
    // "A b\nm7". The same chord can be added twice.
    page.setChord(QStringLiteral("A bm7"));
    t->slotAddChord();
    QCOMPARE(t->currentIndex(), 0);
    page.setChord(QStringLiteral("D"));
    t->slotAddChord();
    t->slotAddChord();
    QCOMPARE(t->chords(), (QStringList{ "A b\nm7", "D\n", "D\n" }));
    // Adding to a row that has tabs leaves the current one.
    QCOMPARE(t->currentIndex(), 0);
    QCOMPARE(page.row()->count(), 3);
}

void TestTransposer::removingSelectsNothing()
{
    Page page;
    Transposer* t = page.transposer();
    t->setChords({ "C\n", "E\nm", "G\n7" });
    t->setCurrentIndex(1);
    // The spies start after the row is set, so only the removal is counted.
    QSignalSpy changed(page.panel(), &ChordsButtonsPanel::chordChanged);
    QSignalSpy play(t, &Transposer::play);
    t->slotRemoveChord();
    QCOMPARE(t->chords(), (QStringList{ "C\n", "G\n7" }));
    QVERIFY(t->currentIndex() >= 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(play.count(), 0);
    // "A" is the chord a fresh page shows; removing a tab leaves it.
    QCOMPARE(page.chordName(), QStringLiteral("A"));
}

void TestTransposer::tabRelease_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("target"); // a tab, or -1 for the bar's left end
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<QString>("chord"); // what the page shows afterwards; empty: nothing selected

    // Tab texts are "root\nsuffix" and the page shows them joined without the newline: "C\nm7"
    // becomes "Cm7" and "G b\nsus4" becomes "G bsus4".
    const QStringList two = { "C\nm7", "D\n" };
    QTest::newRow("other tab, sound on") << two << 0 << 1 << int(Qt::LeftButton) << true << "D";
    QTest::newRow("other tab, sound off") << two << 0 << 1 << int(Qt::LeftButton) << false << "D";
    QTest::newRow("current tab again") << two << 1 << 1 << int(Qt::LeftButton) << true << "D";
    QTest::newRow("right button keeps the current tab") << two << 1 << 0 << int(Qt::RightButton) << true << "D";
    QTest::newRow("G flat sus4 is a chord") << QStringList{ "G b\nsus4" } << 0 << 0 << int(Qt::LeftButton) << true << "G bsus4";
    QTest::newRow("empty row") << QStringList{} << -1 << -1 << int(Qt::LeftButton) << true << "";
    // "Plain" and "H\nm" are tabs that the expected results treat as naming no chord, so a release
    // over them selects nothing.
    QTest::newRow("tab naming no chord") << QStringList{ "Plain" } << 0 << 0 << int(Qt::LeftButton) << true << "";
    QTest::newRow("tab naming no chord, two lines") << QStringList{ "H\nm" } << 0 << 0 << int(Qt::LeftButton) << true << "";
}

// A release over the row selects the current tab's chord on the panel and
// plays it with the sound on; the pool counts what sounded.
void TestTransposer::tabRelease()
{
    QFETCH(QStringList, row);
    QFETCH(int, current);
    QFETCH(int, target);
    QFETCH(int, button);
    QFETCH(bool, sound);
    QFETCH(QString, chord);

    // The sound setting is stored before the page is built, so the new transposer reads it in its
    // constructor.
    app()->setValue(QStringLiteral("TransposerSoundOn"), sound);
    Page page;
    page.setTransposerChords(row);
    if (current >= 0)
        page.setTransposerIndex(current);
    // The page is shown so the tab rectangles are real. The spies and the pool's record start
    // after that, so only the click is counted.
    page.resize(620, 620);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy changed(page.panel(), &ChordsButtonsPanel::chordChanged);
    QSignalSpy play(page.transposer(), &Transposer::play);
    m_started->clear();

    ChordsTabBar* bar = page.row();
    // A target of -1 clicks at (2,0), the bar's left end; the "empty row" row has no tab there.
    const QPoint at = target >= 0 ? bar->tabRect(target).center() : QPoint(2, 0);
    QVERIFY(target < 0 || bar->rect().contains(at));
    QTest::mouseClick(bar, Qt::MouseButton(button), Qt::NoModifier, at);

    // Without a chord nothing changes: no signal, no play, no sound, and the page keeps "A".
    if (chord.isEmpty()) {
        QCOMPARE(changed.count(), 0);
        QCOMPARE(page.chordName(), QStringLiteral("A"));
        QCOMPARE(play.count(), 0);
        QCOMPARE(played(), QStringList());
        return;
    }
    QCOMPARE(changed.count(), 1);
    QCOMPARE(page.chordName(), chord);
    QCOMPARE(page.findChild<ChordView*>()->diagramView()->chordName(), chord);
    QCOMPARE(play.count(), sound ? 1 : 0);
    // With the sound on, the pool must have started exactly the chord's non-empty samples and
    // nothing else.
    QCOMPARE(played(), sound ? page.soundingSamples(chord) : QStringList());
}

void TestTransposer::soundSwitchIsStored()
{
    // A transposer without a page; the sound button does not need a panel.
    Transposer first;
    first.setChords({ "C\n" });
    QPushButton* sound = first.soundButton();
    // Never stored: on.
    QVERIFY(sound->isCheckable() && sound->isChecked());
    QCOMPARE(sound->text(), QStringLiteral("Sound On"));

    sound->click();
    QCOMPARE(sound->text(), QStringLiteral("Sound Off"));
    QCOMPARE(app()->value(QStringLiteral("TransposerSoundOn")), QVariant(false));
    // A transposer built after the click reads the stored value in its constructor and starts off.
    Transposer second;
    QVERIFY(!second.soundButton()->isChecked());
    QCOMPARE(second.soundButton()->text(), QStringLiteral("Sound Off"));

    sound->click();
    QCOMPARE(sound->text(), QStringLiteral("Sound On"));
    QCOMPARE(app()->value(QStringLiteral("TransposerSoundOn")), QVariant(true));
    // The already built second transposer takes up the newly stored value only through
    // reloadSoundState.
    second.reloadSoundState();
    QVERIFY(second.soundButton()->isChecked());
}

void TestTransposer::transposeMenuShiftsTheRow_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("expected");
    const QStringList row = { "C\n", "F #\nm", "E #\n7", "C b\nmaj7", "B\nsus4", "H\nm" };
    // A row "n #" always equals the row "(12 - n) b": "5 #" and "7 b" both turn C into F. The C
    // flat and B columns agree in every row, and the last tab "H\nm" is expected unchanged in all
    // of them.
    const char* const roots[][6] = {
        // entry, then the shifted C, F sharp, E sharp, C flat and B
        { "11 #", "B", "F", "E", "B b", "B b" }, { "10 #", "B b", "E", "E b", "A", "A" },
        { "9 #", "A", "D #", "D", "A b", "A b" }, { "8 #", "A b", "D", "D b", "G", "G" },
        { "7 #", "G", "C #", "C", "G b", "G b" }, { "6 #", "G b", "C", "B", "F", "F" },
        { "5 #", "F", "B", "B b", "E", "E" },     { "4 #", "E", "A #", "A", "E b", "E b" },
        { "3 #", "E b", "A", "A b", "D", "D" },   { "2 #", "D", "G #", "G", "D b", "D b" },
        { "1 #", "D b", "G", "G b", "C", "C" },   { "1 b", "B", "F", "E", "B b", "B b" },
        { "2 b", "B b", "E", "E b", "A", "A" },   { "3 b", "A", "D #", "D", "A b", "A b" },
        { "4 b", "A b", "D", "D b", "G", "G" },   { "5 b", "G", "C #", "C", "G b", "G b" },
        { "6 b", "G b", "C", "B", "F", "F" },     { "7 b", "F", "B", "B b", "E", "E" },
        { "8 b", "E", "A #", "A", "E b", "E b" }, { "9 b", "E b", "A", "A b", "D", "D" },
        { "10 b", "D", "G #", "G", "D b", "D b" }, { "11 b", "D b", "G", "G b", "C", "C" },
    };
    for (const auto& shift : roots) {
        // Each expected row keeps every tab's suffix and swaps only its root.
        QTest::newRow(shift[0]) << shift[0]
                                << QStringList{ QString(shift[1]) + "\n", QString(shift[2]) + "\nm", QString(shift[3]) + "\n7",
                                                QString(shift[4]) + "\nmaj7", QString(shift[5]) + "\nsus4", "H\nm" };
    }
}

// Every entry of the menu, in its order, shifts every tab of the row.
void TestTransposer::transposeMenuShiftsTheRow()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, expected);
    Page page;
    Transposer* t = page.transposer();
    QMenu* menu = t->transposeButton()->menu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("TransposerMenu"));
    QCOMPARE(menu->parent(), t->transposeButton());
    QStringList texts;
    // 22 entries: "11 #" down to "1 #", then "1 b" up to "11 b".
    for (int n = 11; n >= 1; --n)
        texts << QString::number(n) + " #";
    for (int n = 1; n <= 11; ++n)
        texts << QString::number(n) + " b";
    QCOMPARE(ArpelioTest::menuEntries(menu), texts);

    t->setChords({ "C\n", "F #\nm", "E #\n7", "C b\nmaj7", "B\nsus4", "H\nm" });
    ArpelioTest::menuEntry(menu, entry)->trigger();
    QCOMPARE(t->chords(), expected);
}

void TestTransposer::transposingLeavesSelectionAndSound()
{
    Page page;
    Transposer* t = page.transposer();
    t->setChords({ "B\nm", "C\n7" });
    t->setCurrentIndex(1);
    page.setChord(QStringLiteral("Em"));
    QSignalSpy changed(page.panel(), &ChordsButtonsPanel::chordChanged);
    QSignalSpy play(t, &Transposer::play);
    ArpelioTest::menuEntry(t->transposeButton()->menu(), QStringLiteral("1 #"))->trigger();
    // "1 #" turns "B\nm" into "C\nm" and "C\n7" into "D b\n7". The current tab stays 1 and the
    // panel keeps its own chord.
    QCOMPARE(t->chords(), (QStringList{ "C\nm", "D b\n7" }));
    QCOMPARE(t->currentIndex(), 1);
    QCOMPARE(page.chordName(), QStringLiteral("Em"));
    QCOMPARE(page.findChild<ChordView*>()->diagramView()->chordName(), QStringLiteral("Em"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(play.count(), 0);
    QCOMPARE(played(), QStringList());
}

void TestTransposer::withoutPanelNothingHappens()
{
    Transposer t;
    t.setChords({ "C\n" });
    QSignalSpy play(&t, &Transposer::play);
    // Without a panel, adding, transposing and a tab click all leave the row as it was and play
    // nothing.
    t.slotAddChord();
    ArpelioTest::menuEntry(t.transposeButton()->menu(), QStringLiteral("2 #"))->trigger();
    t.slotTabClicked();
    QCOMPARE(t.chords(), QStringList{ "C\n" });
    QCOMPARE(play.count(), 0);
}

void TestTransposer::freshStoreOffersTheExample()
{
    Page page;
    Transposer* t = page.transposer();
    QMenu* menu = t->favoritesMenu();
    QCOMPARE(menu->objectName(), QStringLiteral("FavoritesMenu"));
    QCOMPARE(ArpelioTest::menuEntries(menu),
             (QStringList{ "&New", "&Save...", "&Delete...", "-", exampleName }));
    // The three fixed entries carry icons; favourite entries have none.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!menu->actions().at(i)->icon().isNull());
    QVERIFY(menu->actions().at(4)->icon().isNull());

    QSignalSpy changed(page.panel(), &ChordsButtonsPanel::chordChanged);
    QSignalSpy play(t, &Transposer::play);
    ArpelioTest::menuEntry(menu, exampleName)->trigger();
    // Loading a favourite replaces the row and selects tab 0, but it neither changes the panel nor
    // plays anything.
    QCOMPARE(t->chords(), (QStringList{ "B\nm", "E\nm", "F #\n7", "A\n7", "D\n", "D\nm", "G\nm", "A\n7", "C\n7", "F\n" }));
    QCOMPARE(t->currentIndex(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(play.count(), 0);
    QCOMPARE(page.chordName(), QStringLiteral("A"));
}

void TestTransposer::saveListsAndReplaces()
{
    Page page;
    Transposer* t = page.transposer();
    t->setChords({ "C\n", "G\n" });
    NameInput input{ QStringLiteral("Song") };
    {
        ModalWatch watch(input.handler());
        t->slotSaveFavorite();
        QVERIFY(watch.handled());
    }
    QCOMPARE(input.title, QStringLiteral("Save Favorite"));
    QCOMPARE(input.label, QStringLiteral("Favorite's Name:"));
    QCOMPARE(favoriteEntries(t), (QStringList{ "Song", exampleName }));
    QCOMPARE(app()->value(QStringLiteral("FavoritesCount")).toInt(), 2);
    // Values are stored as "name:chords", with the chords joined by commas and each keeping its
    // newline.
    QCOMPARE(app()->value(QStringLiteral("Favorite0")).toString(), QStringLiteral("Song:C\n,G\n"));

    t->setChords({ "A\nm" });
    saveAs(t, QStringLiteral("Song"));
    // Saving under an existing name replaces that favourite's chords rather than adding a second
    // entry.
    QCOMPARE(favoriteEntries(t), (QStringList{ "Song", exampleName }));
    QCOMPARE(FavoritesStore::load().value(QStringLiteral("Song")), QStringList{ "A\nm" });

    // A name of blanks is a name.
    saveAs(t, QStringLiteral("  "));
    // A name of two spaces sorts before the letters.
    QCOMPARE(favoriteEntries(t), (QStringList{ "  ", "Song", exampleName }));

    t->setChords({});
    ArpelioTest::menuEntry(t->favoritesMenu(), QStringLiteral("Song"))->trigger();
    QCOMPARE(t->chords(), QStringList{ "A\nm" });
    QCOMPARE(t->currentIndex(), 0);
}

void TestTransposer::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // A colon would clash with the stored "name:chords" form, so names with one are refused, as is
    // an empty name.
    const QString noName = QStringLiteral("Can not create the favorite without name");
    const QString colon = QStringLiteral("The favorite's name can not contain \":\"");
    QTest::newRow("empty") << "" << noName;
    QTest::newRow("colon inside") << "Verse: two" << colon;
    QTest::newRow("colon alone") << ":" << colon;
}

void TestTransposer::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    Page page;
    Transposer* t = page.transposer();
    t->setChords({ "C\n" });
    NameInput input{ name };
    // The watch takes only the name dialog; the warning box that follows is left to the answerer,
    // which presses "Ok".
    ModalWatch watch(input.handler());
    ArpelioTest::ModalAnswerer warning(QStringLiteral("Ok"));
    t->slotSaveFavorite();
    QVERIFY(watch.handled());
    QVERIFY2(warning.answered(), qPrintable(warning.error()));
    QCOMPARE(warning.seenTitle(), QStringLiteral("Warning"));
    QCOMPARE(warning.seenButtons(), QStringList{ "Ok" });
    QCOMPARE(warning.seenText(), message);
    // No count key was written, so nothing reached the store.
    QVERIFY(!app()->settings()->contains(QStringLiteral("ArpelioLite/FavoritesCount")));
    QCOMPARE(favoriteEntries(t), QStringList{ exampleName });
}

void TestTransposer::cancelledSaveChangesNothing()
{
    Page page;
    Transposer* t = page.transposer();
    t->setChords({ "C\n" });
    // accept set to false makes the handler press Cancel.
    NameInput input{ QStringLiteral("Kept out"), false };
    ModalWatch watch(input.handler());
    t->slotSaveFavorite();
    QVERIFY(watch.handled());
    QVERIFY(!app()->settings()->contains(QStringLiteral("ArpelioLite/FavoritesCount")));
    QCOMPARE(favoriteEntries(t), QStringList{ exampleName });
}

void TestTransposer::menuAndDeleteDialogOrder()
{
    Page page;
    Transposer* t = page.transposer();
    t->setChords({ "C\n" });
    for (const char* name : { "beta", "Alpha", "Zulu", "alpha" })
        saveAs(t, QLatin1String(name));
    // Names sort case-sensitively, capitals first, so "Zulu" comes before "alpha". The delete
    // dialog lists them in reverse.
    const QStringList ascending = { "Alpha", exampleName, "Zulu", "alpha", "beta" };
    QCOMPARE(favoriteEntries(t), ascending);
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(deleteDialogNames(t), descending);

    FavoritesDeleteDlg* dialog = t->deleteDialog();
    // The dialog has no parent. Showing it moves the selection from row 3 back to row 0, the
    // greatest name, with the focus on Cancel.
    QVERIFY(!dialog->parent());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Delete the chords"));
    dialog->nameList()->setCurrentRow(3);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->nameList()->currentRow(), 0);
    QCOMPARE(dialog->selectedName(), QStringLiteral("beta"));
    QCOMPARE(dialog->focusWidget(), dialog->cancelButton());
    dialog->hide();
}

void TestTransposer::deleteAnswers_data()
{
    QTest::addColumn<QString>("dialogButton");
    QTest::addColumn<QString>("questionButton"); // empty: no question comes
    QTest::addColumn<QStringList>("left");
    QTest::newRow("cancel") << "&Cancel" << "" << QStringList{ "Mine", exampleName };
    QTest::newRow("delete, then no") << "&Delete" << "No" << QStringList{ "Mine", exampleName };
    QTest::newRow("delete, then yes") << "&Delete" << "Yes" << QStringList{ "Mine" };
}

void TestTransposer::deleteAnswers()
{
    QFETCH(QString, dialogButton);
    QFETCH(QString, questionButton);
    QFETCH(QStringList, left);
    Page page;
    Transposer* t = page.transposer();
    t->setChords({ "C\n", "D\n" });
    saveAs(t, QStringLiteral("Mine"));
    // After "Mine" is saved, Favorite1 holds the example. The test expects that stored entry
    // unchanged when nothing is deleted.
    const QVariant storedBefore = app()->value(QStringLiteral("Favorite1"));

    ArpelioTest::ModalAnswerer dialog(dialogButton);
    // Without a question to answer, one that came would be left to the watchdog.
    QScopedPointer<ArpelioTest::ModalAnswerer> question(questionButton.isEmpty() ? nullptr
                                                        : new ArpelioTest::ModalAnswerer(questionButton));
    t->slotDeleteFavorite();
    QVERIFY2(dialog.answered(), qPrintable(dialog.error()));
    QCOMPARE(dialog.seenTitle(), QStringLiteral("Delete the chords"));
    if (question) {
        QVERIFY2(question->answered(), qPrintable(question->error()));
        QCOMPARE(question->seenTitle(), QStringLiteral("Warning"));
        QStringList buttons = question->seenButtons();
        buttons.sort();
        QCOMPARE(buttons, (QStringList{ "No", "Yes" }));
        // The first, greatest name in the dialog is the example, so the question names it.
        QCOMPARE(question->seenText(), QStringLiteral("Remove the favorite:\n \"%1\"?").arg(exampleName));
    }

    QCOMPARE(favoriteEntries(t), left);
    // The menu and the store must agree, and deleting never touches the row.
    QCOMPARE(FavoritesStore::load().keys(), left);
    QCOMPARE(t->chords(), (QStringList{ "C\n", "D\n" }));
    if (left.size() == 2)
        QCOMPARE(app()->value(QStringLiteral("Favorite1")), storedBefore);
}

void TestTransposer::deletingEverythingStaysEmpty()
{
    Page page;
    Transposer* t = page.transposer();
    t->setChords({ "C\n" });
    saveAs(t, QStringLiteral("Mine"));
    deleteFirst(t);
    // The first delete removes the example, the second "Mine"; the count is written as 0.
    deleteFirst(t);
    QCOMPARE(app()->value(QStringLiteral("FavoritesCount")).toInt(), 0);
    QCOMPARE(ArpelioTest::menuEntries(t->favoritesMenu()), (QStringList{ "&New", "&Save...", "&Delete...", "-" }));
    QCOMPARE(deleteDialogNames(t), QStringList());

    // With nothing left the dialog's "&Delete" asks nothing more.
    ArpelioTest::ModalAnswerer dialog(QStringLiteral("&Delete"));
    t->slotDeleteFavorite();
    QVERIFY(dialog.answered());

    // A store already written down to nothing does not bring the example back for a new page.
    Page next;
    QCOMPARE(favoriteEntries(next.transposer()), QStringList());
}

// Two pages, each with its own copy of the favourites: saving or deleting on
// one keeps what the other stored since its menu was built.
void TestTransposer::favoritesSavedElsewhereAreKept()
{
    Page first;
    Page second;
    first.transposer()->setChords({ "C\n" });
    second.transposer()->setChords({ "G\n" });
    // Both pages read the store before either saved. Each save keeps what the other page stored in
    // the meantime.
    saveAs(first.transposer(), QStringLiteral("One"));
    saveAs(second.transposer(), QStringLiteral("Two"));
    QCOMPARE(FavoritesStore::load().keys(), (QStringList{ "One", exampleName, "Two" }));
    deleteFirst(first.transposer()); // its dialog still lists the example first
    QCOMPARE(FavoritesStore::load().keys(), (QStringList{ "One", "Two" }));
}

void TestTransposer::corruptStoreStillBuildsTheMenu()
{
    // The count claims far more favourites than exist; the menu is still built from the three
    // entries present.
    app()->setValue(QStringLiteral("FavoritesCount"), 1000000000);
    // Empty pieces between commas are dropped, and ":C\n" has no name, so it is not listed.
    // "Silence:" is listed with an empty row.
    app()->setValue(QStringLiteral("Favorite0"), QStringLiteral("Odd:,Plain,,H\nm,D\n"));
    app()->setValue(QStringLiteral("Favorite1"), QStringLiteral(":C\n"));
    app()->setValue(QStringLiteral("Favorite2"), QStringLiteral("Silence:"));
    Page page;
    page.resize(620, 620);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    Transposer* t = page.transposer();
    QCOMPARE(favoriteEntries(t), (QStringList{ "Odd", "Silence", exampleName }));

    ArpelioTest::menuEntry(t->favoritesMenu(), QStringLiteral("Odd"))->trigger();
    QCOMPARE(t->chords(), (QStringList{ "Plain", "H\nm", "D\n" }));
    // The tabs that name no chord are passed over; the others still work.
    QSignalSpy changed(page.panel(), &ChordsButtonsPanel::chordChanged);
    for (int tab = 0; tab < 3; ++tab)
        QTest::mouseClick(page.row(), Qt::LeftButton, Qt::NoModifier, page.row()->tabRect(tab).center());
    // Of the three tabs only "D\n" names a chord, so one click in three changes the panel.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(page.chordName(), QStringLiteral("D"));
    ArpelioTest::menuEntry(t->transposeButton()->menu(), QStringLiteral("2 #"))->trigger();
    // "2 #" shifts D to E and leaves the tabs that name no chord unchanged.
    QCOMPARE(t->chords(), (QStringList{ "Plain", "H\nm", "E\n" }));

    ArpelioTest::menuEntry(t->favoritesMenu(), QStringLiteral("Silence"))->trigger();
    QCOMPARE(t->chords(), QStringList());
}

void TestTransposer::damagedCountListsAndKeepsEveryFavorite()
{
    // A count that is not a number still lists every stored favourite, and a later save keeps
    // them.
    app()->setValue(QStringLiteral("FavoritesCount"), QStringLiteral("three"));
    app()->setValue(QStringLiteral("Favorite0"), QStringLiteral("First:A\n"));
    app()->setValue(QStringLiteral("Favorite1"), QStringLiteral("Second:E\nm"));
    Page page;
    Transposer* t = page.transposer();
    QCOMPARE(favoriteEntries(t), (QStringList{ "First", "Second" }));
    t->setChords({ "G\n" });
    saveAs(t, QStringLiteral("Third"));
    QCOMPARE(favoriteEntries(t), (QStringList{ "First", "Second", "Third" }));
    QCOMPARE(FavoritesStore::load().value(QStringLiteral("First")), QStringList{ "A\n" });
}

void TestTransposer::unwritableStoreIsToldAndListsNothingNew()
{
    Page page;
    Transposer* t = page.transposer();
    t->setChords({ "C\n", "G\n" });
    saveAs(t, QStringLiteral("Kept"));
    QCOMPARE(favoriteEntries(t), (QStringList{ "Kept", exampleName }));

    // This answerer sits outside the folder's scope and is checked after it; it answers the error
    // box that saving "Lost" raises.
    ArpelioTest::ModalAnswerer error(QStringLiteral("Ok"));
    QStringList afterSave, afterDelete;
    bool deleteTold = false;
    {
        // The folder holding the settings file is unwritable only while this object lives. The
        // results are copied into locals and compared after the block, so a failing comparison
        // cannot return early while the folder is still unwritable.
        ArpelioTest::UnwritableFolder folder(QFileInfo(app()->settings()->fileName()).absolutePath());
        if (!folder.isActive())
            QSKIP("No way to make a folder unwritable here");
        saveAs(t, QStringLiteral("Lost"));
        afterSave = favoriteEntries(t);
        // The error box is answered while the save call runs, so it can be checked inside the
        // block.
        QVERIFY2(error.answered(), qPrintable(error.error()));

        ArpelioTest::ModalAnswerer deleteDialog(QStringLiteral("&Delete"));
        ArpelioTest::ModalAnswerer question(QStringLiteral("Yes"));
        ArpelioTest::ModalAnswerer deleteError(QStringLiteral("Ok"));
        t->slotDeleteFavorite();
        afterDelete = favoriteEntries(t);
        deleteTold = deleteError.answered();
    }
    QCOMPARE(error.seenTitle(), QStringLiteral("Error"));
    QVERIFY2(error.seenText().contains(QLatin1String("could not be stored")), qPrintable(error.seenText()));
    // A failed save leaves the menu as it was, without "Lost".
    QCOMPARE(afterSave, (QStringList{ "Kept", exampleName }));
    // A delete that cannot be written is told too, and the favourite stays listed.
    QVERIFY(deleteTold);
    QCOMPARE(afterDelete, (QStringList{ "Kept", exampleName }));
}

// The page in the application's look with a filled row, saved for a look.
void TestTransposer::renderedRow()
{
    // This class has no cleanup, so the sheet applied here is emptied by hand at the end of the
    // test.
    REDerur::applyStyleSheet();
    Page page;
    Transposer* t = page.transposer();
    ArpelioTest::menuEntry(t->favoritesMenu(), exampleName)->trigger();
    // The example favourite is loaded, then tab 2 is selected and the panel's chord is set before
    // the page is shown.
    t->setCurrentIndex(2);
    page.setChord(QStringLiteral("F #7"));
    page.resize(620, 620);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QImage picture = page.grab().toImage();
    QDir().mkpath(QStringLiteral(ARPELIO_SCREENSHOT_DIR));
    QVERIFY(picture.save(QStringLiteral(ARPELIO_SCREENSHOT_DIR "/Transposer.png")));
    // The whole row lies inside the page.
    const QRect row(page.row()->mapTo(&page, QPoint(0, 0)), page.row()->size());
    QVERIFY(row.height() > 0);
    QVERIFY2(page.rect().contains(row), qPrintable(QStringLiteral("row bottom %1").arg(row.bottom())));
    qApp->setStyleSheet(QString());
}

// main for the class; the .moc include is needed because the Q_OBJECT class is declared in this
// .cpp file.
ARPELIO_TEST_MAIN(TestTransposer)
#include "tst_Transposer.moc"
