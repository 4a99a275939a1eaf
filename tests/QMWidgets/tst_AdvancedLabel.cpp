/*
 * Renders AdvancedLabel into an image pre-filled with a magenta ground and reads single pixels to
 * check how it draws a pixmap inside its margin, how hovering recolours the picture and its
 * transparent part, where its text lands, and which mouse buttons emit clicked. Hover is simulated
 * by sending Enter and Leave events straight to the widget, so no real pointer or visible window
 * is needed. Any pixel still equal to the ground was left unpainted by the widget.
 */
#include "TestMain.h"

#include "QMWidgets/AdvancedLabel.h"

#include <QPainter>

using QMWidgets::AdvancedLabel;

namespace {

// Differs from every colour the tests expect the widget to paint, so a pixel still holding it
// shows nothing was drawn there.
const QColor kGround(255, 0, 255);

// Left half (240, 100, 10), right half fully transparent.
QPixmap halfPicture()
{
    // A 20x10 picture whose left 10x10 square is opaque, so one render shows both the picture
    // colour and how transparent parts are drawn.
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(0, 0, 10, 10, QColor(240, 100, 10));
    return QPixmap::fromImage(image);
}

QImage rendered(QWidget& w)
{
    // RGB32 has no alpha, so the fill stays visible under anything the widget leaves transparent;
    // rendering with DrawChildren alone leaves out the widget's own background.
    QImage image(w.size(), QImage::Format_RGB32);
    image.fill(kGround);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void hover(QWidget& w, bool over)
{
    // sendEvent delivers synchronously, so the hover state has changed by the time the next render
    // runs.
    QEvent event(over ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(&w, &event);
}

} // namespace

class TestAdvancedLabel : public QObject
{
    Q_OBJECT

private slots:
    void hoverColours_data();
    void hoverColours();
    void marginBeyondHalfHidesThePicture();
    void textAtTheTop();
    void clicksAndCursor();
};

void TestAdvancedLabel::hoverColours_data()
{
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QColor>("picture");
    QTest::addColumn<QColor>("transparent");
    QTest::newRow("normal") << false << QColor(240, 100, 10) << kGround;
    // Hovered, the picture comes out lighter and the transparent half is filled dark grey instead
    // of showing the ground.
    QTest::newRow("hovered") << true << QColor(255, 130, 40) << QColor(30, 30, 30);
}

void TestAdvancedLabel::hoverColours()
{
    QFETCH(bool, hovered);
    QFETCH(QColor, picture);
    QFETCH(QColor, transparent);
    AdvancedLabel label;
    label.resize(48, 24);
    // With margin 4 the 48x24 label keeps x 4 to 43 and y 4 to 19 for content; x=2 and the corner
    // (46, 2) lie in the margin.
    label.setMargin(4);
    label.setPixmap(halfPicture());
    if (hovered)
        hover(label, true);
    const QImage image = rendered(label);
    QCOMPARE(image.pixelColor(10, 12), picture);
    QCOMPARE(image.pixelColor(38, 12), transparent);
    // The margin stays free.
    QCOMPARE(image.pixelColor(2, 12), kGround);
    QCOMPARE(image.pixelColor(46, 2), kGround);

    hover(label, false);
    // Leave restores the plain picture colour.
    QCOMPARE(rendered(label).pixelColor(10, 12), QColor(240, 100, 10));
}

void TestAdvancedLabel::marginBeyondHalfHidesThePicture()
{
    AdvancedLabel label;
    label.resize(40, 40);
    label.setPixmap(halfPicture());
    // In a 40x40 label a margin of 20 leaves a content box of width 40 - 2*20 = 0, and 25 a
    // negative one; neither the centre nor a corner may be painted, hovered or not.
    for (int margin : {20, 25}) {
        label.setMargin(margin);
        for (bool over : {false, true}) {
            hover(label, over);
            const QImage image = rendered(label);
            QCOMPARE(image.pixelColor(20, 20), kGround);
            QCOMPARE(image.pixelColor(5, 5), kGround);
        }
    }
}

void TestAdvancedLabel::textAtTheTop()
{
    AdvancedLabel label;
    // The minimum size holds even without a pixmap or text.
    QCOMPARE(label.minimumSize(), QSize(16, 16));
    label.resize(120, 80);
    // An empty label paints nothing at all.
    QCOMPARE(rendered(label).pixelColor(60, 10), kGround);
    label.setText(QStringLiteral("Hi"));
    const QImage image = rendered(label);
    // Counts painted pixels: those in the top 20 rows go to top, the others to bottom, and any
    // left of x=45 also to left. Short text centred in a 120-wide label stays right of 45, so left
    // stays 0.
    int top = 0, bottom = 0, left = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 120; ++x) {
            if (image.pixelColor(x, y) != kGround) {
                (y < 20 ? top : bottom) += 1;
                left += x < 45;
            }
        }
    }
    QVERIFY(top > 0);
    QCOMPARE(bottom, 0);
    QCOMPARE(left, 0); // centred
}

void TestAdvancedLabel::clicksAndCursor()
{
    AdvancedLabel label;
    label.resize(30, 30);
    QSignalSpy clicked(&label, &AdvancedLabel::clicked);
    // Presses alone, without releases, are enough; each of the three buttons must emit clicked
    // once.
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mousePress(&label, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mousePress(&label, Qt::MiddleButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.count(), 3);
    hover(label, true);
    // The pointing hand appears only while hovered and reverts to the arrow on Leave.
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    hover(label, false);
    QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
}

ARPELIO_TEST_MAIN(TestAdvancedLabel)
#include "tst_AdvancedLabel.moc"
