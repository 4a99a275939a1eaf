/*
 * Checks the start-up: which slide language a language code maps to, the list of help slide paths,
 * and StartUp::run driven end to end. run enters the event loop and returns its exit code, so each
 * run test first starts a 10 ms timer whose lambda, running inside that loop, inspects the window,
 * shortens the timers run arms, closes the modal dialog that opens and finally calls exit. The
 * lambdas write captured locals by reference, and the checks read them after run returns.
 */
#include "LoopbackHttpServer.h"
#include "TestMain.h"

#include "ItemsPanel.h"
#include "MainPage.h"
#include "StartUp.h"
#include "QMWidgets/HelpDisplay.h"
#include "QMWidgets/MakerSite.h"
#include "QMWidgets/PromoMenuBar.h"

#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void slideLanguage_data();
    void slideLanguage();
    void helpSlidesInOrder();
    void runShowsTheWindowInOneLanguage();
    void remindersOfTheEdition_data();
    void remindersOfTheEdition();
};

// Only the exact codes en, de and ru keep their own slides; other languages, upper case, a region
// suffix and the empty string fall back to en.
void TestStartUp::slideLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en") << "en" << "en";
    QTest::newRow("de") << "de" << "de";
    QTest::newRow("ru") << "ru" << "ru";
    QTest::newRow("fr") << "fr" << "en";
    QTest::newRow("zh_CN") << "zh_CN" << "en";
    QTest::newRow("upper case") << "DE" << "en";
    QTest::newRow("longer") << "de_DE" << "en";
    QTest::newRow("empty") << "" << "en";
}

void TestStartUp::slideLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QCOMPARE(StartUp::slideLanguage(language), expected);
}

void TestStartUp::helpSlidesInOrder()
{
    // Eight paths, numbered 0 to 7 after the given prefix and ending in the language code.
    const QStringList slides = StartUp::helpSlides(QStringLiteral("Resources/"), QStringLiteral("de"));
    QCOMPARE(slides.size(), 8);
    for (int k = 0; k < 8; ++k)
        QCOMPARE(slides[k], QStringLiteral("Resources/ArpelioSlide%1_de.jpg").arg(k));
}

void TestStartUp::runShowsTheWindowInOneLanguage()
{
    QMWidgets::App* app = QMWidgets::App::instance();
    app->setValue(QStringLiteral("Language"), QStringLiteral("de"));
    app->setValue(QStringLiteral("NeverShowItAgain"), false);
    app->setValue(QStringLiteral("AutoReminder"), false);
    app->setReminderDelay(0);

    // First look at the window, then drive the introduction's timer and read
    // the first slide the slide show opens with. The loop ends on what it saw,
    // never on the clock: without an introduction timer nothing would open.
    QPointer<MainPage> window;
    QString title, cancel, firstSlide;
    bool visible = false, introArmed = false, restored = false, styled = false, introSeen = false;
    QTimer watch;
    // The first tick that finds a MainPage records its state once; the !window guard keeps that
    // part from running again, and the QPointer turns null when the window is deleted.
    connect(&watch, &QTimer::timeout, app, [&] {
        if (!window) {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* main = qobject_cast<MainPage*>(widget))
                    window = main;
            }
            if (!window)
                return;
            title = window->windowTitle();
            visible = window->isVisible();
            // The style sheet is in force before the window shows: the menu bar has its height.
            styled = !qApp->styleSheet().isEmpty() && !qApp->styleSheet().contains(QLatin1String("<!"))
                && window->findChild<QMWidgets::PromoMenuBar*>()->contentsRect().height() == 44;
            cancel = window->itemsPanel()->findChild<QPushButton*>(QStringLiteral("PushButton"))->text();
            // Minimising and emitting dockClicked in the same tick: restored is true only if the
            // handler brings the window back at once.
            window->showMinimized();
            emit app->dockClicked();
            restored = !window->isMinimized() && window->isVisible();
            if (auto* intro = app->findChild<QTimer*>(QStringLiteral("HelpOnStartTimer"))) {
                introArmed = intro->isActive() && intro->interval() == 500;
                // Restarting with 0 fires the introduction on the next loop pass instead of after
                // 500 ms; without the timer the run ends at once with introArmed false, which
                // fails the check after run.
                intro->start(0);
            } else {
                app->exit(7);
                return;
            }
        }
        // On later ticks the open modal dialog is taken as the slide show: its first slide is
        // read, then it is rejected and the loop ends.
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (auto* display = modal->findChild<QMWidgets::HelpDisplay*>())
                firstSlide = display->slide();
            modal->reject();
            introSeen = true;
        }
        if (introSeen)
            app->exit(7);
    });
    watch.start(10);
    // The loop's result is the start-up's result.
    QCOMPARE(StartUp::run(*app), 7);
    watch.stop();

    QCOMPARE(app->language(), QStringLiteral("de"));
    QCOMPARE(title, QStringLiteral("ArpelioLite"));
    QVERIFY(visible);
    QVERIFY(styled);
    QVERIFY(restored);
    // The chooser, built with the window, already speaks German.
    QCOMPARE(cancel, QStringLiteral("Abbrechen"));
    QVERIFY(introArmed);
    QCOMPARE(firstSlide, QStringLiteral("Resources/ArpelioSlide0_de.jpg"));
    // The window is gone when the start-up returns.
    QVERIFY(!window);
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.3"));
    QCOMPARE(app->resourcePrefix(), QStringLiteral("libs/cpp/REDerur/"));
}

void TestStartUp::remindersOfTheEdition_data()
{
    QTest::addColumn<bool>("independent");
    // false is the store edition, true the independent one; setIndependent is reset to false after
    // the run.
    QTest::newRow("store") << false;
    QTest::newRow("independent") << true;
}

void TestStartUp::remindersOfTheEdition()
{
    QFETCH(bool, independent);
    QMWidgets::App* app = QMWidgets::App::instance();
    ArpelioTest::setIndependent(independent);
    ArpelioTest::LoopbackHttpServer counter;
    // Every request is answered 200 "counted", and both counter addresses point here, so a
    // fallback request is counted too.
    counter.setDefault(ArpelioTest::LoopbackHttpServer::Respond, 200, "counted");
    app->setValue(QMWidgets::MakerSite::key(QStringLiteral("CounterServer")), counter.url().toString());
    app->setValue(QMWidgets::MakerSite::key(QStringLiteral("CounterFallbackServer")), counter.url().toString());
    app->setValue(QStringLiteral("NeverShowItAgain"), true);
    app->setValue(QStringLiteral("Initialized"), false);
    app->setValue(QStringLiteral("AutoReminder"), true);
    // The start on which the edition's reminder is due.
    app->setValue(QStringLiteral("AutoReminderCount"), independent ? 5 : 4);
    app->setReminderDelay(0);

    // Closes the reminder when it opens and drives the counter request's timer;
    // the loop ends once the reminder was seen and, in the independent edition,
    // the counter request has arrived.
    QString reminder;
    bool pingArmed = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, app, [&] {
        auto* ping = app->findChild<QTimer*>(QStringLiteral("FirstRunPingTimer"));
        // The 1000 ms first-run timer is restarted at 0, so the request goes out without the wait.
        if (ping && ping->isActive() && ping->interval() == 1000) {
            pingArmed = true;
            ping->start(0);
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            reminder = QLatin1String(modal->metaObject()->className());
            // The modal widget is cast to QDialog to reject it; its class name is kept for the
            // checks.
            static_cast<QDialog*>(modal)->reject();
        }
        // The store edition stops once a reminder was seen; the independent one also waits for the
        // counter's first request.
        if (!reminder.isEmpty() && (!independent || !counter.requests().isEmpty()))
            app->exit(0);
    });
    watch.start(10);
    QCOMPARE(StartUp::run(*app), 0);
    watch.stop();
    ArpelioTest::setIndependent(false);

    QCOMPARE(app->value(QStringLiteral("AutoReminderCount")).toInt(), independent ? 6 : 5);
    if (independent) {
        // Either of two reminder dialogs is accepted in the independent edition.
        QVERIFY2(reminder == QLatin1String("QMWidgets::TellReminderDialog")
                     || reminder == QLatin1String("QMWidgets::JoinReminderDialog"),
                 qPrintable(reminder));
        QVERIFY(app->value(QStringLiteral("Initialized")).toBool());
        QVERIFY(pingArmed);
        QCOMPARE(counter.requests().size(), 1);
        QVERIFY2(counter.requests().first().contains(QLatin1String("arpeliolite")), qPrintable(counter.requests().first()));
    } else {
        QCOMPARE(reminder, QStringLiteral("QMWidgets::RateReminderDialog"));
        // No first-run request is scheduled in the store edition.
        QVERIFY(!app->value(QStringLiteral("Initialized")).toBool());
        QVERIFY(counter.requests().isEmpty());
    }
}

ARPELIO_TEST_MAIN(TestStartUp)
#include "tst_StartUp.moc"
