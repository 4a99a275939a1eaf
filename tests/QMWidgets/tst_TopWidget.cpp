/*
 * Tests the frameless top-level window and the license dialog built on it. Each test makes its own
 * widget on the stack. Most tests queue an action with whenRunning so that it fires from inside
 * the window's own exec() loop, then check what exec() returned and whether the window is still
 * visible. The title-bar tests walk the title label's layout item by item. The license tests read
 * and write the app's settings, and cleanup() clears that entry and the independent-mode switch
 * after every test, so each test starts from the same state.
 */
#include "TestMain.h"

#include "QMWidgets/IconLabel.h"
#include "QMWidgets/LicenseDialog.h"
#include "QMWidgets/TitleLabel.h"
#include "QMWidgets/TopWidget.h"

#include <QAction>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

using QMWidgets::App;
using QMWidgets::LicenseDialog;
using QMWidgets::TopWidget;

namespace {

// Runs f once the window's exec() has started.
void whenRunning(QWidget* w, std::function<void()> f)
{
    // A zero-delay timer fires only once an event loop runs, which here means after exec() has
    // begun. Parenting it to w drops the call if w is destroyed first. QTRY_VERIFY waits until the
    // window is shown before f acts on it.
    QTimer::singleShot(0, w, [w, f] {
        QTRY_VERIFY(w->isVisible());
        f();
    });
}

// Escape as the user presses it: through the shortcut map of the active window.
void pressEscape(QWidget* w)
{
    // keyClick sends the key straight to w. Making w the active window as well lets a window-level
    // shortcut, such as an Escape action, match the key.
    QApplication::setActiveWindow(w);
    QTest::keyClick(w, Qt::Key_Escape);
}

// Counts only actions whose whole shortcut is Escape. escapeActionMadeOnce expects 0 before any
// exec() and 1 after each one.
int escapeActions(const QWidget& w)
{
    int n = 0;
    const auto actions = w.actions();
    for (const QAction* a : actions)
        n += a->shortcut() == QKeySequence(Qt::Key_Escape);
    return n;
}

// Finds a button by object name and returns null when none matches, so callers either verify the
// result or rely on the name existing.
QPushButton* button(const QWidget& w, const char* name)
{
    return w.findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

class TestTopWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void execReturnsHowItEnded();
    void escapeActionMadeOnce();
    void closeButton();
    void titleBarOrder_data();
    void titleBarOrder();
    void iconSqueezed();
    void overlayReplacedAndFollows();
    void dragMovesWindow();
    void licenseAgreeStoresKey();
    void licenseLeftWithoutAgreeing_data();
    void licenseLeftWithoutAgreeing();
};

void TestTopWidget::cleanup()
{
    // Runs after every test function and after each data row. Without it, an agreement stored by
    // licenseAgreeStoresKey would make hasAgreed() true in later tests.
    App::instance()->settings()->remove(QStringLiteral("ArpelioLite/License"));
    ArpelioTest::setIndependent(false);
}

void TestTopWidget::execReturnsHowItEnded()
{
    TopWidget w(true);
    whenRunning(&w, [&w] { w.accept(); });
    QCOMPARE(w.exec(), 1);
    QVERIFY(w.isHidden());
    whenRunning(&w, [&w] { w.reject(); });
    QCOMPARE(w.exec(), 0);
    // A window closed by the window system does not leave exec() running.
    whenRunning(&w, [&w] { w.close(); });
    // A close() during exec() ends the loop with 0, the same result as reject().
    QCOMPARE(w.exec(), 0);
    // accept() outside exec() does nothing; reject() hides.
    w.show();
    w.accept();
    QVERIFY(w.isVisible());
    w.reject();
    QVERIFY(w.isHidden());
}

void TestTopWidget::escapeActionMadeOnce()
{
    TopWidget w(false);
    QCOMPARE(escapeActions(w), 0);
    // The loop runs twice to check that the Escape action is created by the first exec() and not
    // again by the second, so the count stays at 1 instead of reaching 2.
    for (int run = 0; run < 2; ++run) {
        whenRunning(&w, [&w] { pressEscape(&w); });
        QCOMPARE(w.exec(), 0);
        QCOMPARE(escapeActions(w), 1);
    }
}

void TestTopWidget::closeButton()
{
    TopWidget w(true);
    QPushButton* close = button(w, "TopWidgetClose");
    QVERIFY(close);
    QCOMPARE(close->toolTip(), QStringLiteral("Close"));
    QCOMPARE(close->size(), QSize(24, 24));
    whenRunning(&w, [close] { close->click(); });
    QCOMPARE(w.exec(), 0);
    QVERIFY(w.isHidden());

    // Outside exec() the close button still hides the window.
    w.show();
    close->click();
    QVERIFY(w.isHidden());
}

void TestTopWidget::titleBarOrder_data()
{
    QTest::addColumn<bool>("independent");
    QTest::addColumn<QStringList>("order");
    // Empty entries stand for layout items that hold no widget. In store mode the buttons lead and
    // the icon sits between two such items. In independent mode the icon leads and the buttons end
    // the bar in the opposite order.
    QTest::newRow("store") << false
                           << QStringList { "TopWidgetClose", "TopWidgetMaximize", "TopWidgetMinimize", "", "icon", "" };
    QTest::newRow("independent") << true
                                 << QStringList { "icon", "", "TopWidgetMinimize", "TopWidgetMaximize", "TopWidgetClose" };
}

void TestTopWidget::titleBarOrder()
{
    QFETCH(bool, independent);
    QFETCH(QStringList, order);
    ArpelioTest::setIndependent(independent);
    TopWidget w(false);
    QLayout* bar = w.titleLabel()->layout();
    QStringList seen;
    for (int i = 0; i < bar->count(); ++i) {
        QWidget* item = bar->itemAt(i)->widget();
        // Items without a widget record an empty string, the icon label records "icon", and every
        // other widget records its object name.
        seen << (!item ? QString() : item == w.iconLabel() ? QStringLiteral("icon") : item->objectName());
    }
    QCOMPARE(seen, order);
    // Without a panel the title is the content layout's first item.
    QCOMPARE(w.contentLayout()->itemAt(0)->widget(), static_cast<QWidget*>(w.titleLabel()));
    QCOMPARE(w.titleLabel()->height(), 28);
}

void TestTopWidget::iconSqueezed()
{
    TopWidget w(true);
    // With no pixmap set, the icon label starts hidden.
    QVERIFY(!w.iconLabel()->isVisibleTo(&w));
    QPixmap wide(48, 32);
    wide.fill(Qt::red);
    w.setIcon(wide);
    QVERIFY(w.iconLabel()->isVisibleTo(&w));
    // The 48x32 picture comes back as 24x24, so both sides are fitted to the square rather than
    // the 3:2 ratio being kept.
    QCOMPARE(w.iconLabel()->pixmap(Qt::ReturnByValue).size(), QSize(24, 24));
}

void TestTopWidget::overlayReplacedAndFollows()
{
    TopWidget w(true);
    w.move(50, 60);
    QPixmap first(10, 10);
    first.fill(Qt::blue);
    w.setTitleOverlay(first, QPoint(4, 2));
    // A QPointer lets the test see the first overlay being deleted when it is replaced.
    QPointer<QWidget> firstOverlay = w.titleLabel()->overlay();
    QVERIFY(firstOverlay);
    QCOMPARE(firstOverlay->size(), QSize(10, 10));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(firstOverlay->isVisible());
    // The overlay sits in global coordinates at the title label's origin plus the given offset.
    // For example, with the title at global (x, y), the overlay is at (x+4, y+2).
    QCOMPARE(firstOverlay->pos(), w.titleLabel()->mapToGlobal(QPoint(4, 2)));

    auto* second = new QWidget;
    w.setTitleOverlay(second, QPoint(8, 1));
    QVERIFY(firstOverlay.isNull());
    // The replacement becomes a tooltip-type window, so it is its own top level and must be moved
    // whenever w moves. QTRY_COMPARE waits for that to happen.
    QCOMPARE(second->windowType(), Qt::ToolTip);
    w.move(200, 220);
    QTRY_COMPARE(second->pos(), w.titleLabel()->mapToGlobal(QPoint(8, 1)));
    w.hide();
    QVERIFY(second->isHidden());
}

void TestTopWidget::dragMovesWindow()
{
    TopWidget w(true);
    w.resize(300, 200);
    w.move(100, 100);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWidget* title = w.titleLabel();
    // The press lands at (40, 10) in the title. After the cursor moves to global (420, 333), the
    // window must sit at (380, 323), which keeps the grabbed point under the cursor.
    const QPoint grabbed(40, 10);
    QMouseEvent press(QEvent::MouseButtonPress, grabbed, title->mapToGlobal(grabbed), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(title, &press);
    const QPoint cursor(420, 333);
    // The event's own button is NoButton while the held-buttons state is LeftButton, which is what
    // marks this move as a drag.
    QMouseEvent move(QEvent::MouseMove, title->mapFromGlobal(cursor), cursor, Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(title, &move);
    QCOMPARE(w.pos(), cursor - grabbed);
}

void TestTopWidget::licenseAgreeStoresKey()
{
    QVERIFY(!LicenseDialog::hasAgreed());
    LicenseDialog d;
    QCOMPARE(d.windowTitle(), QStringLiteral("ArpelioLite License Agreement"));
    // All three title-bar buttons exist but are hidden in the license dialog.
    for (const char* name : { "TopWidgetClose", "TopWidgetMaximize", "TopWidgetMinimize" })
        QVERIFY(!button(d, name)->isVisibleTo(&d));
    d.setText(QStringLiteral("<p>Terms <a href=\"http://example.com\">here</a></p>"));
    QVERIFY(d.textView()->isReadOnly());
    QVERIFY(d.textView()->toPlainText().contains(QLatin1String("Terms")));

    whenRunning(&d, [&d] {
        // The buttons share one object name, so the click picks its button by text, including the
        // & mnemonic marker.
        const auto buttons = d.findChildren<QPushButton*>(QStringLiteral("PushButton"));
        for (QPushButton* b : buttons)
            if (b->text() == QLatin1String("&Agree"))
                b->click();
    });
    QCOMPARE(d.exec(), 1);
    // Agreeing stores the License value as true, and hasAgreed() then reports it.
    QCOMPARE(App::instance()->value(QStringLiteral("License")).toBool(), true);
    QVERIFY(LicenseDialog::hasAgreed());
}

void TestTopWidget::licenseLeftWithoutAgreeing_data()
{
    QTest::addColumn<bool>("escape");
    // Both rows must make exec() return 0 and leave no License value at all, not even false.
    QTest::newRow("disagree") << false;
    QTest::newRow("escape") << true;
}

void TestTopWidget::licenseLeftWithoutAgreeing()
{
    QFETCH(bool, escape);
    LicenseDialog d;
    whenRunning(&d, [&d, escape] {
        if (escape) {
            pressEscape(&d);
            return;
        }
        const auto buttons = d.findChildren<QPushButton*>(QStringLiteral("PushButton"));
        for (QPushButton* b : buttons)
            if (b->text() == QLatin1String("&Disagree"))
                b->click();
    });
    QCOMPARE(d.exec(), 0);
    QVERIFY(!App::instance()->value(QStringLiteral("License")).isValid());
    QVERIFY(!LicenseDialog::hasAgreed());
}

ARPELIO_TEST_MAIN(TestTopWidget)
#include "tst_TopWidget.moc"
