/*
 * Tests AppMenu in its two editions, chosen per test through ArpelioTest::setIndependent, which
 * cleanup sets back to false after every test. Data-driven cases check the entry texts and their
 * order, that each entry's triggered(bool) is connected to the expected slot, and that each hide
 * operation removes exactly one entry and can be called again. Other cases check that Quit only
 * emits quitPressed and does not quit the application. AppButton is checked to own an AppMenu and
 * to forward the hide calls and quitPressed. MoreAppsButton is checked to build its menu from the
 * added apps and to produce the URLs that UrlRecorder collects when entries are triggered.
 */
#include "ConnectionProbe.h"
#include "MenuEntries.h"
#include "TestMain.h"

#include "QMWidgets/AppButton.h"
#include "QMWidgets/AppMenu.h"
#include "QMWidgets/MoreAppsButton.h"

#include <QAction>
#include <QSignalSpy>

using ArpelioTest::connectedTo;
using ArpelioTest::menuEntries;
using ArpelioTest::menuEntry;
using QMWidgets::AppButton;
using QMWidgets::AppMenu;
using QMWidgets::MoreAppsButton;

class TestAppMenu : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void entriesByEdition_data();
    void entriesByEdition();
    void entriesReachTheirSlots_data();
    void entriesReachTheirSlots();
    void checkUpdatesRunsTheUpdateSlot();
    void quitOnlySignals();
    void hideOperations_data();
    void hideOperations();
    void appButtonForwards();
    void moreAppsButton();
};

void TestAppMenu::cleanup()
{
    // Runs after every test function, so an edition chosen by one test cannot leak into the next;
    // quitOnlySignals and moreAppsButton choose no edition and so run with false.
    ArpelioTest::setIndependent(false);
}

void TestAppMenu::entriesByEdition_data()
{
    QTest::addColumn<bool>("independent");
    QTest::addColumn<QStringList>("texts");
    // The store edition starts with Rate this App and has no Check Updates, while the independent
    // edition drops Rate this App and puts Check Updates before About; "-" is how menuEntries
    // lists a separator, as moreAppsButton shows.
    QTest::newRow("store") << false
                           << QStringList { "Rate this App", "Share", "Join Us", "More Apps", "Contacts Us",
                                            "Support Page", "About", "-", "Quit" };
    QTest::newRow("independent") << true
                                 << QStringList { "Share", "Join Us", "More Apps", "Contacts Us", "Support Page",
                                                  "Check Updates", "About", "-", "Quit" };
}

void TestAppMenu::entriesByEdition()
{
    QFETCH(bool, independent);
    QFETCH(QStringList, texts);
    ArpelioTest::setIndependent(independent);
    AppMenu menu;
    QCOMPARE(menuEntries(&menu), texts);
    // hideOperations reads this form after hiding, so it leaves hidden entries out; an equal list
    // here means no entry starts out hidden.
    QCOMPARE(menuEntries(&menu, true), texts);
    const auto actions = menu.actions();
    // No entry may carry a keyboard shortcut; the failure message names the entry that has one.
    for (const QAction* action : actions)
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
}

void TestAppMenu::entriesReachTheirSlots_data()
{
    QTest::addColumn<bool>("independent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("slot");
    // These entries exist in both editions. The loop adds one row per edition for each, giving 12
    // rows, and the two edition-only rows follow, for 14 in all.
    const QList<QPair<const char*, const char*>> always {
        { "Share", "slotShareApp()" },         { "Join Us", "slotJoin()" },
        { "More Apps", "slotShowMoreApps()" }, { "Contacts Us", "slotContactUs()" },
        { "Support Page", "slotSupportPage()" }, { "About", "slotAbout()" },
    };
    for (bool independent : { false, true }) {
        const char* edition = independent ? "independent" : "store";
        for (const auto& row : always)
            QTest::addRow("%s: %s", edition, row.first) << independent << row.first << QByteArray(row.second);
    }
    QTest::newRow("store: Rate this App") << false << "Rate this App" << QByteArray("slotRateApp()");
    QTest::newRow("independent: Check Updates") << true << "Check Updates" << QByteArray("slotCheckUpdate()");
}

void TestAppMenu::entriesReachTheirSlots()
{
    QFETCH(bool, independent);
    QFETCH(QString, text);
    QFETCH(QByteArray, slot);
    ArpelioTest::setIndependent(independent);
    AppMenu menu;
    QAction* action = menuEntry(&menu, text);
    QVERIFY(action);
    // The slot signature doubles as the failure message, so a failing row shows which connection
    // was missing.
    QVERIFY2(connectedTo(action, "triggered(bool)", slot.constData()), slot.constData());
}

void TestAppMenu::checkUpdatesRunsTheUpdateSlot()
{
    ArpelioTest::setIndependent(true);
    AppMenu menu;
    // Triggering must log the debug message "Not implemented"; ignoreMessage keeps it out of the
    // output and makes the test fail if it never arrives, which proves the update slot ran.
    QTest::ignoreMessage(QtDebugMsg, "Not implemented");
    menuEntry(&menu, QStringLiteral("Check Updates"))->trigger();
}

void TestAppMenu::quitOnlySignals()
{
    AppMenu menu;
    QSignalSpy spy(&menu, &AppMenu::quitPressed);
    QSignalSpy aboutToQuit(qApp, &QCoreApplication::aboutToQuit);
    QAction* quit = menuEntry(&menu, QStringLiteral("Quit"));
    QVERIFY(quit);
    quit->trigger();
    QCOMPARE(spy.count(), 1);
    // Lets any queued quit request be delivered before counting, so a zero count means the menu
    // only signals and leaves quitting to whoever handles quitPressed.
    QCoreApplication::processEvents();
    QCOMPARE(aboutToQuit.count(), 0);
}

void TestAppMenu::hideOperations_data()
{
    QTest::addColumn<bool>("independent");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("hidden");
    QTest::newRow("support page") << false << "hideSupportPage" << "Support Page";
    QTest::newRow("rate, store") << false << "hideRate" << "Rate this App";
    QTest::newRow("rate, independent") << true << "hideRate" << "Check Updates";
    QTest::newRow("more apps") << false << "hideMoreApps" << "More Apps";
    QTest::newRow("share") << false << "hideShare" << "Share";
    QTest::newRow("join") << true << "hideJoin" << "Join Us";
}

void TestAppMenu::hideOperations()
{
    QFETCH(bool, independent);
    QFETCH(QString, operation);
    QFETCH(QString, hidden);
    ArpelioTest::setIndependent(independent);
    AppMenu menu;
    // The expected list is the full menu minus the one entry the operation should hide; in the
    // independent edition hideRate removes Check Updates, since there is no Rate this App entry.
    QStringList expected = menuEntries(&menu);
    expected.removeOne(hidden);

    // Maps each name in the data column to a member-function pointer, so one test body can call
    // any hide operation; the names in hideOperations_data must match these keys.
    const QMap<QString, void (AppMenu::*)()> operations {
        { "hideSupportPage", &AppMenu::hideSupportPage }, { "hideRate", &AppMenu::hideRate },
        { "hideMoreApps", &AppMenu::hideMoreApps },       { "hideShare", &AppMenu::hideShare },
        { "hideJoin", &AppMenu::hideJoin },
    };
    (menu.*operations.value(operation))();
    QCOMPARE(menuEntries(&menu, true), expected);
    // Hiding twice is harmless.
    (menu.*operations.value(operation))();
    QCOMPARE(menuEntries(&menu, true), expected);
}

void TestAppMenu::appButtonForwards()
{
    // In both editions, hideRate removes whichever of Rate this App or Check Updates is present,
    // so the same four entries remain after all five hides.
    for (bool independent : { false, true }) {
        ArpelioTest::setIndependent(independent);
        AppButton button;
        auto* menu = qobject_cast<AppMenu*>(button.menu());
        QVERIFY(menu);
        // The menu is parented to the button, which ties the menu's lifetime to the button.
        QCOMPARE(menu->parent(), &button);

        button.hideSupportPage();
        button.hideRate();
        button.hideMoreApps();
        button.hideShare();
        button.hideJoin();
        // "Contacts Us" and "About" have no hide operation.
        QCOMPARE(menuEntries(menu, true), (QStringList { "Contacts Us", "About", "-", "Quit" }));

        // The button re-emits the menu's quitPressed as its own signal.
        QSignalSpy spy(&button, &AppButton::quitPressed);
        menuEntry(menu, QStringLiteral("Quit"))->trigger();
        QCOMPARE(spy.count(), 1);
    }
}

void TestAppMenu::moreAppsButton()
{
    ArpelioTest::UrlRecorder urls;
    MoreAppsButton button;
    QVERIFY(button.menu());
    QAction own(QStringLiteral("Own entry"));

    button.addApp(QPixmap(), QStringLiteral("First"), QStringLiteral("https://one.example/page?a=1&b=2"));
    // A second app with the same URL gets its own entry, so entries are not merged by URL.
    button.addApp(QPixmap(), QStringLiteral("Same again"), QStringLiteral("https://one.example/page?a=1&b=2"));
    button.addMenuSeparator();
    button.addMenuAction(&own);
    button.addStoreApp(QPixmap(), QStringLiteral("Store"), QStringLiteral("MixedCase"), QStringLiteral("Id42aB"));
    QCOMPARE(menuEntries(button.menu()), (QStringList { "First", "Same again", "-", "Own entry", "Store" }));
    // The caller's action is added without being reparented, so the test keeps ownership of its
    // stack object.
    QCOMPARE(own.parent(), nullptr);

    menuEntry(button.menu(), QStringLiteral("First"))->trigger();
    menuEntry(button.menu(), QStringLiteral("Same again"))->trigger();
    menuEntry(button.menu(), QStringLiteral("Store"))->trigger();
    QCOMPARE(urls.urls().size(), 3);
    // The query, including its "&", comes back exactly as it was passed to addApp.
    QCOMPARE(urls.urls().at(0), QUrl(QStringLiteral("https://one.example/page?a=1&b=2")));
    QCOMPARE(urls.urls().at(1), urls.urls().at(0));
    const QString store = urls.urls().at(2).toString();
    QVERIFY2(store.startsWith(QLatin1String("https://")), qPrintable(store));
    QVERIFY2(store.contains(QLatin1String("/app/")), qPrintable(store));
    // The store entry keeps the id as given but lowercases the name: "MixedCase" and "Id42aB" end
    // the URL as /app/mixedcase/Id42aB, followed by the fixed query ?ls=1&mt=12.
    QVERIFY2(store.endsWith(QLatin1String("/app/mixedcase/Id42aB?ls=1&mt=12")), qPrintable(store));
}

ARPELIO_TEST_MAIN(TestAppMenu)
#include "tst_AppMenu.moc"
