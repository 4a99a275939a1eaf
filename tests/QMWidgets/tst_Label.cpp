/*
 * Checks the QMWidgets widgets by rendering each one off-screen into an image at the app's device
 * pixel ratio and reading the colours at logical points. quadrants() builds a four-colour test
 * picture, rendered() paints a widget over a white image, and colourAt() turns a pixel back into a
 * letter. Each Label case can therefore compare a short string of letters with the expected
 * placement. The later tests cover when Label repaints, WaitLabel's window setup and animation,
 * CenterFilter's centring on every Show, and MobileSimulator's layout.
 */
#include "TestMain.h"

#include "QMWidgets/CenterFilter.h"
#include "QMWidgets/Label.h"
#include "QMWidgets/MobileSimulator.h"
#include "QMWidgets/WaitLabel.h"

#include <QBoxLayout>
#include <QMovie>
#include <QPainter>

using QMWidgets::App;
using QMWidgets::Label;

namespace {

// The image is filled with this colour before rendering, so any point the label leaves unpainted
// reads as '.'.
const QColor kBackground(255, 255, 255);
// The order here must match the letters in colourAt(): index 0 is 'r', then 'g', 'b' and 'y'.
const QColor kQuadrants[4] = { Qt::red, Qt::green, Qt::blue, Qt::yellow };

// A square picture: red, green / blue, yellow quadrants.
QPixmap quadrants(int side)
{
    // With an odd side the right column and bottom row get the extra pixel. For example, side 5
    // gives h = 2, so the left quadrants are 2 wide and the right ones are 3 wide.
    QImage image(side, side, QImage::Format_RGB32);
    QPainter p(&image);
    const int h = side / 2;
    p.fillRect(0, 0, h, h, kQuadrants[0]);
    p.fillRect(h, 0, side - h, h, kQuadrants[1]);
    p.fillRect(0, h, h, side - h, kQuadrants[2]);
    p.fillRect(h, h, side - h, side - h, kQuadrants[3]);
    return QPixmap::fromImage(image);
}

// The label as the screen shows it, in physical pixels.
QImage rendered(QWidget& w, double ratio)
{
    // The image holds physical pixels, so its size is the widget size times the ratio. Setting the
    // device pixel ratio lets the widget paint in logical coordinates. Only DrawChildren is
    // passed, so the widget's own background is not drawn and the white fill stays wherever the
    // widget paints nothing.
    QImage image(w.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kBackground);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The colour at a logical point, by name: 'r', 'g', 'b', 'y' or '.' for the background.
char colourAt(const QImage& image, int x, int y)
{
    // The logical point is scaled to physical pixels. For example, at ratio 2 the point (60, 10)
    // reads pixel (120, 20).
    const double r = image.devicePixelRatio();
    const QColor c = image.pixelColor(int(x * r), int(y * r));
    const char names[4] = { 'r', 'g', 'b', 'y' };
    for (int i = 0; i < 4; ++i) {
        if (c == kQuadrants[i])
            return names[i];
    }
    // Any colour that is neither a quadrant nor the background, such as a blended edge, reads as
    // '?', so a smoothed or misplaced edge fails the comparison.
    return c == kBackground ? '.' : '?';
}

} // namespace

class TestLabel : public QObject
{
    Q_OBJECT

private slots:
    void paintsScaledPicture_data();
    void paintsScaledPicture();
    void onePicturePixelPerScreenPixel();
    void withoutPictureOnlyTheLabelPaints();
    void modeShowsAtNextPaint();
    void waitLabel();
    void centerFilter_data();
    void centerFilter();
    void mobileSimulator();
};

// Each row gives a label size, the expanding mode, a list of logical points and the letter
// expected at each point. The 64-pixel picture must be scaled to fit the label.
void TestLabel::paintsScaledPicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("expanding");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QString>("colours");

    // Centred: a 100x100 square at x = 50 with background on both sides.
    QTest::newRow("centred, wide") << QSize(200, 100) << false
                                   << QList<QPoint> { { 10, 50 }, { 60, 10 }, { 140, 10 }, { 60, 90 }, { 140, 90 },
                                                      { 190, 50 }, { 48, 50 }, { 151, 50 } }
                                   << ".rgby...";
    // Expanding: a 200x200 square from the top-left, its upper half showing.
    QTest::newRow("expanding, wide") << QSize(200, 100) << true
                                     << QList<QPoint> { { 5, 5 }, { 95, 95 }, { 105, 5 }, { 195, 95 } } << "rrgg";
    // The square is 100x100 at y = 50. (50, 10) is above it, (10, 60) falls in the red quadrant,
    // (90, 140) falls in the yellow one, and (50, 190) is below it.
    QTest::newRow("centred, tall") << QSize(100, 200) << false
                                   << QList<QPoint> { { 50, 10 }, { 10, 60 }, { 90, 60 }, { 10, 140 }, { 90, 140 },
                                                      { 50, 190 } }
                                   << ".rgby.";
    // The square is again 200x200 from the top-left, but only its left half fits. Both columns
    // stay within x < 100, so the top reads red and the bottom reads blue.
    QTest::newRow("expanding, tall") << QSize(100, 200) << true
                                     << QList<QPoint> { { 5, 5 }, { 95, 5 }, { 5, 195 }, { 95, 195 } } << "rrbb";
    // An odd width: (201 - 100) / 2 truncates to 50.
    QTest::newRow("centred, odd width") << QSize(201, 100) << false
                                        << QList<QPoint> { { 49, 25 }, { 51, 25 }, { 148, 25 }, { 151, 25 } }
                                        << ".rg.";
}

void TestLabel::paintsScaledPicture()
{
    QFETCH(QSize, size);
    QFETCH(bool, expanding);
    QFETCH(QList<QPoint>, points);
    QFETCH(QString, colours);

    const double ratio = App::instance()->devicePixelRatio();
    Label label;
    label.setAutoFillBackground(false);
    label.resize(size);
    label.setExpanding(expanding);
    label.setPixmap(quadrants(64));
    // Label keeps the picture itself, so the base QLabel must still report no pixmap after
    // setPixmap().
    QVERIFY(label.pixmap(Qt::ReturnByValue).isNull());

    // In "centred, wide" the square spans x 50 to 149. That puts (48, 50) and (151, 50) on the
    // background, while (60, 10) is red and (140, 90) is yellow.
    const QImage image = rendered(label, ratio);
    QString seen;
    for (const QPoint& p : points)
        seen += QLatin1Char(colourAt(image, p.x(), p.y()));
    QCOMPARE(seen, colours);
}

void TestLabel::onePicturePixelPerScreenPixel()
{
    // A one-pixel checkerboard as large as the label's physical size survives
    // untouched only when it is drawn one picture pixel per screen pixel.
    const double ratio = App::instance()->devicePixelRatio();
    // The picture is as large as the label in physical pixels. For example, ratio 1.5 gives a
    // 150x150 board for a 100x100 label.
    const int side = int(100 * ratio);
    QImage board(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            board.setPixelColor(x, y, (x + y) % 2 ? Qt::black : Qt::white);
    }
    Label label;
    label.resize(100, 100);
    label.setPixmap(QPixmap::fromImage(board));
    const QImage image = rendered(label, ratio);
    QCOMPARE(image.size(), QSize(side, side));
    // Any scaling or filtering would blend neighbouring black and white pixels into grey, and each
    // such pixel adds to the count.
    int wrong = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            wrong += image.pixelColor(x, y) != board.pixelColor(x, y);
    }
    QCOMPARE(wrong, 0);
}

// With no picture set, Label must render exactly like a plain QLabel of the same size, both empty
// and with text.
void TestLabel::withoutPictureOnlyTheLabelPaints()
{
    const double ratio = App::instance()->devicePixelRatio();
    Label label;
    label.resize(120, 60);
    QLabel plain;
    plain.resize(120, 60);
    QCOMPARE(rendered(label, ratio), rendered(plain, ratio));

    label.setText(QStringLiteral("Text"));
    plain.setText(QStringLiteral("Text"));
    QCOMPARE(rendered(label, ratio), rendered(plain, ratio));
}

void TestLabel::modeShowsAtNextPaint()
{
    // Counts every paintEvent, including the ones triggered directly by render().
    struct CountingLabel : Label
    {
        int paints = 0;
        void paintEvent(QPaintEvent* e) override
        {
            ++paints;
            Label::paintEvent(e);
        }
    };
    const double ratio = App::instance()->devicePixelRatio();
    CountingLabel label;
    label.resize(200, 100);
    label.setPixmap(quadrants(64));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QTRY_VERIFY(label.paints > 0);
    // The short wait lets any pending paints finish, so the count is stable before the mode
    // changes.
    QTest::qWait(20);
    const int paints = label.paints;
    label.setExpanding(true);
    QTest::qWait(20);
    // setExpanding() alone must not schedule a repaint, so the count is unchanged after the wait.
    QCOMPARE(label.paints, paints);
    // The next paint uses the new mode.
    QCOMPARE(colourAt(rendered(label, ratio), 5, 5), 'r');
    // Each rendered() call runs paintEvent once, so these two checks raise the count by 2.
    QCOMPARE(colourAt(rendered(label, ratio), 195, 95), 'g');
    // A new picture repaints by itself.
    label.setPixmap(quadrants(32));
    // The two renders above already add 2, so only a paint triggered by setPixmap() itself can
    // push the count past paints + 2.
    QTRY_VERIFY(label.paints > paints + 2);
}

void TestLabel::waitLabel()
{
    QMWidgets::WaitLabel wait(QStringLiteral("Checking"));
    QCOMPARE(int(wait.windowFlags()), 0x00040801);
    QCOMPARE(wait.text(), QStringLiteral("Checking"));
    // Opacity is a floating-point value, so it is compared within 0.005 of 0.5 rather than
    // exactly.
    QVERIFY(qAbs(wait.windowOpacity() - 0.5) < 0.005);
    QCOMPARE(wait.height(), 300);
    // Equal minimum and maximum sizes mean the wait label has a fixed size.
    QCOMPARE(wait.minimumSize(), wait.maximumSize());
    // The loading animation plays in a label 5 pixels larger than its frames.
    const QList<QLabel*> pictures = wait.findChildren<QLabel*>();
    QCOMPARE(pictures.size(), 1);
    QMovie* movie = pictures.first()->movie();
    QVERIFY(movie && movie->isValid());
    QCOMPARE(movie->state(), QMovie::Running);
    QVERIFY(!movie->currentPixmap().isNull());
    QCOMPARE(pictures.first()->size(), movie->currentPixmap().size() + QSize(5, 5));
    auto* layout = qobject_cast<QVBoxLayout*>(wait.layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(20, 20, 20, 20));
    QCOMPARE(layout->spacing(), 10);

    // Even when given a parent, the wait label stays a separate window and keeps its 300-pixel
    // height.
    QWidget owner;
    QMWidgets::WaitLabel child(QStringLiteral("x"), &owner);
    QVERIFY(child.isWindow());
    QCOMPARE(child.height(), 300);
}

// Every expected position agrees with half the parent size minus half the child size, each halved
// with truncation. For "odd own" that is 300/2 - 101/2 = 150 - 50 = 100 and 200/2 - 51/2 = 100 -
// 25 = 75. A child larger than its parent gets negative coordinates.
void TestLabel::centerFilter_data()
{
    QTest::addColumn<QSize>("parentSize");
    QTest::addColumn<QSize>("ownSize");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("odd parent") << QSize(301, 201) << QSize(100, 50) << QPoint(100, 75);
    QTest::newRow("odd own") << QSize(300, 200) << QSize(101, 51) << QPoint(100, 75);
    QTest::newRow("larger than parent") << QSize(100, 100) << QSize(200, 150) << QPoint(-50, -25);
}

void TestLabel::centerFilter()
{
    QFETCH(QSize, parentSize);
    QFETCH(QSize, ownSize);
    QFETCH(QPoint, expected);

    QWidget parent;
    parent.resize(parentSize);
    auto* child = new QWidget(&parent);
    child->resize(ownSize);
    // The child is moved away first, so the comparison shows that showing it overrides any earlier
    // position.
    child->move(3, 4);
    QMWidgets::CenterFilter filter;
    child->installEventFilter(&filter);
    parent.show();
    QCOMPARE(child->pos(), expected);

    // Each Show centres again, and the event still reaches the widget.
    child->hide();
    child->move(1, 1);
    // The parent grows by 40x20, so the centred position must shift by half of that, (20, 10).
    parent.resize(parentSize + QSize(40, 20));
    child->show();
    QCOMPARE(child->pos(), expected + QPoint(20, 10));
    QVERIFY(child->isVisible());
}

void TestLabel::mobileSimulator()
{
    QMWidgets::MobileSimulator frame;
    QCOMPARE(frame.objectName(), QStringLiteral("MobileSimulator"));
    QCOMPARE(frame.widget(), nullptr);
    auto* layout = qobject_cast<QHBoxLayout*>(frame.layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(5, 5, 5, 5));
    QCOMPARE(layout->spacing(), 3);
    // Setting a second widget does not remove the first: both stay in the layout with the frame as
    // their parent, so the count is 2.
    auto* first = new QWidget;
    auto* second = new QWidget;
    frame.setWidget(first);
    frame.setWidget(second);
    QCOMPARE(frame.widget(), second);
    QCOMPARE(layout->count(), 2);
    QCOMPARE(first->parentWidget(), &frame);
    frame.resize(300, 100);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QVERIFY(first->x() < second->x());
    // The first widget starts after the frame's border plus the layout's 5-pixel left margin.
    QCOMPARE(first->x(), 5 + frame.frameWidth());
}

ARPELIO_TEST_MAIN(TestLabel)
#include "tst_Label.moc"
