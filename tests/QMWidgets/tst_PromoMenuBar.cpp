/*
 * Checks PromoMenuBar: the order and spacing of its horizontal layout, the look and connections of
 * its seven buttons, and which of them start hidden. It also covers how each hide operation
 * removes a button, an app-menu entry or both, the order of entries in the More menu, and how
 * PromoMainPage disposes of its bar. The helpers find buttons by object name among the bar's
 * children. Tests that change the app-wide promotion flag or the independent mode rely on
 * cleanup() to reset both after each test.
 */
#include "ConnectionProbe.h"
#include "MenuEntries.h"
#include "ModalAnswerer.h"
#include "TestMain.h"

#include "QMWidgets/AppButton.h"
#include "QMWidgets/AppMenu.h"
#include "QMWidgets/HelpDialog.h"
#include "QMWidgets/PromoMainPage.h"
#include "QMWidgets/PromoMenuBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using ArpelioTest::connectedTo;
using ArpelioTest::menuEntries;
using ArpelioTest::menuEntry;
using QMWidgets::App;
using QMWidgets::AppButton;
using QMWidgets::PromoMenuBar;

namespace {

// hiddenButtons reports names in this order, so every expected list of hidden buttons must follow
// it, for example MoreAppsButton before RateButton.
const QStringList AllButtons { "MoreButton", "IntroButton", "ShareButton", "JoinButton",
                               "MoreAppsButton", "RateButton", "AppButton" };

// findChild searches all descendants by object name and returns null when none matches.
// hiddenButtons would then dereference null, so every name in AllButtons must exist.
QPushButton* button(const PromoMenuBar& bar, const QString& name)
{
    return bar.findChild<QPushButton*>(name);
}

// isHidden is true only for an explicitly hidden widget, so this works on a bar that was never
// shown.
QStringList hiddenButtons(const PromoMenuBar& bar)
{
    QStringList hidden;
    for (const QString& name : AllButtons) {
        if (button(bar, name)->isHidden())
            hidden << name;
    }
    return hidden;
}

// Uses the first AppButton found among the bar's descendants; its menu is the app menu the tests
// read entries from.
QMenu* appMenu(const PromoMenuBar& bar)
{
    return bar.findChild<AppButton*>()->menu();
}

// What a layout item is: a widget's object name, "stretch" or "box".
QString describe(QLayoutItem* item)
{
    if (item->widget())
        return item->widget()->objectName();
    if (item->spacerItem())
        return QStringLiteral("stretch");
    // Anything that is neither a widget nor a spacer, such as the nested layouts holding the
    // centre and right widgets, is reported as box.
    return QStringLiteral("box");
}

} // namespace

class TestPromoMenuBar : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void layoutOrder();
    void shownLeftToRight();
    void buttons_data();
    void buttons();
    void introButtonOpensTheSlideShow();
    void promotionHidden();
    void hideOperations_data();
    void hideOperations();
    void moreMenuOrder();
    void mainPageKeepsNoStrayBar();
};

// Qt runs cleanup after every test function and data row. Because of that, a row that hides
// promotion or switches to independent mode cannot change the bars built by later rows, which are
// always constructed after the flags are set.
void TestPromoMenuBar::cleanup()
{
    App::instance()->setPromotionHidden(false);
    ArpelioTest::setIndependent(false);
}

void TestPromoMenuBar::layoutOrder()
{
    PromoMenuBar bar;
    QCOMPARE(bar.objectName(), QStringLiteral("MenuBar"));
    auto* layout = qobject_cast<QHBoxLayout*>(bar.layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(5, 5, 5, 5));
    QCOMPARE(layout->spacing(), 0);

    QStringList order;
    for (int i = 0; i < layout->count(); ++i)
        order << describe(layout->itemAt(i));
    // Index 0 is MoreButton, 1 a stretch, 2 the centre box, 3 a stretch, 4 the right box, and then
    // the six buttons from IntroButton to AppButton. Both stretches have factor 1, so the free
    // width is split evenly on either side of the centre box.
    QCOMPARE(order, (QStringList { "MoreButton", "stretch", "box", "stretch", "box", "IntroButton", "ShareButton",
                                   "JoinButton", "MoreAppsButton", "RateButton", "AppButton" }));
    QCOMPARE(layout->stretch(1), 1);
    QCOMPARE(layout->stretch(3), 1);

    // The first box is the centre, the second the right box.
    QLabel centre(QStringLiteral("centre"));
    // The labels are declared after bar, so they are destroyed first and detach from the bar,
    // which prevents a second delete when bar goes out of scope.
    QLabel right(QStringLiteral("right"));
    bar.addCenterWidget(&centre);
    bar.addRightWidget(&right);
    // indexOf looks inside the nested layout at each box's position, which confirms which box
    // received which label.
    QVERIFY(layout->itemAt(2)->layout()->indexOf(&centre) >= 0);
    QVERIFY(layout->itemAt(4)->layout()->indexOf(&right) >= 0);
    QCOMPARE(layout->itemAt(2)->layout()->contentsMargins(), QMargins());
    QCOMPARE(layout->itemAt(2)->layout()->spacing(), 0);
}

// On a shown 800 by 60 bar, only the rate and more-apps buttons are hidden, and the visible
// widgets run left to right inside the 5 px margin.
void TestPromoMenuBar::shownLeftToRight()
{
    PromoMenuBar bar;
    QLabel* centre = new QLabel(QStringLiteral("Instruments"));
    bar.addCenterWidget(centre);
    bar.resize(800, 60);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    QCOMPARE(hiddenButtons(bar), (QStringList { "MoreAppsButton", "RateButton" }));
    const QList<QWidget*> shown { button(bar, "MoreButton"), centre, button(bar, "IntroButton"),
                                  button(bar, "ShareButton"), button(bar, "JoinButton"), button(bar, "AppButton") };
    // Each shown widget must end strictly before the next one begins, which proves both their
    // order and that they do not overlap. Hidden buttons are left out because they take no space.
    for (int i = 1; i < shown.size(); ++i)
        QVERIFY2(shown[i - 1]->geometry().right() < shown[i]->geometry().left(), qPrintable(shown[i]->objectName()));
    // With the 5 px contents margin, the first button starts at x 5 and the last one ends at 800 -
    // 1 - 5 = 794.
    QCOMPARE(button(bar, "MoreButton")->x(), 5);
    QCOMPARE(button(bar, "AppButton")->geometry().right(), bar.width() - 1 - 5);
}

// MoreButton has an empty signal because it opens its menu instead of a clicked slot. The app menu
// button relays quitPressed() to quit() rather than using clicked().
void TestPromoMenuBar::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QByteArray>("slot");
    QTest::newRow("more") << "MoreButton" << "More" << QByteArray() << QByteArray();
    QTest::newRow("intro") << "IntroButton" << "Introduction" << QByteArray("clicked()") << QByteArray("slotHelp()");
    QTest::newRow("share") << "ShareButton" << "Share" << QByteArray("clicked()") << QByteArray("slotShareApp()");
    QTest::newRow("join") << "JoinButton" << "Join Us" << QByteArray("clicked()") << QByteArray("slotJoin()");
    QTest::newRow("more apps") << "MoreAppsButton" << "More Apps" << QByteArray("clicked()")
                               << QByteArray("slotShowMoreApps()");
    QTest::newRow("rate") << "RateButton" << "Rate App" << QByteArray("clicked()") << QByteArray("slotRateApp()");
    QTest::newRow("app menu") << "AppButton" << "App Menu" << QByteArray("quitPressed()") << QByteArray("quit()");
}

// Every button must be flat and without text, and fixed at 60 by 32 because its minimum and
// maximum sizes are equal.
void TestPromoMenuBar::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    QFETCH(QByteArray, signal);
    QFETCH(QByteArray, slot);
    PromoMenuBar bar;
    QPushButton* b = button(bar, name);
    QVERIFY(b);
    QCOMPARE(b->toolTip(), toolTip);
    QVERIFY(b->isFlat());
    QVERIFY(b->text().isEmpty());
    QCOMPARE(b->minimumSize(), QSize(60, 32));
    QCOMPARE(b->maximumSize(), QSize(60, 32));
    if (!signal.isEmpty())
        QVERIFY2(connectedTo(b, signal.constData(), slot.constData()), slot.constData());
    // For the two menu buttons the menu itself is checked: MoreButton carries the bar's More menu
    // and AppButton an AppMenu.
    if (name == QLatin1String("MoreButton"))
        QCOMPARE(b->menu(), bar.moreMenu());
    if (name == QLatin1String("AppButton"))
        QVERIFY(qobject_cast<QMWidgets::AppMenu*>(b->menu()));
}

// One help slide is set so the introduction dialog has something to show. The answerer is created
// before the click because the dialog opens during click(). It presses Close and records the
// window title it saw.
void TestPromoMenuBar::introButtonOpensTheSlideShow()
{
    App::instance()->setHelpSlides({ QStringLiteral("Resources/ArpelioSlide0_en.jpg") });
    PromoMenuBar bar;
    ArpelioTest::ModalAnswerer close(QStringLiteral("Close"));
    button(bar, "IntroButton")->click();
    QVERIFY2(close.answered(), qPrintable(close.error()));
    QCOMPARE(close.seenTitle(), QStringLiteral("ArpelioLite Introduction"));
}

void TestPromoMenuBar::promotionHidden()
{
    // In both the store and the independent mode, hidden promotion must leave only the intro
    // button visible and cut the app menu to four entries, where "-" stands for a separator.
    for (bool independent : { false, true }) {
        ArpelioTest::setIndependent(independent);
        App::instance()->setPromotionHidden(true);
        PromoMenuBar bar;
        QStringList others = AllButtons;
        others.removeOne(QStringLiteral("IntroButton"));
        QCOMPARE(hiddenButtons(bar), others);
        QCOMPARE(menuEntries(appMenu(bar), true), (QStringList { "Contacts Us", "About", "-", "Quit" }));

        // Nothing left for the hide operations to change.
        bar.hideRate();
        bar.hideShare();
        bar.hideJoin();
        bar.hideMoreApps();
        bar.hideSupportPage();
        QCOMPARE(hiddenButtons(bar), others);
        QCOMPARE(menuEntries(appMenu(bar), true), (QStringList { "Contacts Us", "About", "-", "Quit" }));
    }
}

// Each row gives the mode, the name of a hide operation, the buttons hidden afterwards in
// AllButtons order, and the app-menu entries it removes. An operation ending in Button hides only
// the button. The matching one without that suffix also removes the menu entry. hideRate removes
// "Rate this App" in store mode but "Check Updates" in independent mode. The rate and more-apps
// rows keep the start list because those buttons are already hidden.
void TestPromoMenuBar::hideOperations_data()
{
    QTest::addColumn<bool>("independent");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("entries");
    // Rate and More Apps buttons start hidden.
    const QStringList start { "MoreAppsButton", "RateButton" };
    QTest::newRow("support page") << false << "hideSupportPage" << start << QStringList { "Support Page" };
    QTest::newRow("intro") << false << "hideIntro" << QStringList { "IntroButton", "MoreAppsButton", "RateButton" } << QStringList();
    QTest::newRow("intro button") << false << "hideIntroButton" << QStringList { "IntroButton", "MoreAppsButton", "RateButton" } << QStringList();
    QTest::newRow("more") << false << "hideMore" << QStringList { "MoreButton", "MoreAppsButton", "RateButton" } << QStringList();
    QTest::newRow("more button") << false << "hideMoreButton" << QStringList { "MoreButton", "MoreAppsButton", "RateButton" } << QStringList();
    QTest::newRow("rate, store") << false << "hideRate" << start << QStringList { "Rate this App" };
    QTest::newRow("rate, independent") << true << "hideRate" << start << QStringList { "Check Updates" };
    QTest::newRow("rate button") << true << "hideRateButton" << start << QStringList();
    QTest::newRow("more apps") << false << "hideMoreApps" << start << QStringList { "More Apps" };
    QTest::newRow("more apps button") << false << "hideMoreAppsButton" << start << QStringList();
    QTest::newRow("share") << false << "hideShare" << QStringList { "ShareButton", "MoreAppsButton", "RateButton" } << QStringList { "Share" };
    QTest::newRow("share button") << false << "hideShareButton" << QStringList { "ShareButton", "MoreAppsButton", "RateButton" } << QStringList();
    QTest::newRow("join") << false << "hideJoin" << QStringList { "JoinButton", "MoreAppsButton", "RateButton" } << QStringList { "Join Us" };
    QTest::newRow("join button") << false << "hideJoinButton" << QStringList { "JoinButton", "MoreAppsButton", "RateButton" } << QStringList();
}

void TestPromoMenuBar::hideOperations()
{
    QFETCH(bool, independent);
    QFETCH(QString, operation);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, entries);
    ArpelioTest::setIndependent(independent);
    PromoMenuBar bar;
    // The expected menu is the full entry list minus this row's entries. removeOne returns false
    // when an expected entry is not in the menu, which fails the test rather than passing
    // silently.
    QStringList visibleEntries = menuEntries(appMenu(bar));
    for (const QString& text : qAsConst(entries))
        QVERIFY(visibleEntries.removeOne(text));

    // Mapping names to member-function pointers lets the data rows name an operation as a string.
    // The contains check below runs first, because value() on an unknown name would return a null
    // pointer to call.
    const QMap<QString, void (PromoMenuBar::*)()> operations {
        { "hideSupportPage", &PromoMenuBar::hideSupportPage },
        { "hideIntro", &PromoMenuBar::hideIntro },
        { "hideIntroButton", &PromoMenuBar::hideIntroButton },
        { "hideMore", &PromoMenuBar::hideMore },
        { "hideMoreButton", &PromoMenuBar::hideMoreButton },
        { "hideRate", &PromoMenuBar::hideRate },
        { "hideRateButton", &PromoMenuBar::hideRateButton },
        { "hideMoreApps", &PromoMenuBar::hideMoreApps },
        { "hideMoreAppsButton", &PromoMenuBar::hideMoreAppsButton },
        { "hideShare", &PromoMenuBar::hideShare },
        { "hideShareButton", &PromoMenuBar::hideShareButton },
        { "hideJoin", &PromoMenuBar::hideJoin },
        { "hideJoinButton", &PromoMenuBar::hideJoinButton },
    };
    QVERIFY(operations.contains(operation));
    (bar.*operations.value(operation))();
    QCOMPARE(hiddenButtons(bar), buttons);
    QCOMPARE(menuEntries(appMenu(bar), true), visibleEntries);
}

// The More menu starts empty and belongs to MoreButton. Entries appear in the order they are
// added, duplicates are kept, and triggering app entries opens their URLs.
void TestPromoMenuBar::moreMenuOrder()
{
    // Collects the URLs opened while it lives, so the entries triggered below can be checked
    // afterwards.
    ArpelioTest::UrlRecorder urls;
    PromoMenuBar bar;
    QVERIFY(bar.moreMenu()->actions().isEmpty());
    QCOMPARE(bar.moreMenu()->parent(), button(bar, "MoreButton"));
    QAction shop(QStringLiteral("Shop"));

    bar.addApp(QPixmap(), QStringLiteral("First"), QStringLiteral("https://one.example/a"));
    // A second app with the same URL is added as its own entry and not merged with the first.
    bar.addApp(QPixmap(), QStringLiteral("Twin"), QStringLiteral("https://one.example/a"));
    bar.addMoreMenuSeparator();
    bar.addMoreMenuAction(&shop);
    bar.addMoreAppsEntry();
    bar.addMoreAppsEntry();
    bar.addStoreApp(QPixmap(), QStringLiteral("Store"), QStringLiteral("NoteFinder"), QStringLiteral("Id77Xy"));
    // Each addMoreAppsEntry call adds its own More Apps entry between two separators, so the two
    // calls give "-", "More Apps", "-", "-", "More Apps", "-" before Store.
    QCOMPARE(menuEntries(bar.moreMenu()), (QStringList { "First", "Twin", "-", "Shop", "-", "More Apps", "-", "-",
                                                     "More Apps", "-", "Store" }));
    // The bar does not become the action's parent. Since shop is declared after bar, it is
    // destroyed first and leaves the menu on its own.
    QCOMPARE(shop.parent(), nullptr);

    menuEntry(bar.moreMenu(), QStringLiteral("First"))->trigger();
    menuEntry(bar.moreMenu(), QStringLiteral("Twin"))->trigger();
    menuEntry(bar.moreMenu(), QStringLiteral("Store"))->trigger();
    // Three triggers give three URLs, and the two duplicate apps give the same URL. The store
    // entry's URL is https and is built from the lowercased name and the id.
    QCOMPARE(urls.urls().size(), 3);
    QCOMPARE(urls.urls().at(0), QUrl(QStringLiteral("https://one.example/a")));
    QCOMPARE(urls.urls().at(1), urls.urls().at(0));
    const QString store = urls.urls().at(2).toString();
    QVERIFY2(store.startsWith(QLatin1String("https://")) && store.endsWith(QLatin1String("/app/notefinder/Id77Xy?ls=1&mt=12")),
             qPrintable(store));

    // The More Apps menu entry leads to the same slot as MoreAppsButton.
    QVERIFY(connectedTo(menuEntry(bar.moreMenu(), QStringLiteral("More Apps")), "triggered(bool)", "slotShowMoreApps()"));
}

void TestPromoMenuBar::mainPageKeepsNoStrayBar()
{
    // A bar nobody adopted goes with its page; an adopted one stays with its new owner.
    QPointer<PromoMenuBar> stray;
    {
        QMWidgets::PromoMainPage page;
        stray = page.menuBar();
        QVERIFY(stray);
        // The bar has no parent and the page has no layout, so the bar is not in the page's child
        // tree. Its deletion at the end of the scope must therefore come from the page itself.
        QCOMPARE(stray->parent(), nullptr);
        QCOMPARE(page.layout(), nullptr);
    }
    QVERIFY(stray.isNull());

    QWidget owner;
    QPointer<PromoMenuBar> adopted;
    {
        QMWidgets::PromoMainPage page;
        adopted = page.menuBar();
        // Reparenting before the page is destroyed keeps the bar alive. owner then deletes it when
        // owner goes out of scope.
        adopted->setParent(&owner);
    }
    QVERIFY(!adopted.isNull());
}

ARPELIO_TEST_MAIN(TestPromoMenuBar)
#include "tst_PromoMenuBar.moc"
