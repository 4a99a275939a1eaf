/*
 * Tests App's overlay over the main widget and its static widget helpers, all through the single
 * App::instance() shared by every test function. setMainWidget attaches a hidden BlenderWidget
 * named MainWidgetBlender as a direct child. slotSetBlendMainWidget shows or hides that overlay,
 * and slotFocusChanged shows it while another window is active. Further cases check that a deleted
 * main widget is forgotten, test isChildWidget and findWidget, check how clickPoint replaces
 * negative coordinates with the widget's middle, and check that simulated mouse events are posted
 * rather than delivered at once.
 */
#include "TestMain.h"

#include "QMWidgets/BlenderWidget.h"

#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>

using QMWidgets::App;

namespace {

// Records mouse presses and releases in arrival order.
class ClickRecorder : public QWidget
{
public:
    // Each entry holds the kind, local position, button, held buttons and modifiers as integers; a
    // right press at 50,5 reads "press 50,5 b2 s2 m0".
    QStringList seen;

protected:
    void mousePressEvent(QMouseEvent* e) override { record("press", e); }
    void mouseReleaseEvent(QMouseEvent* e) override { record("release", e); }

private:
    void record(const char* what, QMouseEvent* e)
    {
        seen << QStringLiteral("%1 %2,%3 b%4 s%5 m%6")
                    .arg(QLatin1String(what))
                    .arg(e->localPos().x())
                    .arg(e->localPos().y())
                    .arg(int(e->button()))
                    .arg(int(e->buttons()))
                    .arg(int(e->modifiers()));
    }
};

// A class name of its own for the widget search.
class Needle : public QWidget
{
    Q_OBJECT
};

QMWidgets::BlenderWidget* overlayOf(QWidget* w)
{
    // Only direct children are searched, so this finds the overlay App attaches to the main widget
    // and nothing deeper.
    return w->findChild<QMWidgets::BlenderWidget*>(QStringLiteral("MainWidgetBlender"), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestAppOverlay : public QObject
{
    Q_OBJECT

private slots:
    void slotsBeforeMainWidget();
    void overlayFollowsSlots();
    void focusChangeShowsOverlayWhileAnotherWindowIsActive();
    void mainWidgetGoneFirst();
    void childWidget();
    void findWidgetPrefersTopLevel();
    void clickPoint_data();
    void clickPoint();
    void simulatedClickArrivesLater();
};

void TestAppOverlay::slotsBeforeMainWidget()
{
    App* app = App::instance();
    QCOMPARE(app->mainWidget(), nullptr);
    // Both slots must be callable while no main widget is set, and neither may set one.
    app->slotSetBlendMainWidget(true);
    app->slotFocusChanged(nullptr, nullptr);
    QCOMPARE(app->mainWidget(), nullptr);
}

void TestAppOverlay::overlayFollowsSlots()
{
    App* app = App::instance();
    QWidget main;
    main.resize(620, 620);
    auto* child = new QPushButton(QStringLiteral("below"), &main);
    app->setMainWidget(&main);
    QCOMPARE(app->mainWidget(), &main);
    auto* overlay = overlayOf(&main);
    QVERIFY(overlay);
    // setMainWidget creates the overlay at once but hidden, and showing the main window does not
    // show it.
    QVERIFY(overlay->isHidden());
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(!overlay->isVisible());

    // Showing the overlay fits it to the main widget's current size at the origin; the button
    // beneath stays visible and is only covered.
    app->slotSetBlendMainWidget(true);
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->size(), QSize(620, 620));
    QCOMPARE(overlay->pos(), QPoint(0, 0));
    // Raised above the main widget's other children.
    QCOMPARE(main.childAt(10, 10), overlay);
    QVERIFY(child->isVisible());

    // A later resize of the main widget is not followed.
    main.resize(700, 640);
    QCOMPARE(overlay->size(), QSize(620, 620));
    app->slotSetBlendMainWidget(false);
    QVERIFY(overlay->isHidden());
}

void TestAppOverlay::focusChangeShowsOverlayWhileAnotherWindowIsActive()
{
    App* app = App::instance();
    QWidget main;
    main.resize(400, 300);
    app->setMainWidget(&main);
    auto* overlay = overlayOf(&main);
    main.show();
    QApplication::setActiveWindow(&main);
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    // The slot gets null arguments throughout, so what it does depends on which window is active,
    // not on the widgets passed. With the main window active, the overlay stays hidden.
    app->slotFocusChanged(nullptr, nullptr);
    QVERIFY(overlay->isHidden());

    QDialog other;
    other.show();
    QApplication::setActiveWindow(&other);
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    // With another window active, the overlay covers the main widget at its size of 400 by 300;
    // making the main window active again hides it.
    app->slotFocusChanged(nullptr, nullptr);
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->size(), QSize(400, 300));

    QApplication::setActiveWindow(&main);
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    app->slotFocusChanged(nullptr, nullptr);
    QVERIFY(overlay->isHidden());
}

void TestAppOverlay::mainWidgetGoneFirst()
{
    App* app = App::instance();
    auto* main = new QWidget;
    app->setMainWidget(main);
    // Deleting the main widget must clear App's pointer, so the slots that follow find no main
    // widget and touch nothing.
    delete main;
    QCOMPARE(app->mainWidget(), nullptr);
    app->slotSetBlendMainWidget(true);
    app->slotFocusChanged(nullptr, nullptr);
}

void TestAppOverlay::childWidget()
{
    QWidget parent;
    auto* child = new QWidget(&parent);
    auto* grandChild = new QWidget(child);
    QWidget stranger;
    // A widget is not its own child, descendants at any depth count, the argument order matters,
    // and a null parent gives false.
    QVERIFY(!App::isChildWidget(&parent, &parent));
    QVERIFY(App::isChildWidget(child, &parent));
    QVERIFY(App::isChildWidget(grandChild, &parent));
    QVERIFY(!App::isChildWidget(&stranger, &parent));
    QVERIFY(!App::isChildWidget(&parent, child));
    QVERIFY(!App::isChildWidget(child, nullptr));
}

void TestAppOverlay::findWidgetPrefersTopLevel()
{
    // Matching is by class name (Needle has no object name) and is case-sensitive; a top-level
    // Needle wins over the one inside first, even though that one was made earlier.
    QCOMPARE(App::findWidget(QStringLiteral("Needle")), nullptr);
    QWidget first;
    auto* inFirst = new Needle;
    inFirst->setParent(&first);
    QCOMPARE(App::findWidget(QStringLiteral("Needle")), inFirst);
    QCOMPARE(App::findWidget(QStringLiteral("needle")), nullptr);

    Needle top;
    QCOMPARE(App::findWidget(QStringLiteral("Needle")), &top);
}

void TestAppOverlay::clickPoint_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QPoint>("expected");
    // Width 101 and height 40 give a middle of 50,20 by integer halving; a negative coordinate is
    // replaced by the middle, while 0 counts as given.
    QTest::newRow("middle") << -1 << -1 << QPoint(50, 20);
    QTest::newRow("x given") << 7 << -1 << QPoint(7, 20);
    QTest::newRow("y given") << -5 << 0 << QPoint(50, 0);
    QTest::newRow("both given") << 3 << 4 << QPoint(3, 4);
}

void TestAppOverlay::clickPoint()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QPoint, expected);
    QWidget w;
    w.resize(101, 40);
    QCOMPARE(App::clickPoint(&w, x, y), expected);
}

void TestAppOverlay::simulatedClickArrivesLater()
{
    ClickRecorder target;
    target.resize(101, 40);
    // A null target is ignored. Nothing arrives before processEvents, so the press and release are
    // posted; x -1 becomes 50 as in clickPoint, while y 5 is kept.
    App::simulateClick(nullptr, 1, 1, Qt::LeftButton, Qt::LeftButton);
    App::simulateClick(&target, -1, 5, Qt::RightButton, Qt::RightButton);
    QVERIFY(target.seen.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(target.seen, QStringList({ QStringLiteral("press 50,5 b2 s2 m0"), QStringLiteral("release 50,5 b2 s2 m0") }));

    target.seen.clear();
    App::postMousePress(nullptr, 1, 1, Qt::LeftButton, Qt::LeftButton);
    // The press aimed at null is dropped, so only the release arrives: button 1, with no buttons
    // still held.
    App::postMouseRelease(&target, 3, 4, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
    QCOMPARE(target.seen, QStringList { QStringLiteral("release 3,4 b1 s0 m0") });
}

ARPELIO_TEST_MAIN(TestAppOverlay)
#include "tst_AppOverlay.moc"
