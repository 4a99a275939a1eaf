/*
 * Tests the share and join panels and their dialogs: which network buttons show for the configured
 * share addresses, which URL each button click records, the HTML label text and close-button
 * layout at small and normal desktop sizes, and that the App slots open a modal dialog parented to
 * the active window. init stores a site and three share addresses on the App singleton before each
 * test row, because panelButtons clears some of them. cleanup drops the desktop size override so
 * that the small screen set by texts() does not carry into later rows. whileModal has to be armed
 * before the call that runs the dialog's event loop, because its polling timer only fires once an
 * event loop is running.
 */
#include "TestMain.h"

#include "ModalAnswerer.h"

#include "QMWidgets/JoinDialog.h"
#include "QMWidgets/JoinWidget.h"
#include "QMWidgets/MakerSite.h"
#include "QMWidgets/TellDialog.h"
#include "QMWidgets/TellWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

using ArpelioTest::ModalAnswerer;
using ArpelioTest::UrlRecorder;
using QMWidgets::App;
using QMWidgets::MakerSite;

namespace {
// Every expected URL, for both sharing and joining, is built from this one base, so changing it
// changes all expectations together.
const QString kSite = QStringLiteral("http://maker.test");
const QString kShare = kSite + QStringLiteral("/apps/arpeliolite/");
// The order matters: panelButtons_data builds the expected button names in this order and compares
// them with visibleButtons, which reports them in findChildren order.
const QStringList kNetworks { "FaceBook", "Twitter", "VKontakte", "Email" };

// isVisibleTo works on a panel that was never shown, so no window is needed. The names are
// returned in findChildren order.
QStringList visibleButtons(QWidget* panel)
{
    QStringList names;
    const auto buttons = panel->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->isVisibleTo(panel))
            names << button->objectName();
    }
    return names;
}

QString labelText(QWidget* widget)
{
    // Only the first label found is reported. A dialog without a label yields an empty string, so
    // the comparison fails instead of dereferencing null.
    QLabel* label = widget->findChild<QLabel*>();
    return label ? label->text() : QString();
}

// Runs what a modal dialog needs done while it is open; a dialog left open is rejected.
void whileModal(const std::function<void(QWidget*)>& action)
{
    // The guard gets a button name that no dialog has, so the work is left to action.
    auto* guard = new ModalAnswerer(QStringLiteral("<no such button>"), 10000);
    // The timer is a child of guard, so deleting guard also stops and frees it.
    auto* poll = new QTimer(guard);
    QObject::connect(poll, &QTimer::timeout, guard, [guard, poll, action]() {
        QWidget* modal = QApplication::activeModalWidget();
        // Ticks that come before a modal widget exists, or while it is still hidden, do nothing.
        // The first tick that finds one stops polling, so action runs exactly once.
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        action(modal);
        // deleteLater is used because this code runs inside a slot of guard's own child timer. The
        // deletion happens once control returns to an event loop.
        guard->deleteLater();
    });
    // The timer ticks every 10 ms, but only while an event loop runs, normally the dialog's own
    // modal loop.
    poll->start(10);
}
}

class TestShareJoinDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void panelButtons_data();
    void panelButtons();
    void shareButtonsOpen_data();
    void shareButtonsOpen();
    void joinButtonsOpen_data();
    void joinButtonsOpen();
    void texts_data();
    void texts();
    void commandsOpenDialogs_data();
    void commandsOpenDialogs();
};

// This runs before every row and restores all three share addresses that panelButtons may have
// cleared.
void TestShareJoinDialogs::init()
{
    App* app = App::instance();
    app->setValue(MakerSite::key(QStringLiteral("Site")), kSite);
    app->setFacebookUrl(kShare + QStringLiteral("facebook.php"));
    app->setTwitterUrl(kShare + QStringLiteral("twitter.php"));
    app->setVkontakteUrl(kShare + QStringLiteral("vkontakte.php"));
}

void TestShareJoinDialogs::cleanup()
{
    // An empty QSize removes the override.
    App::instance()->setDesktopSizeOverride(QSize());
}

void TestShareJoinDialogs::panelButtons_data()
{
    QTest::addColumn<bool>("join");
    QTest::addColumn<QStringList>("emptied");
    QTest::addColumn<QStringList>("visible");
    // The same three cases are run for both panels, giving six rows. For example, "share: no
    // Twitter" expects FaceBookShareButton, VKontakteShareButton and EmailShareButton, which are
    // all[0], all[2] and all[3].
    for (const bool join : { false, true }) {
        const QString suffix = join ? QStringLiteral("JoinButton") : QStringLiteral("ShareButton");
        const QString panel = join ? QStringLiteral("join: ") : QStringLiteral("share: ");
        QStringList all;
        for (const QString& network : kNetworks)
            all << network + suffix;
        QTest::newRow(qPrintable(panel + "all addresses")) << join << QStringList() << all;
        QTest::newRow(qPrintable(panel + "no Twitter")) << join << QStringList { "Twitter" }
                                                        << QStringList { all[0], all[2], all[3] };
        // The e-mail button has no configured address, so it stays visible even when all three
        // addresses are emptied.
        QTest::newRow(qPrintable(panel + "no addresses")) << join << QStringList { "FaceBook", "Twitter", "VKontakte" }
                                                          << QStringList { all[3] };
    }
}

void TestShareJoinDialogs::panelButtons()
{
    QFETCH(bool, join);
    QFETCH(QStringList, emptied);
    QFETCH(QStringList, visible);
    App* app = App::instance();
    // Only the networks named in the row are cleared. init restores them for the next row.
    if (emptied.contains(QLatin1String("FaceBook")))
        app->setFacebookUrl(QString());
    if (emptied.contains(QLatin1String("Twitter")))
        app->setTwitterUrl(QString());
    if (emptied.contains(QLatin1String("VKontakte")))
        app->setVkontakteUrl(QString());

    // The panel is built only after the addresses are cleared, so anything it reads from App
    // already sees the empty values.
    QScopedPointer<QWidget> panel(join ? static_cast<QWidget*>(new QMWidgets::JoinWidget) : new QMWidgets::TellWidget);
    QCOMPARE(visibleButtons(panel.data()), visible);
    const auto buttons = panel->findChildren<QPushButton*>();
    // Hidden buttons still exist, so all four are always found.
    QCOMPARE(buttons.size(), 4);
    for (QPushButton* button : buttons) {
        QVERIFY(button->isFlat());
        QVERIFY(button->isCheckable());
        QVERIFY(button->text().isEmpty());
        // The minimum and maximum sizes are equal, so every button has a fixed 190×35 size.
        QCOMPARE(button->minimumSize(), QSize(190, 35));
        QCOMPARE(button->maximumSize(), QSize(190, 35));
    }
}

void TestShareJoinDialogs::shareButtonsOpen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("url");
    QTest::newRow("Facebook") << "FaceBookShareButton" << kShare + "facebook.php";
    QTest::newRow("Twitter") << "TwitterShareButton" << kShare + "twitter.php";
    QTest::newRow("VKontakte") << "VKontakteShareButton" << kShare + "vkontakte.php";
    QTest::newRow("e-mail") << "EmailShareButton" << "mailto:";
}

void TestShareJoinDialogs::shareButtonsOpen()
{
    QFETCH(QString, button);
    QFETCH(QString, url);
    QMWidgets::TellWidget panel;
    UrlRecorder recorder;
    auto* pushButton = panel.findChild<QPushButton*>(button);
    QVERIFY(pushButton);
    pushButton->click();
    // A single click must record exactly one URL.
    QCOMPARE(recorder.urls().size(), 1);
    // The recommendation mail's text belongs to the application object.
    if (url == QLatin1String("mailto:"))
        QCOMPARE(recorder.last().scheme(), QStringLiteral("mailto"));
    else
        QCOMPARE(recorder.last(), QUrl(url));
    // Checkable: stays on until pressed again.
    QVERIFY(pushButton->isChecked());
    // A second click must clear the checked state.
    pushButton->click();
    QVERIFY(!pushButton->isChecked());
}

void TestShareJoinDialogs::joinButtonsOpen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("url");
    // Join addresses come from the site itself and not from the share addresses, with the network
    // name in lower case appended after social=.
    const QString page = kSite + QStringLiteral("/apps/appscontrol/index.php?app=ArpelioLite&social=");
    QTest::newRow("Facebook") << "FaceBookJoinButton" << page + "facebook";
    QTest::newRow("Twitter") << "TwitterJoinButton" << page + "twitter";
    QTest::newRow("VKontakte") << "VKontakteJoinButton" << page + "vkontakte";
    QTest::newRow("e-mail") << "EmailJoinButton" << page + "email";
}

void TestShareJoinDialogs::joinButtonsOpen()
{
    QFETCH(QString, button);
    QFETCH(QString, url);
    QMWidgets::JoinWidget panel;
    UrlRecorder recorder;
    auto* pushButton = panel.findChild<QPushButton*>(button);
    QVERIFY(pushButton);
    pushButton->click();
    // Comparing the whole list proves that the click recorded exactly this one URL.
    QCOMPARE(recorder.urls(), QList<QUrl> { QUrl(url) });
    QVERIFY(pushButton->isChecked());
}

void TestShareJoinDialogs::texts_data()
{
    // The small row expects the same text with smaller heading tags (H4/H5 instead of H1/H2).
    QTest::addColumn<bool>("small");
    QTest::addColumn<QString>("share");
    QTest::addColumn<QString>("join");
    QTest::newRow("normal")
        << false
        << "<CENTER><H1>If you like<br>\"ArpelioLite\",<br>please share it with your friends.<br>Thanks!</H1></CENTER>"
        << "<H1>Join us and stay informed<br>about our</H1><H2>   1. FREE APP Actions<br>   2. APP Updates<br>"
           "   3. New APPs<br>   4. Important News<br>   and more...</H2>";
    QTest::newRow("small")
        << true
        << "<CENTER><H4>If you like<br>\"ArpelioLite\",<br>please share it with your friends.<br>Thanks!</H4></CENTER>"
        << "<H5>Join us and stay informed<br>about our</H5><H4>   1. FREE APP Actions<br>   2. APP Updates<br>"
           "   3. New APPs<br>   4. Important News<br>   and more...</H4>";
}

void TestShareJoinDialogs::texts()
{
    QFETCH(bool, small);
    QFETCH(QString, share);
    QFETCH(QString, join);
    // 480×479 must produce the small layout and 1280×800 the normal one. The dialogs are
    // constructed after this call so that they see the override.
    App::instance()->setDesktopSizeOverride(small ? QSize(480, 479) : QSize(1280, 800));

    QMWidgets::TellDialog tell;
    QMWidgets::JoinDialog joinDialog;
    QCOMPARE(labelText(&tell), share);
    QCOMPARE(labelText(&joinDialog), join);

    // The dialogs are shown one at a time and hidden again, so each one is measured on its own.
    for (QDialog* dialog : { static_cast<QDialog*>(&tell), static_cast<QDialog*>(&joinDialog) }) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The close button is found by its objectName, not by its text.
        auto* close = dialog->findChild<QPushButton*>(QStringLiteral("PushButton"));
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("&Close"));
        QVERIFY(close->isFlat());
        QVERIFY(close->minimumHeight() >= 32);
        // Centred between stretches in a row; alone and full width in a column.
        const int free = dialog->width() - close->width();
        if (small)
            QVERIFY2(free <= 40, qPrintable(QString::number(free)));
        else
            QVERIFY2(qAbs(close->x() - (dialog->width() - close->x() - close->width())) <= 1 && free > 40,
                     qPrintable(QString::number(free)));
        dialog->hide();
    }
}

void TestShareJoinDialogs::commandsOpenDialogs_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("url");
    // withWindow decides whether an active top-level window exists when the slot runs, and so
    // which parent the dialog is expected to get.
    QTest::addColumn<bool>("withWindow");
    QTest::newRow("share") << "slotShareApp" << "Share ArpelioLite" << "TwitterShareButton"
                           << kShare + "twitter.php" << false;
    QTest::newRow("share over a window") << "slotShareApp" << "Share ArpelioLite" << "FaceBookShareButton"
                                         << kShare + "facebook.php" << true;
    QTest::newRow("join") << "slotJoin" << "Join us" << "VKontakteJoinButton"
                          << kSite + "/apps/appscontrol/index.php?app=ArpelioLite&social=vkontakte" << false;
    QTest::newRow("join over a window") << "slotJoin" << "Join us" << "EmailJoinButton"
                                        << kSite + "/apps/appscontrol/index.php?app=ArpelioLite&social=email" << true;
}

void TestShareJoinDialogs::commandsOpenDialogs()
{
    QFETCH(QString, slot);
    QFETCH(QString, title);
    QFETCH(QString, button);
    QFETCH(QString, url);
    QFETCH(bool, withWindow);

    QWidget window;
    if (withWindow) {
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // This is a precondition check: without the window there must be no active window at all, or
    // the expected null parent would be meaningless.
    QCOMPARE(QApplication::activeWindow(), withWindow ? &window : nullptr);

    UrlRecorder recorder;
    QString seenTitle;
    QString objectName;
    // The -1 sentinel ensures that, if action never runs, the parent comparison cannot pass by
    // chance against nullptr.
    QWidget* parent = reinterpret_cast<QWidget*>(-1);
    bool openAfterPress = false;
    bool closed = false;
    // Capturing by reference is sound because the lambda runs inside the slot's modal loop, before
    // invokeMethod returns.
    whileModal([&](QWidget* modal) {
        seenTitle = modal->windowTitle();
        objectName = modal->objectName();
        parent = modal->parentWidget();
        // If the button is missing, nothing is clicked and the URL comparison below fails.
        if (auto* panelButton = modal->findChild<QPushButton*>(button))
            panelButton->click();
        // Processing events lets any close triggered by the press take effect first, so
        // openAfterPress shows that pressing a network button leaves the dialog open.
        QCoreApplication::processEvents();
        openAfterPress = modal->isVisible();
        // Clicking Close ends the modal loop. Without a close button, closed stays false and the
        // check after the call fails.
        if (auto* close = modal->findChild<QPushButton*>(QStringLiteral("PushButton"))) {
            close->click();
            closed = true;
        }
    });
    // invokeMethod calls the slot by name, directly on this thread, so it blocks until the modal
    // dialog is closed.
    QVERIFY(QMetaObject::invokeMethod(App::instance(), qPrintable(slot)));

    QVERIFY(closed);
    QCOMPARE(seenTitle, title);
    QCOMPARE(objectName, QStringLiteral("Dialog"));
    // The dialog's parent must be the active window, or nullptr when there is none.
    QCOMPARE(parent, withWindow ? &window : nullptr);
    QVERIFY(openAfterPress);
    QCOMPARE(recorder.urls(), QList<QUrl> { QUrl(url) });
    // The local dialog is gone once the command returns.
    const auto widgets = QApplication::allWidgets();
    // All widgets are scanned, so a dialog that was only hidden and not deleted would still fail
    // this check.
    for (QWidget* widget : widgets)
        QVERIFY(widget->objectName() != QLatin1String("Dialog"));
}

ARPELIO_TEST_MAIN(TestShareJoinDialogs)
#include "tst_ShareJoinDialogs.moc"
