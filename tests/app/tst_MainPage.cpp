/*
 * Checks the main window: a stack of chord pages, one per chooser item, and one chooser panel
 * owned by the window that every page's instruments button opens. The window's size comes from
 * stored Width and Height values, is bounded by the screen and the minimum, and is stored again on
 * showing and on each resize. Choosing an item, directly through slotItemChanged or through the
 * chooser, shows that item's page and hands it the chord, the transposer row and tab and the
 * favourites, while the sound state is read again from the stored value. init clears the stored
 * size and screen override before every test function.
 */
#include "MenuEntries.h"
#include "ModalAnswerer.h"
#include "TestMain.h"

#include "ItemsPanel.h"
#include "MainPage.h"
#include "QMMultiMedia/AudioPlayersPool.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "QMWidgets/PromoMenuBar.h"
#include "REDerur/BanjoChordsMainPage.h"
#include "REDerur/ChordStandardView.h"
#include "REDerur/ChordView.h"
#include "REDerur/Transposer.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>

#include <climits>
#include <memory>

#ifndef ARPELIO_SCREENSHOT_DIR
// When the build names no directory, the screenshot goes to the working directory.
#define ARPELIO_SCREENSHOT_DIR "."
#endif

using REDerur::ChordsMainPage;

namespace {

// The chooser's items in reading order with the instrument of the page each shows.
const QStringList kItems{QStringLiteral("BanjoItem"), QStringLiteral("BalalaikaItem"), QStringLiteral("PianoItem"),
                         QStringLiteral("UkuleleItem"), QStringLiteral("GuitarItem"), QStringLiteral("BassItem"),
                         QStringLiteral("MandolinItem")};
// kInstruments[i] is the instrument of the page that kItems[i] selects; the two lists must keep
// the same length and order.
const QStringList kInstruments{QStringLiteral("banjo"), QStringLiteral("balalaika"), QStringLiteral("piano"),
                               QStringLiteral("ukulele"), QStringLiteral("guitar"), QStringLiteral("bass"),
                               QStringLiteral("mandolin")};

QMWidgets::App* app()
{
    return QMWidgets::App::instance();
}

// With both entries gone a new MainPage falls back to its default 620 by 620, as firstStartOnBanjo
// expects.
void forgetSize()
{
    app()->settings()->remove(QStringLiteral("ArpelioLite/Width"));
    app()->settings()->remove(QStringLiteral("ArpelioLite/Height"));
}

// Separators come out as "|", so the expected lists show where the menu is split.
QStringList moreMenuTexts(ChordsMainPage* page)
{
    QStringList texts;
    for (QAction* action : page->menuBar()->moreMenu()->actions())
        texts.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// Clicks the item as soon as the chooser is open; gives up after five seconds.
void chooseOnceOpen(ItemsPanel* chooser, const QString& item)
{
    // The click on the instruments button returns only after the chooser has closed, so the answer
    // must be queued before the click; parenting the timer to the chooser ends it with the
    // chooser.
    auto* poll = new QTimer(chooser);
    // The lambda captures by value, so the try count lives in a shared int that every call of the
    // same lambda sees.
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, chooser, [=] {
        // Once the chooser is visible the item is clicked and the timer stops at once; while it is
        // hidden each tick returns early, and after 500 ticks of 10 ms the timer stops without
        // clicking.
        if (chooser->isVisible())
            chooser->findChild<QPushButton*>(item)->click();
        else if (++*tries < 500)
            return;
        poll->stop();
        poll->deleteLater();
    });
    poll->start(10);
}

} // namespace

class TestMainPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstStartOnBanjo();
    void introductionArmedUnlessDeclined();
    void storesEveryResize();
    void smallStoredSizeOpensAtMinimum();
    void storedSizeBoundedByTheScreen_data();
    void storedSizeBoundedByTheScreen();
    void resizeBeyondTheScreenStoresWhatFits();
    void menuBarOfEveryPage();
    void instrumentsButtonOpensTheChooser();
    void chooserReachesEveryPageInReadingOrder();
    void switchCarriesChordRowAndTab_data();
    void switchCarriesChordRowAndTab();
    void choosingTheVisibleItemReappliesIt();
    void unknownItemChangesNothing();
    void switchReloadsSoundState();
    void switchCarriesFavorites();
    void renderedWindow();
};

void TestMainPage::init()
{
    forgetSize();
    app()->setDesktopSizeOverride(QSize());
    // switchReloadsSoundState relies on the guitar page's sound button starting checked.
    app()->setValue(QStringLiteral("TransposerSoundOn"), true);
    // No slide show opens over the tests.
    app()->setValue(QStringLiteral("NeverShowItAgain"), true);
}

void TestMainPage::firstStartOnBanjo()
{
    // The warm-up play must not count as a start, so the spy stays at zero.
    QSignalSpy sounded(QMMultiMedia::AudioPoolPlayer::instance(), &QMMultiMedia::AudioPoolPlayer::started);
    MainPage window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Once shown, the media back end is set up with a silent play of the chord's first sample.
    const QList<QMMultiMedia::NativeAudioPlayer*>& players = QMMultiMedia::AudioPoolPlayer::instance()->pool()->players();
    // QTRY_COMPARE polls, as the player may appear only after the show has been processed.
    QTRY_COMPARE(players.size(), 1);
    QCOMPARE(players.first()->volume(), 0.0);
    QCOMPARE(sounded.count(), 0);
    QCOMPARE(window.size(), QSize(620, 620));
    QVERIFY(window.objectName().isEmpty());
    QCOMPARE(window.pageStack()->currentIndex(), 0);
    QVERIFY(qobject_cast<REDerur::BanjoChordsMainPage*>(window.pageStack()->currentWidget()));
    QCOMPARE(window.page(QStringLiteral("BanjoItem")), window.pageStack()->widget(0));
    QCOMPARE(window.itemsPanel()->parent(), &window);
}

void TestMainPage::introductionArmedUnlessDeclined()
{
    {
        MainPage window;
        QVERIFY(!app()->findChild<QTimer*>(QStringLiteral("HelpOnStartTimer")));
    }
    app()->setValue(QStringLiteral("NeverShowItAgain"), false);
    MainPage window;
    // The timer hangs off the application, not the window, so it outlives the window; deleting it
    // keeps it from firing during later tests.
    QTimer* intro = app()->findChild<QTimer*>(QStringLiteral("HelpOnStartTimer"));
    QVERIFY(intro);
    QVERIFY(intro->isActive() && intro->isSingleShot());
    QCOMPARE(intro->interval(), 500);
    delete intro;
}

void TestMainPage::storesEveryResize()
{
    // A fixed 1024 by 768 screen keeps the stored sizes from depending on the real display.
    app()->setDesktopSizeOverride(QSize(1024, 768));
    {
        MainPage window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Showing stores the first size.
        QCOMPARE(app()->value(QStringLiteral("Width")).toInt(), 620);
        window.resize(700, 650);
        // Storing follows the resize event, hence polling; the next window is then built from the
        // stored 700 by 650.
        QTRY_COMPARE(app()->value(QStringLiteral("Width")).toInt(), 700);
        QCOMPARE(app()->value(QStringLiteral("Height")).toInt(), 650);
    }
    MainPage next;
    QCOMPARE(next.size(), QSize(700, 650));
}

void TestMainPage::smallStoredSizeOpensAtMinimum()
{
    // Both values are below what the window accepts, so it opens at least 400 by 600.
    app()->setValue(QStringLiteral("Width"), 100);
    app()->setValue(QStringLiteral("Height"), 120);
    MainPage window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(window.width() >= 400 && window.height() >= 600,
             qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
}

void TestMainPage::storedSizeBoundedByTheScreen_data()
{
    QTest::addColumn<QVariant>("width");
    QTest::addColumn<QVariant>("height");
    QTest::addColumn<QSize>("expected");
    // The test screen is 1024 x 768; the window's minimum is checked apart.
    QTest::newRow("fits") << QVariant(700) << QVariant(650) << QSize(700, 650);
    QTest::newRow("far too large") << QVariant(100000) << QVariant(100000) << QSize(1024, 768);
    QTest::newRow("large") << QVariant(20000) << QVariant(70000) << QSize(1024, 768);
    QTest::newRow("largest int") << QVariant(INT_MAX) << QVariant(INT_MAX) << QSize(1024, 768);
    // A value that fails to convert to int gives the default 620 for that side alone: "three", the
    // empty string, "99999999999" which does not fit an int, "1e9" which is not an integer, and a
    // list; the list row keeps its valid height of 700.
    QTest::newRow("not numbers") << QVariant(QStringLiteral("three")) << QVariant(QStringLiteral("")) << QSize(620, 620);
    QTest::newRow("beyond int") << QVariant(QStringLiteral("99999999999")) << QVariant(QStringLiteral("1e9")) << QSize(620, 620);
    QTest::newRow("a list") << QVariant(QStringList { "1", "2" }) << QVariant(700) << QSize(620, 700);
}

void TestMainPage::storedSizeBoundedByTheScreen()
{
    QFETCH(QVariant, width);
    QFETCH(QVariant, height);
    QFETCH(QSize, expected);
    app()->setDesktopSizeOverride(QSize(1024, 768));
    app()->setValue(QStringLiteral("Width"), width);
    app()->setValue(QStringLiteral("Height"), height);
    MainPage window;
    // Compared before showing, since construction already sets the size. expandedTo raises each
    // side to the minimum hint, so a hint of 400 by 800 would make the "fits" row expect 700 by
    // 800.
    QCOMPARE(window.size(), expected.expandedTo(window.minimumSizeHint()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Showing writes the bounded size back, replacing stored values that were out of range or
    // unreadable.
    QCOMPARE(app()->value(QStringLiteral("Width")).toInt(), window.width());
    QCOMPARE(app()->value(QStringLiteral("Height")).toInt(), window.height());
}

void TestMainPage::resizeBeyondTheScreenStoresWhatFits()
{
    app()->setDesktopSizeOverride(QSize(1024, 768));
    MainPage window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(30000, 30000);
    // The stored size is clipped to the screen even when the window was resized past it.
    QTRY_COMPARE(app()->value(QStringLiteral("Width")).toInt(), 1024);
    QCOMPARE(app()->value(QStringLiteral("Height")).toInt(), 768);
    // A screen smaller than the usual window still gets it.
    QCOMPARE(MainPage::boundedSize(QSize(5000, 5000), QSize(320, 240), QSize(100, 100)), QSize(620, 620));
    QCOMPARE(MainPage::boundedSize(QSize(-5, 0), QSize(1024, 768), QSize(400, 600)), QSize(400, 600));
    QCOMPARE(MainPage::boundedSize(QSize(5000, 5000), QSize(), QSize()), QSize(620, 620));
}

void TestMainPage::menuBarOfEveryPage()
{
    MainPage window;
    for (int i = 0; i < window.pageStack()->count(); ++i) {
        auto* page = qobject_cast<ChordsMainPage*>(window.pageStack()->widget(i));
        QMWidgets::PromoMenuBar* bar = page->menuBar();
        QCOMPARE(bar->findChildren<QPushButton*>(QStringLiteral("InstrumentsButton")).size(), 1);
        QPushButton* instruments = bar->findChild<QPushButton*>(QStringLiteral("InstrumentsButton"));
        QVERIFY(instruments->isFlat() && instruments->text().isEmpty());
        QCOMPARE(instruments->size(), QSize(150, 40));
        // The four promotion buttons stay in the bar but hidden.
        for (const char* hidden : {"RateButton", "MoreAppsButton", "ShareButton", "JoinButton"})
            QVERIFY2(bar->findChild<QWidget*>(QLatin1String(hidden))->isHidden(), hidden);
        // "More Apps" of the window first, then the page's shop.
        QCOMPARE(moreMenuTexts(page), (QStringList{"|", "More Apps", "|", "|", "Must Have", "Nice to Have", "Read",
                                                   "Hear", "See", "|", "Wikipedia"}));
    }
}

void TestMainPage::instrumentsButtonOpensTheChooser()
{
    MainPage window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The second page's button opens the same chooser; choosing there switches.
    ChordsMainPage* second = window.page(QStringLiteral("GuitarItem"));
    // Queued before the click, which blocks while the chooser is open; the Banjo page's button
    // switches to the Guitar page.
    chooseOnceOpen(window.itemsPanel(), QStringLiteral("GuitarItem"));
    window.page(QStringLiteral("BanjoItem"))->menuBar()->findChild<QPushButton*>(QStringLiteral("InstrumentsButton"))->click();
    QCOMPARE(window.pageStack()->currentWidget(), second);

    // Made before the click so it is ready when the chooser opens; answering Cancel leaves the
    // Guitar page showing.
    ArpelioTest::ModalAnswerer cancel(QStringLiteral("Cancel"));
    second->menuBar()->findChild<QPushButton*>(QStringLiteral("InstrumentsButton"))->click();
    QVERIFY2(cancel.answered(), qPrintable(cancel.error()));
    QCOMPARE(window.pageStack()->currentWidget(), second);
}

void TestMainPage::chooserReachesEveryPageInReadingOrder()
{
    MainPage window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.pageStack()->count(), kItems.size());
    // Only Banjo gets the chord; every later page must receive it through the switches.
    window.page(QStringLiteral("BanjoItem"))->setChord(QStringLiteral("E bm7"));
    // Each round opens the chooser from whichever page is showing, and index i checks that the
    // stack order matches kItems.
    for (int i = 0; i < kItems.size(); ++i) {
        auto* visible = qobject_cast<ChordsMainPage*>(window.pageStack()->currentWidget());
        const QString item = kItems[i];
        chooseOnceOpen(window.itemsPanel(), item);
        visible->menuBar()->findChild<QPushButton*>(QStringLiteral("InstrumentsButton"))->click();
        QCOMPARE(window.pageStack()->currentIndex(), i);
        auto* shown = qobject_cast<ChordsMainPage*>(window.pageStack()->currentWidget());
        QCOMPARE(shown, window.page(item));
        QCOMPARE(shown->findChild<REDerur::ChordView*>()->instrument(), kInstruments[i]);
        QCOMPARE(shown->chordName(), QStringLiteral("E bm7"));
        QVERIFY(window.itemsPanel()->findChild<QPushButton*>(item)->isChecked());
    }
}

void TestMainPage::switchCarriesChordRowAndTab_data()
{
    QTest::addColumn<QString>("chord");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<int>("tab");
    // Each row holds a chord, the transposer row with a newline between each entry's parts, and
    // the tab; -1 means no tab is set, as for the empty row.
    QTest::newRow("sharp minor seventh, second of three")
        << "C #m7" << QStringList{"C #\nm7", "F #\n", "G #\n7"} << 1;
    QTest::newRow("empty row") << "E b" << QStringList{} << -1;
}

void TestMainPage::switchCarriesChordRowAndTab()
{
    QFETCH(QString, chord);
    QFETCH(QStringList, row);
    QFETCH(int, tab);
    MainPage window;
    ChordsMainPage* banjo = window.page(QStringLiteral("BanjoItem"));
    ChordsMainPage* other = window.page(QStringLiteral("GuitarItem"));
    // Guitar's row is filled first, so the switch must replace it, with nothing in the empty case.
    other->setTransposerChords({QStringLiteral("A\n")});
    banjo->setChord(chord);
    banjo->setTransposerChords(row);
    if (tab >= 0)
        banjo->setTransposerIndex(tab);

    // Called directly, without the chooser; the chord must reach both the page and its standard
    // view.
    window.slotItemChanged(QStringLiteral("GuitarItem"));
    QCOMPARE(window.pageStack()->currentWidget(), other);
    QCOMPARE(other->chordName(), chord);
    QCOMPARE(other->transposerChords(), row);
    QCOMPARE(other->transposerIndex(), tab);
    QCOMPARE(other->findChild<REDerur::ChordStandardView*>()->chordName(), chord);

    window.slotItemChanged(QStringLiteral("BanjoItem"));
    QCOMPARE(window.pageStack()->currentWidget(), banjo);
    QCOMPARE(banjo->chordName(), chord);
    QCOMPARE(banjo->transposerChords(), row);
}

void TestMainPage::choosingTheVisibleItemReappliesIt()
{
    MainPage window;
    ChordsMainPage* banjo = window.page(QStringLiteral("BanjoItem"));
    banjo->setChord(QStringLiteral("F9"));
    banjo->setTransposerChords({QStringLiteral("D\n"), QStringLiteral("G\n"), QStringLiteral("A\n7")});
    banjo->setTransposerIndex(2);
    // Choosing the page already shown keeps its chord, row and tab rather than clearing them.
    window.slotItemChanged(QStringLiteral("BanjoItem"));
    QCOMPARE(window.pageStack()->currentWidget(), banjo);
    QCOMPARE(banjo->chordName(), QStringLiteral("F9"));
    QCOMPARE(banjo->transposerChords().size(), 3);
    QCOMPARE(banjo->transposerIndex(), 2);
}

void TestMainPage::unknownItemChangesNothing()
{
    MainPage window;
    ChordsMainPage* banjo = window.page(QStringLiteral("BanjoItem"));
    ChordsMainPage* other = window.page(QStringLiteral("GuitarItem"));
    banjo->setChord(QStringLiteral("G"));
    // Names must match exactly: a lowercase first letter, a missing suffix, an empty string and an
    // unknown item all leave Banjo showing, and Guitar keeps the chord "A" it has from
    // construction.
    for (const QString& item : {QStringLiteral("guitarItem"), QStringLiteral("Guitar"), QString(), QStringLiteral("Bass2Item")}) {
        window.slotItemChanged(item);
        QCOMPARE(window.pageStack()->currentWidget(), banjo);
        QCOMPARE(other->chordName(), QStringLiteral("A"));
    }
}

void TestMainPage::switchReloadsSoundState()
{
    MainPage window;
    ChordsMainPage* other = window.page(QStringLiteral("GuitarItem"));
    auto* sound = other->findChild<REDerur::Transposer*>()->soundButton();
    QVERIFY(sound->isChecked());
    // The switch reads the stored value into the button again, which then turns unchecked and
    // reads "Sound Off".
    app()->setValue(QStringLiteral("TransposerSoundOn"), false);
    window.slotItemChanged(QStringLiteral("GuitarItem"));
    QVERIFY(!sound->isChecked());
    QCOMPARE(sound->text(), QStringLiteral("Sound Off"));
}

// A favourite deleted on one page is gone from the next page shown, which
// also takes over the row loaded from it and its current tab.
void TestMainPage::switchCarriesFavorites()
{
    const QString example = QStringLiteral("Tomas Verlin - Chanson Pour Ilvane");
    MainPage window;
    auto* banjo = window.page(QStringLiteral("BanjoItem"))->findChild<REDerur::Transposer*>();
    auto* other = window.page(QStringLiteral("GuitarItem"))->findChild<REDerur::Transposer*>();
    // Loading the example favourite fills the Banjo row with ten chords; the tab is then moved to
    // 4.
    ArpelioTest::menuEntry(banjo->favoritesMenu(), example)->trigger();
    banjo->setCurrentIndex(4);
    const QStringList row = banjo->chords();
    QCOMPARE(row.size(), 10);
    {
        // One answerer takes the delete dialog's "&Delete" button, the other the confirming "Yes";
        // both go out of scope once the deletion is done.
        ArpelioTest::ModalAnswerer dialog(QStringLiteral("&Delete"));
        ArpelioTest::ModalAnswerer question(QStringLiteral("Yes"));
        banjo->slotDeleteFavorite();
        QVERIFY2(question.answered(), qPrintable(question.error()));
    }
    // mid(4) leaves out the first four menu entries; Banjo's remainder is empty, while Guitar
    // still lists the example until it is shown.
    QCOMPARE(ArpelioTest::menuEntries(banjo->favoritesMenu()).mid(4), QStringList());
    QCOMPARE(ArpelioTest::menuEntries(other->favoritesMenu()).mid(4), QStringList{example});

    window.slotItemChanged(QStringLiteral("GuitarItem"));
    QCOMPARE(ArpelioTest::menuEntries(other->favoritesMenu()).mid(4), QStringList());
    QCOMPARE(other->chords(), row);
    QCOMPARE(other->currentIndex(), 4);
}

void TestMainPage::renderedWindow()
{
    MainPage window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.page(QStringLiteral("BanjoItem"))->setChord(QStringLiteral("C"));
    // grab() renders at the device pixel ratio, so a ratio of 2 gives a 1240 by 1240 image.
    const QImage picture = window.grab().toImage();
    QCOMPARE(picture.size(), QSize(620, 620) * window.devicePixelRatioF());
    QDir().mkpath(QStringLiteral(ARPELIO_SCREENSHOT_DIR));
    QVERIFY(picture.save(QStringLiteral(ARPELIO_SCREENSHOT_DIR "/MainPage.png")));
}

ARPELIO_TEST_MAIN(TestMainPage)
#include "tst_MainPage.moc"
