/*
 * Tests the main tuner window: a stack of eleven tuner pages, an explorer grid of buttons that
 * picks the page, and a separator between them. Each test builds a TunersMainPage, whose second
 * argument set to true hides the explorer. Most tests then show it and wait until it is exposed so
 * layout has run, and inspect the stack, the explorer and each page's modes panel. The window's
 * Width and Height go into the app's settings, so init clears them. cleanup drops the desktop size
 * override and the application style sheet that the window installs.
 */
#include "TestMain.h"

#include "REDerur/Tuners/ButtonsPanel.h"
#include "REDerur/Tuners/ModesPanel.h"
#include "REDerur/Tuners/TuneButton.h"
#include "REDerur/Tuners/TunerBasePage.h"
#include "REDerur/Tuners/TunersExplorer.h"
#include "REDerur/Tuners/TunersMainPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QPushButton>
#include <QStackedWidget>

using namespace REDerur;

namespace {

QMWidgets::App* app()
{
    return QMWidgets::App::instance();
}

// The first stacked widget under the page, taken to be the tuner stack.
QStackedWidget* stackOf(TunersMainPage& page)
{
    return page.findChild<QStackedWidget*>();
}

// Casts each stack entry to TunerBasePage without a check and keeps stack order.
QList<TunerBasePage*> pagesOf(TunersMainPage& page)
{
    QList<TunerBasePage*> pages;
    for (int i = 0; i < stackOf(page)->count(); ++i)
        pages << static_cast<TunerBasePage*>(stackOf(page)->widget(i));
    return pages;
}

} // namespace

class TestTunersMainPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensAtTheDefaults();
    void sizePersists();
    void explorerShowsEachPage_data();
    void explorerShowsEachPage();
    void explorerRepeatReachesEveryPage();
    void headerHoldsItsTexts_data();
    void headerHoldsItsTexts();
    void hiddenExplorerAndCommonButtons();
    void widthStaysPutOverResizes_data();
    void widthStaysPutOverResizes();
    void styleSheetReplacesTheApplicationSheet();
    void screenFraction();
};

void TestTunersMainPage::init()
{
    app()->settings()->clear();
}

void TestTunersMainPage::cleanup()
{
    app()->setDesktopSizeOverride(QSize());
    qApp->setStyleSheet(QString());
}

void TestTunersMainPage::opensAtTheDefaults()
{
    TunersMainPage page(nullptr, false);
    QCOMPARE(page.objectName(), QStringLiteral("MainPage"));
    // With nothing stored, the window opens at 736 by 636 on the guitar page.
    QCOMPARE(page.size(), QSize(736, 636));
    QCOMPARE(stackOf(page)->currentIndex(), 0);
    QCOMPARE(stackOf(page)->currentWidget()->metaObject()->className(), "REDerur::GuitarTuner");
    QVERIFY(page.findChild<QPushButton*>(QStringLiteral("GuitarButton"))->isChecked());

    // The stack order and the explorer's grid.
    QStringList classes;
    for (TunerBasePage* tuner : pagesOf(page))
        classes << QString::fromLatin1(tuner->metaObject()->className()).mid(9);
    QCOMPARE(classes, (QStringList{"GuitarTuner", "BassGuitarTuner", "UkuleleTuner", "BanjoTuner", "ViolinTuner", "ViolaTuner",
                                   "CelloTuner", "DoubleBassTuner", "BalalaikaTuner", "MandolinTuner", "DombraTuner"}));
    auto* explorer = page.findChild<TunersExplorer*>();
    QCOMPARE(explorer->objectName(), QStringLiteral("TunersExplorer"));
    QCOMPARE(explorer->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    auto* grid = explorer->findChild<QGridLayout*>();
    QVERIFY(grid);
    // itemAtPosition takes row then column: DoubleBass sits at row 6, column 1, Dombra's label at
    // row 5, column 2, and row 6, column 2 is empty.
    QCOMPARE(qobject_cast<QPushButton*>(grid->itemAtPosition(6, 1)->widget())->objectName(), QStringLiteral("DoubleBassButton"));
    QCOMPARE(qobject_cast<QLabel*>(grid->itemAtPosition(5, 2)->widget())->text(), QStringLiteral("<center>Dombra</center>"));
    QVERIFY(!grid->itemAtPosition(6, 2));
    QCOMPARE(page.findChild<QFrame*>(QStringLiteral("MainSeparator"))->frameShape(), QFrame::VLine);
}

void TestTunersMainPage::sizePersists()
{
    {
        TunersMainPage page(nullptr, false);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.resize(800, 700);
        // QTRY_COMPARE waits because the window system may apply the resize later.
        QTRY_COMPARE(page.size(), QSize(800, 700));
        // By the time the resize is seen, the new width and height have already been written to
        // settings.
        QCOMPARE(app()->value(QStringLiteral("Width")).toInt(), 800);
        QCOMPARE(app()->value(QStringLiteral("Height")).toInt(), 700);
    }
    TunersMainPage next(nullptr, false);
    QCOMPARE(next.size(), QSize(800, 700));
}

void TestTunersMainPage::explorerShowsEachPage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("index");
    const char* buttons[] = {"GuitarButton", "BassGuitarButton", "UkuleleButton", "BanjoButton", "ViolinButton", "ViolaButton",
                             "CelloButton", "DoubleBassButton", "BalalaikaButton", "MandolinButton", "DombraButton"};
    // Row i pairs button i with stack index i; the eleven names match the eleven pages checked in
    // opensAtTheDefaults.
    for (int i = 0; i < 11; ++i)
        QTest::newRow(buttons[i]) << QString::fromLatin1(buttons[i]) << i;
}

// A click checks the button alone and shows its page; a second click on it
// keeps both.
void TestTunersMainPage::explorerShowsEachPage()
{
    QFETCH(QString, button);
    QFETCH(int, index);
    TunersMainPage page(nullptr, false);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* clicked = page.findChild<QPushButton*>(button);
    // The second round shows that clicking a checked button leaves it checked instead of toggling
    // it off.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(clicked, Qt::LeftButton);
        QCOMPARE(stackOf(page)->currentIndex(), index);
        QVERIFY(clicked->isChecked());
        int checkedCount = 0;
        for (QPushButton* other : page.findChild<TunersExplorer*>()->findChildren<QPushButton*>())
            checkedCount += other->isChecked() && other->objectName().endsWith(QLatin1String("Button")) && other->objectName() != QLatin1String("PanelButton");
        QCOMPARE(checkedCount, 1);
    }
}

void TestTunersMainPage::explorerRepeatReachesEveryPage()
{
    TunersMainPage page(nullptr, false);
    page.show();
    QPushButton* repeat = nullptr;
    // Matches the text exactly, and if several buttons match, the last one found wins.
    for (QPushButton* button : page.findChild<TunersExplorer*>()->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Repeat"))
            repeat = button;
    QVERIFY(repeat);
    repeat->click();
    QCOMPARE(app()->value(QStringLiteral("Repeat")).toBool(), true);
    for (TunerBasePage* tuner : pagesOf(page)) {
        // The explorer's Repeat turns repeat on for every page, and a page's first tone button is
        // checkable only while repeat is on there.
        QVERIFY(tuner->button(0)->isCheckable());
        // The page's own header keeps its state.
        for (QPushButton* button : tuner->modesPanel()->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("Repeat"))
                QVERIFY(!button->isChecked());
    }
    // The second click turns repeat off on every page.
    repeat->click();
    for (TunerBasePage* tuner : pagesOf(page))
        QVERIFY(!tuner->button(0)->isCheckable());

    // A page's own Repeat reaches that page only.
    TunerBasePage* violin = pagesOf(page).at(4);
    for (QPushButton* button : violin->modesPanel()->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Repeat"))
            button->click();
    for (TunerBasePage* tuner : pagesOf(page))
        QCOMPARE(tuner->button(0)->isCheckable(), tuner == violin);
}

void TestTunersMainPage::hiddenExplorerAndCommonButtons()
{
    // true hides the explorer, yet the separator stays visible.
    TunersMainPage page(nullptr, true);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(page.findChild<TunersExplorer*>()->isHidden());
    QVERIFY(page.findChild<QFrame*>(QStringLiteral("MainSeparator"))->isVisible());
    QCOMPARE(stackOf(page)->currentIndex(), 0);

    page.hideCommonButtons();
    for (TunerBasePage* tuner : pagesOf(page)) {
        QStringList shown;
        for (QPushButton* button : tuner->modesPanel()->findChildren<QPushButton*>())
            if (button->isVisibleTo(tuner))
                shown << button->text();
        // Only the bass guitar page keeps a visible Modes button; every other page keeps More
        // alone.
        const bool bass = QLatin1String(tuner->metaObject()->className()) == QLatin1String("REDerur::BassGuitarTuner");
        QCOMPARE(shown, bass ? (QStringList{"Modes", "More"}) : (QStringList{"More"}));
    }
}

void TestTunersMainPage::headerHoldsItsTexts_data()
{
    // Reuses the eleven button rows; this test fetches only the button column.
    explorerShowsEachPage_data();
}

// Every header button on show is as wide as its text asks, on every page of
// the window at its opening size: a squeezed button cuts its text at both ends.
void TestTunersMainPage::headerHoldsItsTexts()
{
    QFETCH(QString, button);
    TunersMainPage page(nullptr, false);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTest::mouseClick(page.findChild<QPushButton*>(button), Qt::LeftButton);
    auto* current = static_cast<TunerBasePage*>(stackOf(page)->currentWidget());
    // Lists each visible header button that is narrower than its size hint or not wholly inside
    // the page, with entries in the form "text: width of hint", for example "More: 50 of 64".
    const auto squeezed = [current] {
        QStringList found;
        for (const QPushButton* header : current->modesPanel()->findChildren<QPushButton*>()) {
            // mapTo gives the button's top-left corner in page coordinates, so place is the
            // button's rectangle within the page.
            const QRect place(header->mapTo(current, QPoint(0, 0)), header->size());
            if (header->isVisible() && (header->width() < header->sizeHint().width() || !current->rect().contains(place)))
                found << QStringLiteral("%1: %2 of %3").arg(header->text()).arg(header->width()).arg(header->sizeHint().width());
        }
        return found.join(QLatin1String(", "));
    };
    // Retries until the layout settles; on failure the message names each squeezed button.
    QTRY_VERIFY2(squeezed().isEmpty(), qPrintable(squeezed()));
}

void TestTunersMainPage::widthStaysPutOverResizes_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("guitar, six strings") << "GuitarButton";
    QTest::newRow("bass guitar") << "BassGuitarButton";
    QTest::newRow("dombra, two strings") << "DombraButton";
}

// Tone buttons sized from the width must not raise the window's minimum
// size, or resizing would ratchet the window and its button row outwards;
// they keep apart and inside the row at every width.
void TestTunersMainPage::widthStaysPutOverResizes()
{
    QFETCH(QString, button);
    TunersMainPage page(nullptr, false);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTest::mouseClick(page.findChild<QPushButton*>(button), Qt::LeftButton);
    auto* panel = stackOf(page)->currentWidget()->findChild<ButtonsPanel*>();
    // Lets the layout handle the page switch before any sizes are captured.
    QCoreApplication::processEvents();
    const QSize startSize = page.size();
    const QSize startPanel = panel->size();
    // Wider than the stored default only where a header's texts ask for it.
    QCOMPARE(startSize.height(), 636);
    QVERIFY(startSize.width() >= 736);
    const int startWidth = startSize.width();

    for (int round = 0; round < 6; ++round) {
        // round % 3 cycles the extra width through 0, 150 and 300, twice over: with a start width
        // of 736 the window goes to 736, 886, 1036, 736, 886 and 1036.
        page.resize(startWidth + 150 * (round % 3), 636);
        QCoreApplication::processEvents();
        QCOMPARE(page.width(), startWidth + 150 * (round % 3));
        // If the minimum width grew past the start width, the final resize back could not restore
        // the start size.
        QVERIFY(page.minimumSizeHint().width() <= startWidth);
        const TuneButton* previous = nullptr;
        for (int id = 0; id < 10; ++id) {
            const TuneButton* tone = panel->button(id);
            // Slots that this instrument leaves hidden are skipped.
            if (!tone->isVisible())
                continue;
            QVERIFY(tone->geometry().right() < panel->width());
            if (previous)
                QVERIFY2(tone->x() > previous->geometry().right() + 1, "buttons keep a gap");
            previous = tone;
        }
    }
    page.resize(startWidth, 636);
    QCOMPARE(page.size(), startSize);
    // The panel may settle after the window does, hence the retrying compare.
    QTRY_COMPARE(panel->size(), startPanel);
    // The stored width follows the last resize, back to the start.
    QCOMPARE(app()->value(QStringLiteral("Width")).toInt(), startWidth);
}

void TestTunersMainPage::styleSheetReplacesTheApplicationSheet()
{
    // A sheet set before the window is built must be gone afterwards, replaced by the tuners' own
    // sheet.
    qApp->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    TunersMainPage page(nullptr, false);
    const QString sheet = TunersMainPage::tunersStyleSheet();
    QCOMPARE(qApp->styleSheet(), sheet);
    QVERIFY(!sheet.contains(QLatin1String("<!")));
    for (const char* rule : {"QPushButton#TuneButton:checked", "QFrame#TunersExplorer", "QPushButton#DombraButton:pressed:hover",
                             ":/_resources/imgs/CelloButton.png", ":/spinbox_button_dw.png"})
        QVERIFY2(sheet.contains(QLatin1String(rule)), rule);
    // Every picture the sheet names is there.
    const QRegularExpression url(QStringLiteral("url\\((:/[^)]+)\\)"));
    auto match = url.globalMatch(sheet);
    int pictures = 0;
    while (match.hasNext()) {
        const QString path = match.next().captured(1);
        // A null pixmap means the named resource cannot be loaded.
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
        ++pictures;
    }
    QVERIFY(pictures > 44);
}

void TestTunersMainPage::screenFraction()
{
    // Fixes the desktop at 1920 by 1080, so the fractions do not depend on the machine running the
    // test.
    app()->setDesktopSizeOverride(QSize(1920, 1080));
    // 1080 / 4 = 270, a fraction of the desktop height; a divisor of 0 returns the full 1080
    // instead of dividing.
    QCOMPARE(TunersMainPage::screenFraction(4), 270);
    QCOMPARE(TunersMainPage::screenFraction(0), 1080);
}

ARPELIO_TEST_MAIN(TestTunersMainPage)
#include "tst_TunersMainPage.moc"
