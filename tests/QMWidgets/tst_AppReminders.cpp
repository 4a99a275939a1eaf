/*
 * Tests App's reminder checks. scheduleReminder takes a period and a kind mask and arms a check
 * that runs after the reminder delay, writes a new AutoReminderCount and may show one dialog:
 * rate, Share or Join Us. init puts the shared App::instance() into a known state. Each check goes
 * through runCheck, where a ModalAnswerer answers the dialog and reports its title. Because all
 * tests share one App and its settings, cleanup waits out any armed check before resetting the
 * edition. The data tables fix which counts show a dialog, how counts wrap or restart, what each
 * answer does to the settings and which kinds each mask can draw; a last case checks that a second
 * check arriving while a dialog is open does nothing.
 */
#include "TestMain.h"

#include "ModalAnswerer.h"

#include "QMWidgets/MakerSite.h"

#include <QDialog>
#include <QSet>

#include <climits>
#include <functional>
#include <memory>

using ArpelioTest::ModalAnswerer;
using QMWidgets::App;
using QMWidgets::MakerSite;

namespace {
const QString kRateTitle = QStringLiteral("Help Spread the Word about \"ArpelioLite\"");
const QString kRatingPage = QStringLiteral("http://rating.test/arpeliolite");
const QString kEscape = QStringLiteral("<Escape>");
// This is given to App as its reminder delay in init and reused for the test's own timers, so
// those timers line up behind armed checks.
const int kDelay = 10;

QList<QDialog*> visibleDialogs()
{
    QList<QDialog*> dialogs;
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            dialogs << dialog;
    }
    return dialogs;
}

// Arms a timer with the check's delay, armed after every check so far: timers
// of one delay fire in the order they were armed, so once it fires every
// earlier check has run (or is showing its dialog).
bool drainChecks()
{
    // The timer is tied to this local context, so it is dropped if qWaitFor gives up after 10 s
    // and the function returns; false means it never fired in time.
    QObject context;
    bool fired = false;
    QTimer::singleShot(kDelay, Qt::PreciseTimer, &context, [&fired]() { fired = true; });
    return QTest::qWaitFor([&fired]() { return fired; }, 10000);
}
}

class TestAppReminders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void check_data();
    void check();
    void kinds_data();
    void kinds();
    void twoKindsAreBothDrawn();
    void checkWhileShowingDoesNothing();

private:
    // Arms one check and waits until it has run; answers a dialog when one shows.
    QString runCheck(const std::function<void()>& arm, const QString& answer, bool* shown = nullptr);
};

void TestAppReminders::init()
{
    App* app = App::instance();
    // Every test starts with reminders on, count 1 and a rating URL under MakerSite's key, so a
    // "Rate It Now" answer has a page to open and record.
    app->setValue(QStringLiteral("AutoReminder"), true);
    app->setValue(QStringLiteral("AutoReminderCount"), 1);
    app->setValue(MakerSite::key(QStringLiteral("RatingUrl")), kRatingPage);
    app->setReminderDelay(kDelay);
}

void TestAppReminders::cleanup()
{
    // A check armed here must not run into the next test's settings.
    QVERIFY(drainChecks());
    ArpelioTest::setIndependent(false);
}

QString TestAppReminders::runCheck(const std::function<void()>& arm, const QString& answer, bool* shown)
{
    App* app = App::instance();
    const QVariant before = app->value(QStringLiteral("AutoReminderCount"));
    // The answerer exists before the check is armed, so it is ready when a dialog opens. kEscape
    // selects ModalAnswerer::escape; any other answer is passed as the text to answer with. Both
    // wait up to 10 s.
    std::unique_ptr<ModalAnswerer> answerer(answer == kEscape ? ModalAnswerer::escape(10000)
                                                              : new ModalAnswerer(answer, 10000));
    arm();
    // The check always rewrites the count while reminders are on; when they are
    // off it returns at once, well within this wait.
    if (app->value(QStringLiteral("AutoReminder"), true).toBool()) {
        const bool ran = QTest::qWaitFor([&]() {
            // The check has run once the stored count differs from before or a dialog has been
            // answered, whichever is seen first.
            return app->value(QStringLiteral("AutoReminderCount")) != before || answerer->answered();
        }, 10000);
        if (!ran)
            return QStringLiteral("<the check did not run>");
    }
    // Also waits for any other check still pending, so the answerer's state is final when read
    // below.
    if (!drainChecks())
        return QStringLiteral("<the check did not run>");
    if (shown)
        *shown = answerer->answered();
    return answerer->seenTitle();
}

void TestAppReminders::check_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QVariant>("count");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("onAfter");
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<bool>("ratingOpened");

    const QString later = QStringLiteral("Maybe Later");
    // With period 4, a dialog shows only when the count read is a multiple of 4 (here 4, 8 and 0),
    // and the count is stored one higher, so 4 becomes 5.
    QTest::newRow("count 1") << 4 << true << QVariant(1) << later << false << true << 2 << false;
    QTest::newRow("count 2") << 4 << true << QVariant(2) << later << false << true << 3 << false;
    QTest::newRow("count 3") << 4 << true << QVariant(3) << later << false << true << 4 << false;
    QTest::newRow("count 4, later") << 4 << true << QVariant(4) << later << true << true << 5 << false;
    QTest::newRow("count 4, escape") << 4 << true << QVariant(4) << kEscape << true << true << 5 << false;
    // "Never Ask Me Again" and "Rate It Now" switch reminders off, and only "Rate It Now" opens
    // the rating page; "Maybe Later" and Escape leave reminders on.
    QTest::newRow("count 4, never") << 4 << true << QVariant(4) << "Never Ask Me Again" << true << false << 5 << false;
    QTest::newRow("count 4, rate now") << 4 << true << QVariant(4) << "Rate It Now" << true << false << 5 << true;
    QTest::newRow("count 8") << 4 << true << QVariant(8) << later << true << true << 9 << false;
    QTest::newRow("switched off") << 4 << false << QVariant(4) << later << false << false << 4 << false;
    QTest::newRow("count 0 is a multiple") << 4 << true << QVariant(0) << later << true << true << 1 << false;
    // INT_MAX is not a multiple of 4 and wraps to 1 instead of overflowing, and a negative count
    // restarts at 1 without a dialog; an unreadable count acts like 0, so it shows and becomes 1.
    QTest::newRow("largest count wraps") << 4 << true << QVariant(INT_MAX) << later << false << true << 1 << false;
    QTest::newRow("negative count restarts") << 4 << true << QVariant(-5) << later << false << true << 1 << false;
    QTest::newRow("unreadable count") << 4 << true << QVariant(QStringLiteral("many")) << later << true << true << 1 << false;
    // Period 0 shows a dialog whatever the count, yet at INT_MAX the count still wraps to 1.
    QTest::newRow("period 0 shows every time") << 0 << true << QVariant(3) << later << true << true << 4 << false;
    QTest::newRow("period 0 at the largest count") << 0 << true << QVariant(INT_MAX) << later << true << true << 1 << false;
}

void TestAppReminders::check()
{
    QFETCH(int, period);
    QFETCH(bool, on);
    QFETCH(QVariant, count);
    QFETCH(QString, answer);
    QFETCH(bool, shown);
    QFETCH(bool, onAfter);
    QFETCH(int, countAfter);
    QFETCH(bool, ratingOpened);

    App* app = App::instance();
    app->setValue(QStringLiteral("AutoReminder"), on);
    app->setValue(QStringLiteral("AutoReminderCount"), count);
    ArpelioTest::UrlRecorder recorder;

    bool wasShown = false;
    // Every row uses mask 8 in the store edition, where kinds shows that 8 means the rate dialog.
    const QString title = runCheck([&]() { app->scheduleReminder(period, 8); }, answer, &wasShown);

    QCOMPARE(wasShown, shown);
    if (shown)
        QCOMPARE(title, kRateTitle);
    QCOMPARE(app->value(QStringLiteral("AutoReminder"), true).toBool(), onAfter);
    // When reminders are off, the stored value is compared as the original QVariant, which shows
    // the check returned without writing anything.
    if (on)
        QCOMPARE(app->value(QStringLiteral("AutoReminderCount")).toInt(), countAfter);
    else
        QCOMPARE(app->value(QStringLiteral("AutoReminderCount")), count);
    // Only "Rate It Now" may open a URL, and only the rating page set in init.
    QCOMPARE(recorder.urls(), ratingOpened ? QList<QUrl> { QUrl(kRatingPage) } : QList<QUrl>());
}

void TestAppReminders::kinds_data()
{
    QTest::addColumn<bool>("independent");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<QStringList>("titles");

    const QString rate = kRateTitle;
    const QString tell = QStringLiteral("Share");
    const QString join = QStringLiteral("Join Us");
    // 1, 2 and 4 each pick one dialog alone; 3, 5, 6 and 7 draw one of their kinds, so kinds only
    // requires the title to be among them. In the independent edition 8 shows Share instead of the
    // rate dialog.
    QTest::newRow("8 in the store edition") << false << "schedule" << 8 << QStringList { rate };
    QTest::newRow("8 in the independent edition") << true << "schedule" << 8 << QStringList { tell };
    QTest::newRow("1") << true << "schedule" << 1 << QStringList { rate };
    QTest::newRow("2") << false << "schedule" << 2 << QStringList { tell };
    QTest::newRow("4") << false << "schedule" << 4 << QStringList { join };
    QTest::newRow("9 keeps its value and shows join") << false << "schedule" << 9 << QStringList { join };
    QTest::newRow("0 shows join") << false << "schedule" << 0 << QStringList { join };
    QTest::newRow("6") << false << "schedule" << 6 << QStringList { tell, join };
    QTest::newRow("3") << false << "schedule" << 3 << QStringList { rate, tell };
    QTest::newRow("5") << false << "schedule" << 5 << QStringList { rate, join };
    QTest::newRow("7") << false << "schedule" << 7 << QStringList { rate, tell, join };
    QTest::newRow("rate slot") << false << "rate" << 0 << QStringList { rate };
    QTest::newRow("tell slot") << false << "tell" << 0 << QStringList { tell };
    QTest::newRow("join slot") << false << "join" << 0 << QStringList { join };
    QTest::newRow("scheduling helpers: rate") << false << "scheduleRate" << 0 << QStringList { rate };
    QTest::newRow("scheduling helpers: tell") << false << "scheduleTell" << 0 << QStringList { tell };
    QTest::newRow("scheduling helpers: join") << false << "scheduleJoin" << 0 << QStringList { join };
}

void TestAppReminders::kinds()
{
    QFETCH(bool, independent);
    QFETCH(QString, how);
    QFETCH(int, kinds);
    QFETCH(QStringList, titles);

    App* app = App::instance();
    ArpelioTest::setIndependent(independent);
    // Count 3 with period 3 makes every path show a dialog, since 3 is a multiple of 3, and leaves
    // the count at 4, as checked at the end.
    app->setValue(QStringLiteral("AutoReminderCount"), 3);
    // The slots keep the period of the last scheduling.
    app->setReminderPeriod(3);

    // The three slots are reached by name through the meta-object, so they must stay invokable
    // under these exact names.
    const std::function<void()> arm = [&]() {
        if (how == QLatin1String("schedule"))
            app->scheduleReminder(3, kinds);
        else if (how == QLatin1String("rate"))
            QMetaObject::invokeMethod(app, "slotCallRateReminder");
        else if (how == QLatin1String("tell"))
            QMetaObject::invokeMethod(app, "slotCallTellReminder");
        else if (how == QLatin1String("join"))
            QMetaObject::invokeMethod(app, "slotCallJoinReminder");
        else if (how == QLatin1String("scheduleRate"))
            app->scheduleRateReminder(3);
        else if (how == QLatin1String("scheduleTell"))
            app->scheduleTellReminder(3);
        else
            app->scheduleJoinReminder(3);
    };
    bool shown = false;
    const QString title = runCheck(arm, QStringLiteral("Maybe Later"), &shown);
    QVERIFY(shown);
    QVERIFY2(titles.contains(title), qPrintable(title));
    QCOMPARE(app->value(QStringLiteral("AutoReminderCount")).toInt(), 4);
}

void TestAppReminders::twoKindsAreBothDrawn()
{
    // A fixed choice for kinds 6 would show one dialog every time; two fair
    // draws agree 23 times in a row about once in four million runs.
    App* app = App::instance();
    QSet<QString> seen;
    // Each run resets the count to 1 with period 1, so every check shows a dialog; the loop stops
    // as soon as both titles have been seen.
    for (int i = 0; i < 24 && seen.size() < 2; ++i) {
        app->setValue(QStringLiteral("AutoReminderCount"), 1);
        bool shown = false;
        seen << runCheck([&]() { app->scheduleReminder(1, 6); }, QStringLiteral("Maybe Later"), &shown);
        QVERIFY(shown);
        QTest::qWait(3);
    }
    QCOMPARE(seen, (QSet<QString> { QStringLiteral("Share"), QStringLiteral("Join Us") }));
}

void TestAppReminders::checkWhileShowingDoesNothing()
{
    // A second check comes while the first one's dialog is open.
    App* app = App::instance();
    // Count 4 with period 4 makes the first check show its dialog.
    app->setValue(QStringLiteral("AutoReminderCount"), 4);
    bool armedSecond = false;
    bool secondRan = false;
    int mostShown = 0;
    QObject context;
    QTimer poll;
    poll.setInterval(10);
    // Every 10 ms: at the first visible dialog, arm a second check plus a kDelay timer that fires
    // after it; once that timer has fired, reject the open dialogs so the wait can end.
    connect(&poll, &QTimer::timeout, &context, [&]() {
        const QList<QDialog*> dialogs = visibleDialogs();
        mostShown = qMax(mostShown, int(dialogs.size()));
        if (dialogs.isEmpty())
            return;
        if (!armedSecond) {
            armedSecond = true;
            app->scheduleReminder(4, 8);
            QTimer::singleShot(kDelay, Qt::PreciseTimer, &context, [&secondRan]() { secondRan = true; });
        } else if (secondRan) {
            for (QDialog* dialog : dialogs)
                dialog->reject();
        }
    });
    poll.start();
    app->scheduleReminder(4, 8);
    QVERIFY(QTest::qWaitFor([&]() { return secondRan && visibleDialogs().isEmpty(); }, 10000));
    poll.stop();
    // Only one dialog was ever open, the count rose once from 4 to 5, and rejecting the dialog
    // left reminders on.
    QCOMPARE(mostShown, 1);
    QCOMPARE(app->value(QStringLiteral("AutoReminderCount")).toInt(), 5);
    QVERIFY(app->value(QStringLiteral("AutoReminder"), true).toBool());
}

ARPELIO_TEST_MAIN(TestAppReminders)
#include "tst_AppReminders.moc"
