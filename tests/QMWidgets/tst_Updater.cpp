/*
 * Drives the update checker against a local HTTP server. init() recreates that server for each
 * test and points the maker-site setting at it. check() runs each server reply in its table twice,
 * once shown and once silent. It times doUpdate and uses OutcomeWatcher to read whichever result
 * dialog opens, then dismiss it with "No". Other tests cover the wait label that slotUpdate shows,
 * the dialog's check box and buttons, and the timed indication dialog. ModalAnswerer answers modal
 * dialogs, and UrlRecorder collects the URLs that get opened.
 */
#include "TestMain.h"

#include "LoopbackHttpServer.h"
#include "ModalAnswerer.h"

#include "QMWidgets/MakerSite.h"
#include "QMWidgets/UpdateIndicationDialog.h"
#include "QMWidgets/Updater.h"
#include "QMWidgets/UpdaterDialog.h"
#include "QMWidgets/WaitLabel.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMovie>
#include <QPushButton>

using ArpelioTest::LoopbackHttpServer;
using QMWidgets::App;
using QMWidgets::MakerSite;
using QMWidgets::Updater;
using QMWidgets::UpdaterDialog;

namespace {

// Nothing means no dialog is expected. Each other value names which text and picture the dialog
// must show.
enum Outcome { Nothing, Newer, Latest, NoConnection };

const QString kNewerText = QStringLiteral("The newer version of Ostrana is available.\nGo to the updates web page?");
const QString kLatestText
    = QStringLiteral("<CENTER>You are using the latest version available.<BR>Go to the updates web page?</CENTER>");
const QString kNoConnectionText
    = QStringLiteral("No internet connection is available.\nTry to go to the update web page?");

// Every failure of the server must end well within this.
constexpr int kBoundMs = 10000;

// Both the expected resource image and the captured pixmap are brought to the same format, so
// QCOMPARE compares pixels rather than storage formats.
QImage picture(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Watches for the outcome dialog: notes its texts, its picture and whether
// the wait label was still visible, then answers "No".
class OutcomeWatcher : public QObject
{
public:
    // The watcher polls every 10 ms because doUpdate and slotUpdate run their own modal loop, and
    // poll() runs inside it. Without a wait label, waitLabelVisible stays false.
    explicit OutcomeWatcher(QWidget* waitLabel = nullptr)
        : m_waitLabel(waitLabel)
    {
        connect(&m_timer, &QTimer::timeout, this, &OutcomeWatcher::poll);
        m_timer.start(10);
    }

    int dialogs = 0;
    QStringList texts;
    QImage shownPicture;
    bool waitLabelVisible = false;
    QStringList waitLabelsAround;

private:
    void poll()
    {
        // Only a visible UpdaterDialog that is the active modal widget counts. texts is cleared on
        // each hit, so it holds the labels of the latest dialog.
        auto* dialog = qobject_cast<UpdaterDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        ++dialogs;
        texts.clear();
        const auto labels = dialog->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            if (!label->text().isEmpty())
                texts << label->text();
            if (!label->pixmap(Qt::ReturnByValue).isNull())
                shownPicture = label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        // Records whether the label passed to doUpdate was still showing when the dialog appeared.
        // check() requires this to be false.
        waitLabelVisible = m_waitLabel && m_waitLabel->isVisible();
        const auto tops = QApplication::topLevelWidgets();
        for (QWidget* w : tops) {
            // Adds one entry for every WaitLabel top-level window each time a dialog is seen.
            if (auto* wait = qobject_cast<QMWidgets::WaitLabel*>(w))
                waitLabelsAround << QStringLiteral("%1 %2").arg(wait->isVisible() ? "shown" : "hidden", wait->text());
        }
        // Clicking No ends the dialog. reject() is the fallback for a dialog without a No button,
        // so exec() still returns.
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("No")) {
                button->click();
                return;
            }
        }
        dialog->reject();
    }

    QTimer m_timer;
    QPointer<QWidget> m_waitLabel;
};

// Builds the line key:1.1.dd.MM.yyyy followed by end. An invalid QDate gives an empty date part,
// which the "no date" row relies on.
QByteArray dateLine(const QString& key, const QDate& date, const char* end = "\n")
{
    return (key + QStringLiteral(":1.1.") + date.toString(QStringLiteral("dd.MM.yyyy"))).toUtf8() + end;
}

} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void check_data();
    void check();
    void slotUpdateShowsTheWaitLabel();
    void dialogCheckBox();
    void dialogButtons_data();
    void dialogButtons();
    void indicationTimer();

private:
    // Recreated in init(), so routes and recorded requests never carry over between tests or rows.
    QScopedPointer<LoopbackHttpServer> m_server;
};

void TestUpdater::init()
{
    m_server.reset(new LoopbackHttpServer);
    // The server's base URL becomes the maker site, so the default check page /updates.htm is
    // requested from this server.
    App::instance()->setValue(MakerSite::key(QStringLiteral("Site")), m_server->url(QString()).toString());
}

void TestUpdater::check_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("magic");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("outcome");

    const QDate built = App::instance()->buildDate();
    QVERIFY(built.isValid());
    const QString key = QStringLiteral("Ostrana");
    const int respond = LoopbackHttpServer::Respond;

    struct Case
    {
        const char* name;
        int behaviour;
        int status;
        QByteArray page;
        QString magic;
        bool result;
        Outcome outcome; // when not silent; silent shows only Newer
    };
    // A valid newer line followed by MaximumPageSize extra bytes. The page is over the limit and
    // must count as no connection even though its first line is valid.
    const QByteArray huge = dateLine(key, built.addDays(1)) + QByteArray(int(Updater::MaximumPageSize), 'x');
    // Per the table, a line counts only when it ends in a bare LF. With CRLF the newer date is
    // missed and the result is Latest, and with no final LF doUpdate returns true but no dialog
    // shows. Keys match case-sensitively and the first match wins. Empty pages, a leading zero
    // byte, 404, oversized pages and network failures all return false with the no-connection
    // dialog.
    const QList<Case> cases = {
        {"a day later", respond, 200, dateLine(key, built.addDays(1)), QString(), true, Newer},
        {"a year later, amid other text", respond, 200,
            "<html>\nOther:1.1.01.01.2000\n" + dateLine(key, built.addYears(1)) + "</html>\n", QString(), true, Newer},
        {"the same day", respond, 200, dateLine(key, built), QString(), true, Latest},
        {"a day earlier", respond, 200, dateLine(key, built.addDays(-1)), QString(), true, Latest},
        {"CRLF", respond, 200, dateLine(key, built.addDays(1), "\r\n"), QString(), true, Latest},
        {"no final line feed", respond, 200, dateLine(key, built.addDays(1), ""), QString(), true, Nothing},
        {"two keys, the first counts", respond, 200, dateLine(key, built) + dateLine(key, built.addDays(1)),
            QString(), true, Latest},
        {"two keys, the first newer", respond, 200, dateLine(key, built.addDays(1)) + dateLine(key, built),
            QString(), true, Newer},
        {"no key", respond, 200, "Nothing here\n", QString(), true, Latest},
        {"key of another case", respond, 200, dateLine(QStringLiteral("OSTRANA"), built.addDays(1)), QString(),
            true, Latest},
        {"own key", respond, 200, dateLine(QStringLiteral("Chords"), built.addDays(1)), QStringLiteral("Chords"),
            true, Newer},
        {"no date", respond, 200, dateLine(key, QDate()), QString(), true, Latest},
        {"garbage", respond, 200, QByteArray("\xff\xfe\x01\x02garbage\x80\x81\n", 14), QString(), true, Latest},
        {"empty", respond, 200, QByteArray(), QString(), false, NoConnection},
        {"zero byte first", respond, 200, QByteArray("\0", 1) + dateLine(key, built.addDays(1)), QString(), false,
            NoConnection},
        {"not found", respond, 404, dateLine(key, built.addDays(1)), QString(), false, NoConnection},
        {"huge", respond, 200, huge, QString(), false, NoConnection},
        {"silent server", LoopbackHttpServer::Silent, 0, QByteArray(), QString(), false, NoConnection},
        {"closed at once", LoopbackHttpServer::CloseImmediately, 0, QByteArray(), QString(), false, NoConnection},
        {"refused", -1, 0, QByteArray(), QString(), false, NoConnection},
    };
    for (const Case& c : cases) {
        for (const bool silent : {false, true}) {
            // Silent mode shows only the Newer dialog. For example, "the same day, silent" expects
            // no dialog at all.
            const Outcome shown = silent && c.outcome != Newer ? Nothing : c.outcome;
            QTest::addRow("%s, %s", c.name, silent ? "silent" : "shown")
                << c.behaviour << c.status << c.page << c.magic << silent << c.result << int(shown);
        }
    }
}

void TestUpdater::check()
{
    QFETCH(int, behaviour);
    QFETCH(int, status);
    QFETCH(QByteArray, page);
    QFETCH(QString, magic);
    QFETCH(bool, silent);
    QFETCH(bool, result);
    QFETCH(int, outcome);

    // The default address is the maker's site with its check page.
    if (behaviour >= 0)
        m_server->setRoute(QStringLiteral("/updates.htm"), LoopbackHttpServer::Behaviour(behaviour), status, page);
    else
        App::instance()->setValue(MakerSite::key(QStringLiteral("Site")),
            QStringLiteral("http://") + LoopbackHttpServer::refusedHostAndPort());

    // The time limit is shortened only for the server that never answers.
    Updater updater(silent);
    // Short only where the server says nothing: a busy machine may take a while for a real answer.
    if (behaviour == LoopbackHttpServer::Silent)
        updater.setTimeLimit(500);
    // setMagicString replaces the key searched for, which lets the "own key" row find its newer
    // date.
    if (!magic.isEmpty())
        updater.setMagicString(magic);

    QLabel wait(QStringLiteral("waiting"));
    wait.show();
    OutcomeWatcher watcher(&wait);
    QElapsedTimer clock;
    clock.start();
    // doUpdate returns only after the watcher has answered any dialog, since the watcher's timer
    // fires inside doUpdate's loop.
    QCOMPARE(updater.doUpdate(&wait), result);
    QVERIFY2(clock.elapsed() < kBoundMs, qPrintable(QString::number(clock.elapsed())));

    // A connection closed at once is tried once more by the network layer.
    if (behaviour >= 0) {
        // A connection may be retried, so more than one request is allowed, but every request must
        // be the same GET line.
        QVERIFY(!m_server->requests().isEmpty());
        for (const QString& request : m_server->requests())
            QCOMPARE(request, QStringLiteral("GET /updates.htm HTTP/1.1"));
    }
    QCOMPARE(watcher.dialogs, outcome == Nothing ? 0 : 1);
    if (outcome == Nothing) {
        // When no dialog appears, the wait label is left showing. Otherwise it must already be
        // hidden when the dialog comes up.
        QVERIFY(wait.isVisible());
        return;
    }
    QVERIFY(!watcher.waitLabelVisible);
    const QString text = outcome == Newer ? kNewerText : outcome == Latest ? kLatestText : kNoConnectionText;
    QVERIFY2(watcher.texts.contains(text), qPrintable(watcher.texts.join(QLatin1Char('|'))));
    // Only Newer uses the update-available picture. Latest and NoConnection both use the
    // not-available one.
    const QImage expected = picture(outcome == Newer ? QStringLiteral(":/pix/update_available.png")
                                                     : QStringLiteral(":/pix/update_not_available.png"));
    QVERIFY(!expected.isNull());
    QCOMPARE(watcher.shownPicture, expected);
}

void TestUpdater::slotUpdateShowsTheWaitLabel()
{
    m_server->setRoute(QStringLiteral("/updates.htm"), LoopbackHttpServer::Respond, 200,
        dateLine(QStringLiteral("Ostrana"), App::instance()->buildDate().addDays(3)));
    Updater updater(true);
    OutcomeWatcher watcher;
    // slotUpdate makes its own WaitLabel. The watcher must see it hidden with the searching text,
    // and no WaitLabel top-level window may remain once slotUpdate returns.
    updater.slotUpdate();
    QCOMPARE(watcher.dialogs, 1);
    // Hidden before the dialog came, and gone with the slot.
    QCOMPARE(watcher.waitLabelsAround,
        QStringList {QStringLiteral("hidden <H1><CENTER>Searching for the updates<BR>Please, wait ...</CENTER></H1>")});
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        QVERIFY(!qobject_cast<QMWidgets::WaitLabel*>(w));
}

void TestUpdater::dialogCheckBox()
{
    App* app = App::instance();
    const QString stored = QStringLiteral("ArpelioLite/checkupdates");
    // Removes the stored value so that the default state of the box can be checked.
    app->settings()->remove(stored);

    // The stored state is shown and not written back.
    {
        // Without a stored value the box starts checked, and building the dialog writes nothing.
        UpdaterDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("ArpelioLite Updates Notification"));
        QVERIFY(dialog.findChild<QCheckBox*>()->isChecked());
        QVERIFY(!app->settings()->contains(stored));
    }
    app->setValue(QStringLiteral("checkupdates"), false);
    UpdaterDialog dialog;
    QCheckBox* box = dialog.findChild<QCheckBox*>();
    QVERIFY(!box->isChecked());

    // Written at once, and kept when the answer is "No".
    box->click();
    QCOMPARE(app->value(QStringLiteral("checkupdates")), QVariant(true));
    box->click();
    QCOMPARE(app->value(QStringLiteral("checkupdates")), QVariant(false));
    box->click();
    ArpelioTest::ModalAnswerer no(QStringLiteral("No"));
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY2(no.answered(), qPrintable(no.error()));
    QCOMPARE(app->value(QStringLiteral("checkupdates")), QVariant(true));
}

void TestUpdater::dialogButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opened");

    QTest::newRow("Yes opens the updates page") << "Yes" << "/updates/";
    QTest::newRow("No opens nothing") << "No" << QString();
}

void TestUpdater::dialogButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, opened);

    ArpelioTest::UrlRecorder urls;
    UpdaterDialog dialog;
    // ModalAnswerer answers the dialog's exec(). Both Yes and No end with Rejected, and only Yes
    // opens the server's /updates/ address.
    ArpelioTest::ModalAnswerer answer(button);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY2(answer.answered(), qPrintable(answer.error()));
    QVERIFY(answer.seenButtons().contains(QStringLiteral("Yes")));
    QVERIFY(answer.seenButtons().contains(QStringLiteral("No")));
    if (opened.isEmpty())
        QVERIFY(urls.urls().isEmpty());
    else
        QCOMPARE(urls.urls(), QList<QUrl> {m_server->url(opened)});
}

void TestUpdater::indicationTimer()
{
    QMWidgets::UpdateIndicationDialog dialog;
    dialog.setText(QStringLiteral("Checking"));
    // The timer is found by its object name and stays idle until the dialog is shown. QMovie's
    // speed of 300 is a percentage of normal playback.
    auto* timer = dialog.findChild<QTimer*>(QStringLiteral("UpdateIndicationTimer"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 10000);
    QVERIFY(!timer->isActive());
    auto* movie = dialog.findChild<QMovie*>();
    QVERIFY(movie && movie->isValid());
    QVERIFY(movie->frameCount() > 1);
    QCOMPARE(movie->speed(), 300);

    dialog.show();
    QVERIFY(timer->isActive());
    QCOMPARE(movie->state(), QMovie::Running);
    QVERIFY(!movie->currentPixmap().isNull());
    QCOMPARE(dialog.findChild<QLabel*>()->size(), movie->currentPixmap().size());

    // Hidden first: nothing left running, no answer given.
    dialog.hide();
    QVERIFY(!timer->isActive());
    QCOMPARE(movie->state(), QMovie::NotRunning);
    QCOMPARE(dialog.result(), 0);

    // Shown again, the ten seconds start over and their end accepts.
    dialog.show();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->remainingTime() > 9000, true);
    // start(0) makes the timer expire right away instead of after ten seconds. Its timeout accepts
    // the dialog and hides it.
    timer->start(0);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!timer->isActive());
}

ARPELIO_TEST_MAIN(TestUpdater)
#include "tst_Updater.moc"
