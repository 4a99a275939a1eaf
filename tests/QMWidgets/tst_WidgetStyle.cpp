/*
 * Checks the QMWidgets styling helpers against a live App: object names and tool tips, button
 * sizing, window opacity taken from the transparency settings, the scaled screen rectangle, the
 * desktop grab and the maker site addresses. The opacity and maker-site tests write settings
 * through App::setValue and remove them through the raw settings object, so each case either
 * overrides a value or falls back to its default.
 */
#include "TestMain.h"

#include "QMWidgets/MakerSite.h"
#include "QMWidgets/WidgetStyle.h"

#include <QMenu>
#include <QScreen>
#include <QPushButton>

using QMWidgets::App;

class TestWidgetStyle : public QObject
{
    Q_OBJECT

private slots:
    void objectNameAndToolTip();
    void pushAndIconButtons();
    void opacity_data();
    void opacity();
    void contextMenuOpacityReachesNestedMenus();
    void grabRect_data();
    void grabRect();
    void grabDesktopCoversPrimaryScreen();
    void makerSite();
};

void TestWidgetStyle::objectNameAndToolTip()
{
    QWidget w;
    w.setToolTip(QStringLiteral("earlier"));
    // An empty tool tip leaves the one already set, while the object name is replaced on every
    // call.
    QMWidgets::setObjectNameAndToolTip(&w, QStringLiteral("X"), QString());
    QCOMPARE(w.objectName(), QStringLiteral("X"));
    QCOMPARE(w.toolTip(), QStringLiteral("earlier"));
    QMWidgets::setObjectNameAndToolTip(&w, QStringLiteral("Y"), QStringLiteral("new"));
    QCOMPARE(w.objectName(), QStringLiteral("Y"));
    QCOMPARE(w.toolTip(), QStringLiteral("new"));
}

void TestWidgetStyle::pushAndIconButtons()
{
    QPushButton b(QStringLiteral("Go"));
    b.setObjectName(QStringLiteral("Before"));
    QMWidgets::stylePushButton(&b);
    // Styling twice must give the same result as styling once: the object name is replaced, the
    // minimum height is fixed at 32 and the maximum height stays unbounded.
    QMWidgets::stylePushButton(&b);
    QCOMPARE(b.objectName(), QStringLiteral("PushButton"));
    QVERIFY(b.isFlat());
    QCOMPARE(b.minimumHeight(), 32);
    QCOMPARE(b.maximumHeight(), QWIDGETSIZE_MAX);

    QPushButton icon;
    icon.setObjectName(QStringLiteral("Mine"));
    // Unlike the push-button style, the icon style keeps the given object name and pins both
    // dimensions to 32.
    QMWidgets::styleIconButton(&icon);
    QCOMPARE(icon.objectName(), QStringLiteral("Mine"));
    QVERIFY(icon.isFlat());
    QCOMPARE(icon.minimumSize(), QSize(32, 32));
    QCOMPARE(icon.maximumSize(), QSize(32, 32));
}

void TestWidgetStyle::opacity_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("expected");
    // The rows fit a linear rule: a stored 30 gives full opacity and each step above it takes 0.01
    // off, so 60 gives 0.7 and 100 gives 0.3. A value of 20 is raised to 30, the string "30" is
    // read as the number, text that is no number gives 1.0 and no entry gives 0.95.
    QTest::newRow("no setting") << QVariant() << 0.95;
    QTest::newRow("100") << QVariant(100) << 0.3;
    QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << 1.0;
    QTest::newRow("below 30 clamps") << QVariant(20) << 1.0;
    QTest::newRow("30") << QVariant(QStringLiteral("30")) << 1.0;
}

void TestWidgetStyle::opacity()
{
    QFETCH(QVariant, stored);
    QFETCH(double, expected);
    App* app = App::instance();
    // Both keys get the same value, so one expected opacity serves both the chart dialog and the
    // context menu.
    for (const char* name : { "ChartDialogs", "ContextMenus" }) {
        const QString key = QStringLiteral("TransparencyParameters/") + QLatin1String(name);
        // Without a stored value the entry is removed under the ArpelioLite group of the
        // underlying settings, so both helpers use their default.
        if (stored.isValid())
            app->setValue(key, stored);
        else
            app->settings()->remove(QStringLiteral("ArpelioLite/") + key);
    }

    QWidget chart;
    QMWidgets::applyChartDialogOpacity(&chart);
    // The window keeps its opacity in steps of 1/255.
    QVERIFY2(qAbs(chart.windowOpacity() - expected) < 0.005, qPrintable(QString::number(chart.windowOpacity())));

    QWidget owner;
    QMWidgets::applyContextMenuOpacity(&owner);
    QVERIFY(qAbs(owner.windowOpacity() - expected) < 0.005);
}

void TestWidgetStyle::contextMenuOpacityReachesNestedMenus()
{
    App::instance()->setValue(QStringLiteral("TransparencyParameters/ContextMenus"), 60);
    QWidget owner;
    auto* holder = new QWidget(&owner);
    auto* menu = new QMenu(holder);
    auto* sub = menu->addMenu(QStringLiteral("More"));
    auto* chart = new QWidget(&owner);
    // The menu sits two levels below the owner and the submenu deeper still, yet both take the
    // opacity for 60 (0.7), while the plain child widget stays opaque.
    QMWidgets::applyContextMenuOpacity(&owner);
    QVERIFY(qAbs(menu->windowOpacity() - 0.7) < 0.005);
    QVERIFY(qAbs(sub->windowOpacity() - 0.7) < 0.005);
    QCOMPARE(chart->windowOpacity(), 1.0);
}

void TestWidgetStyle::grabRect_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("expected");
    // The origin is kept and only width and height are multiplied: 1366 x 1.5 = 2049 and 768 x 1.5
    // = 1152. In the last row, 333 x 1.25 = 416.25 and 101 x 1.25 = 126.25 lose their fractions,
    // giving 416 and 126.
    QTest::newRow("unscaled") << QRect(0, 0, 1366, 768) << 1.0 << QRect(0, 0, 1366, 768);
    QTest::newRow("one and a half") << QRect(0, 0, 1366, 768) << 1.5 << QRect(0, 0, 2049, 1152);
    QTest::newRow("truncated toward zero") << QRect(10, 20, 333, 101) << 1.25 << QRect(10, 20, 416, 126);
}

void TestWidgetStyle::grabRect()
{
    QFETCH(QRect, screen);
    QFETCH(double, scale);
    QFETCH(QRect, expected);
    QCOMPARE(QMWidgets::scaledGrabRect(screen, scale), expected);
}

void TestWidgetStyle::grabDesktopCoversPrimaryScreen()
{
    // The offscreen platform grabs only what a window covers: cover the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget cover;
    cover.setWindowFlags(Qt::FramelessWindowHint);
    cover.setStyleSheet(QStringLiteral("background: #123456"));
    cover.setGeometry(screen);
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    const QPixmap grab = QMWidgets::grabDesktop();
    QCOMPARE(grab.size(), screen.size());
    const QImage image = grab.toImage();
    // The middle pixel must have the cover's colour, which shows that the grab holds what the
    // covering window put on screen.
    QCOMPARE(image.pixelColor(screen.width() / 2, screen.height() / 2), QColor(0x12, 0x34, 0x56));
}

void TestWidgetStyle::makerSite()
{
    using QMWidgets::MakerSite;
    App* app = App::instance();
    // Defaults never leave the machine for a real host.
    QVERIFY(MakerSite::site().endsWith(QLatin1String(".example")));
    QVERIFY(MakerSite::ratingUrl().isEmpty());
    // The site value ends in a doubled slash, and the fallback server has spaces around it and a
    // trailing slash. The getters return both trimmed, and appPage builds on the trimmed site.
    app->setValue(MakerSite::key(QStringLiteral("Site")), QStringLiteral("http://127.0.0.1:8080//"));
    app->setValue(MakerSite::key(QStringLiteral("CounterFallbackServer")), QStringLiteral(" http://127.0.0.1:9/ "));
    QCOMPARE(MakerSite::site(), QStringLiteral("http://127.0.0.1:8080"));
    QCOMPARE(MakerSite::appPage(), QStringLiteral("http://127.0.0.1:8080/apps/arpeliolite"));
    QCOMPARE(MakerSite::counterFallbackServer(), QStringLiteral("http://127.0.0.1:9"));
    // Removing the whole MakerSite group brings back the defaults, so tests run after this one do
    // not see the local addresses.
    app->settings()->remove(QStringLiteral("ArpelioLite/MakerSite"));
    QVERIFY(MakerSite::site().endsWith(QLatin1String(".example")));
}

ARPELIO_TEST_MAIN(TestWidgetStyle)
#include "tst_WidgetStyle.moc"
