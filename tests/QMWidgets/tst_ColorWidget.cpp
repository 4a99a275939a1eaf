/*
 * Tests ColorWidget, a swatch that owns a ColorWidgetPopup reached through findChild. A left click
 * shows the popup as its own window just below the swatch, and the next press hides it. Clicking
 * one of the popup's 6 by 8 grid buttons makes both the popup and the swatch emit colorChanged
 * with that cell's colour; the swatch stores the colour and the popup hides. setColor changes the
 * colour without a signal, and the mouse leaving the popup hides it without a pick. Rendering
 * checks find a white arrow in the bottom-right corner with the colour showing through.
 */
#include "TestMain.h"

#include "QMWidgets/ColorWidget.h"
#include "QMWidgets/ColorWidgetPopup.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>

using QMWidgets::ColorWidget;
using QMWidgets::ColorWidgetPopup;

namespace {

ColorWidgetPopup* popupOf(ColorWidget& swatch)
{
    // Every test reads the popup before any click, so it must exist from the swatch's construction
    // on.
    return swatch.findChild<ColorWidgetPopup*>();
}

QPushButton* gridButton(ColorWidgetPopup* popup, int row, int column)
{
    auto* grid = qobject_cast<QGridLayout*>(popup->layout());
    // Assumes the popup's layout is a QGridLayout with a button in every cell that is asked for.
    return qobject_cast<QPushButton*>(grid->itemAtPosition(row, column)->widget());
}

} // namespace

class TestColorWidget : public QObject
{
    Q_OBJECT

private slots:
    void pickEmitsTheGridColour_data();
    void pickEmitsTheGridColour();
    void setColorIsSilent();
    void pressTogglesThePopupBelow();
    void leavingThePopupHidesItWithoutAPick();
    void arrowInTheCorner_data();
    void arrowInTheCorner();
};

void TestColorWidget::pickEmitsTheGridColour_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("colour");
    // Expected colour of each grid cell by row and column; the loops below turn it into 48 rows
    // named "row,column".
    const char* table[6][8] = {
        {"#ffffff", "#ffc0c0", "#ffe0c0", "#ffffc0", "#c0ffc0", "#c0ffff", "#c0c0ff", "#ffc0ff"},
        {"#e0e0e0", "#ff8080", "#ffc080", "#ffff80", "#80ff80", "#80ffff", "#8080ff", "#ff80ff"},
        {"#c0c0c0", "#ff0000", "#ff8000", "#ffff00", "#00ff00", "#00ffff", "#0000ff", "#ff00ff"},
        {"#808080", "#c00000", "#c04000", "#c0c000", "#00c000", "#00c0c0", "#0000c0", "#c000c0"},
        {"#404040", "#800000", "#804000", "#808000", "#008000", "#008080", "#000080", "#800080"},
        {"#000000", "#400000", "#804040", "#404000", "#004000", "#004040", "#000040", "#400040"},
    };
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 8; ++column)
            QTest::addRow("%d,%d", row, column) << row << column << QString::fromLatin1(table[row][column]);
    }
}

void TestColorWidget::pickEmitsTheGridColour()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, colour);
    ColorWidget swatch;
    swatch.resize(22, 22);
    swatch.show();
    ColorWidgetPopup* popup = popupOf(swatch);
    QCOMPARE(popup->objectName(), QStringLiteral("ColorWidgetPopup"));
    QSignalSpy popupSpy(popup, &ColorWidgetPopup::colorChanged);
    QSignalSpy swatchSpy(&swatch, &ColorWidget::colorChanged);

    QTest::mouseClick(&swatch, Qt::LeftButton);
    QVERIFY(popup->isVisible());
    gridButton(popup, row, column)->click();

    const QColor expected(colour);
    QCOMPARE(popupSpy.count(), 1);
    QCOMPARE(swatchSpy.count(), 1);
    QCOMPARE(popupSpy.at(0).at(0).value<QColor>(), expected);
    const QColor emitted = swatchSpy.at(0).at(0).value<QColor>();
    // Comparing rgba and alpha as well requires the swatch to emit a fully opaque colour with the
    // same channels.
    QCOMPARE(emitted.rgba(), expected.rgba());
    QCOMPARE(emitted.alpha(), 255);
    QCOMPARE(swatch.color(), expected);
    QVERIFY(popup->isHidden());
    // After a pick, the popup no longer counts the mouse as inside it.
    QVERIFY(!popup->isMouseInside());
}

void TestColorWidget::setColorIsSilent()
{
    ColorWidget swatch;
    QCOMPARE(swatch.color(), QColor(Qt::green));
    QSignalSpy spy(&swatch, &ColorWidget::colorChanged);
    swatch.setColor(Qt::yellow);
    QCOMPARE(swatch.color(), QColor(Qt::yellow));
    QCOMPARE(spy.count(), 0);
}

void TestColorWidget::pressTogglesThePopupBelow()
{
    QWidget window;
    auto* swatch = new ColorWidget(&window);
    swatch->setGeometry(30, 40, 22, 22);
    window.resize(200, 200);
    window.show();
    ColorWidgetPopup* popup = popupOf(*swatch);
    QVERIFY(popup->isWindow());
    QVERIFY(popup->isHidden());

    QTest::mouseClick(swatch, Qt::LeftButton);
    QVERIFY(popup->isVisible());
    // The offscreen platform sets a popup's inside 2 pixels in from where it was moved.
    const QPoint offset = popup->pos() - swatch->mapToGlobal(QPoint(0, 22));
    // The popup's top-left must sit at the swatch's bottom-left in global coordinates, 22 pixels
    // below the swatch's top; the failure message prints the offset found.
    QVERIFY2(offset == QPoint(0, 0) || offset == QPoint(2, 2), qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));

    // A second press, here with the right button, hides the popup again.
    QTest::mouseClick(swatch, Qt::RightButton);
    QVERIFY(popup->isHidden());
}

void TestColorWidget::leavingThePopupHidesItWithoutAPick()
{
    ColorWidget swatch;
    swatch.show();
    QSignalSpy spy(&swatch, &ColorWidget::colorChanged);
    ColorWidgetPopup* popup = popupOf(swatch);
    QTest::mouseClick(&swatch, Qt::LeftButton);
    // The events are sent straight to the popup, so its enter and leave handling runs without a
    // real pointer; the swatch keeps its default green.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(popup, &enter);
    QVERIFY(popup->isMouseInside());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(popup, &leave);
    QVERIFY(!popup->isMouseInside());
    QVERIFY(popup->isHidden());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(swatch.color(), QColor(Qt::green));
}

void TestColorWidget::arrowInTheCorner_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("minimum 10 x 10") << QSize(10, 10);
    QTest::newRow("22 x 22") << QSize(22, 22);
    QTest::newRow("60 x 30") << QSize(60, 30);
}

void TestColorWidget::arrowInTheCorner()
{
    QFETCH(QSize, size);
    ColorWidget swatch;
    swatch.setColor(QColor(0, 0, 255));
    swatch.resize(size);
    QCOMPARE(swatch.size(), size);
    QImage image(size, QImage::Format_RGB32);
    swatch.render(&image);
    // The arrow's inside is white; the swatch around it is not.
    const QPoint corner(size.width() - 10, size.height() - 8);
    QCOMPARE(image.pixelColor(corner + QPoint(4, 2)), QColor(Qt::white));
    QVERIFY(image.pixelColor(corner + QPoint(4, -2)) != QColor(Qt::white));
    // The colour shows through the half-transparent sheen.
    const QColor middle = image.pixelColor(size.width() / 2, 1);
    QVERIFY2(middle.blue() > middle.red() + 40, qPrintable(middle.name()));
}

ARPELIO_TEST_MAIN(TestColorWidget)
#include "tst_ColorWidget.moc"
