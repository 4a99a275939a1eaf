/*
 * Renders the chord views into images and checks pixels at worked-out positions: marks and fret
 * numbers in the string diagram, lines and numbers in tablature, piano pictures, photo fitting and
 * backgrounds. It also covers drag start and drag content, the photo file names and piano key
 * strings, the frame that holds the three views, and the line file that appendLineOnce writes.
 * Each view is sized and filled through the same calls, setInstrument, setChord and resize, then
 * painted offscreen with renderView. Tests that override the desktop size rely on cleanup to clear
 * it again.
 */
#include "TestMain.h"
#include "ScreenSize.h"

#include "REDerur/ChordBaseView.h"
#include "REDerur/ChordPhotoView.h"
#include "REDerur/ChordStandardView.h"
#include "REDerur/ChordTabView.h"
#include "REDerur/ChordView.h"

#include <QDir>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

using namespace REDerur;

using Points = QList<QPoint>;
using Fingering = QVector<int>;

// Lets QTest data columns and QFETCH carry a QVector<int> of per-string or per-key values.
Q_DECLARE_METATYPE(Fingering)

namespace {

// The photo view's background colour. It is compared exactly against rendered pixels in
// photoFitted and photoBackgroundOnly.
const QColor grey(71, 71, 71);

// Fills with magenta before rendering, so any pixel the view leaves unpainted stays magenta.
// Magenta has a qGray of (255*11 + 0*16 + 255*5) / 32 = 127, so it is neither ink nor white, and
// such a pixel fails both kinds of check.
QImage renderView(QWidget* view)
{
    QImage image(view->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    view->render(&image);
    return image;
}

// Ink is any pixel darker than gray level 110. That covers black strokes and the background grey
// (71), but not magenta (127) or white.
bool isInk(QRgb pixel)
{
    return qGray(pixel) < 110;
}

// Dark pixels inside rect, skipping the rows listed.
int inkIn(const QImage& image, const QRect& rect, const QList<int>& skipRows = {})
{
    // Bounds are inclusive because QRect::bottom() and right() are the last covered row and
    // column. image.valid skips coordinates outside the image, so a rect may reach past the edges,
    // as the 200-high rects below the last tablature line do.
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        if (skipRows.contains(y))
            continue;
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.valid(x, y) && isInk(image.pixel(x, y)))
                ++count;
        }
    }
    return count;
}

// Rows a horizontal line of pen width 4 at each y covers.
QList<int> lineRows(const QList<int>& ys)
{
    // Each y yields five rows, y-2 to y+2. For example, 42 gives rows 40 to 44, so inkIn can skip
    // the tablature lines themselves.
    QList<int> rows;
    for (int y : ys) {
        for (int dy = -2; dy <= 2; ++dy)
            rows << y + dy;
    }
    return rows;
}

// Matches a colour channel by channel, with a default slack of 12 per channel for scaled or
// smoothed pixels.
bool near(QRgb pixel, const QColor& colour, int tolerance = 12)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
        && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

QString describe(const QImage& image, const QPoint& p)
{
    // Builds a failure message naming the point and its colour as a hex name, such as "(15, 145)
    // is #ffffff".
    return QStringLiteral("(%1, %2) is %3").arg(p.x()).arg(p.y()).arg(QColor(image.pixel(p)).name());
}

Fingering pianoChord(const QList<int>& pressedKeys)
{
    // Gives 24 piano keys counted from the lowest. -1 means the key is not pressed and 0 means
    // pressed. Each listed key must lie in 0..23.
    Fingering keys(24, -1);
    for (int key : pressedKeys)
        keys[key] = 0;
    return keys;
}

template <typename View>
void prepare(View& view, const QString& id, const Fingering& fingering, const QString& name, const QSize& size)
{
    // Every view under test gets chord index 0 here, the given values and name, and then its size.
    // Tests that need another index call setChord themselves.
    view.setInstrument(id);
    view.setChord(0, fingering, name);
    view.resize(size);
}

// Catches the drag object a view creates as its child.
class DragCatcher : public QObject
{
public:
    explicit DragCatcher(QWidget* view)
    {
        // The filter sees only events sent to this one view, and the catcher must outlive any drag
        // start it is meant to record.
        view->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Casting waits until drags() is called, because a child is not yet fully built when
        // ChildAdded is sent.
        if (event->type() == QEvent::ChildAdded)
            children << static_cast<QChildEvent*>(event)->child();
        // Returning false lets every event go on to the view unchanged.
        return false;
    }
    QList<QDrag*> drags() const
    {
        QList<QDrag*> found;
        for (const QPointer<QObject>& child : children) {
            // QPointer becomes null once a child is deleted, and qobject_cast of null yields null,
            // so deleted children are skipped.
            if (QDrag* drag = qobject_cast<QDrag*>(child.data()))
                found << drag;
        }
        return found;
    }
    QList<QPointer<QObject>> children;
};

void sendMouse(QWidget* view, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The global position is mapped from the view, and sendEvent delivers the event at once
    // without the window system. Because of that, the drag tests work on views that are never
    // shown.
    QMouseEvent event(type, pos, view->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

} // namespace

class TestChordViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void diagramMarks_data();
    void diagramMarks();
    void diagramFretNumbers_data();
    void diagramFretNumbers();
    void nameCentredAtTop_data();
    void nameCentredAtTop();

    void tablature_data();
    void tablature();

    void pianoPictures_data();
    void pianoPictures();

    void pianoKeyString_data();
    void pianoKeyString();

    void photoFileName_data();
    void photoFileName();
    void photoFitted_data();
    void photoFitted();
    void photoBackgroundOnly_data();
    void photoBackgroundOnly();

    void dragThreshold_data();
    void dragThreshold();
    void dragIgnoresOtherButtons();
    void dragCarriesWhatTheViewShows_data();
    void dragCarriesWhatTheViewShows();

    void frame_data();
    void frame();
    void frameRepaintsViews();

    void appendLineOnce();

    void gallery();
};

void TestChordViews::initTestCase()
{
    // Registers the compiled test resources. The prefix makes picture paths resolve under
    // ":/chordviewtest/", as photoFileName checks.
    Q_INIT_RESOURCE(chordviewtest);
    QMWidgets::App::instance()->setResourcePrefix(QStringLiteral("chordviewtest/"));
}

void TestChordViews::cleanup()
{
    // Runs after every test function. An empty QSize clears the desktop override that
    // photoBackgroundOnly and frame set, so later tests see the real desktop again.
    QMWidgets::App::instance()->setDesktopSizeOverride(QSize());
}

void TestChordViews::diagramMarks_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<Fingering>("fingering");
    QTest::addColumn<Points>("ink");
    QTest::addColumn<Points>("paper");

    // 300 x 200, six values: strings at y = 37 ... 172 (first value lowest),
    // frets at x = 30, 70, ..., 270, marks 20 x 20, nut 10 wide at x = 30.
    const Fingering six = { 1, 0, -1, 2, 3, 7 };
    const Points sixInk = {
        { 50, 165 },  // fret-1 dot on the bottom string, square from (40, 162)
        { 5, 145 },   // open circle's left edge, square from (5, 135)
        { 15, 118 },  // cross centre on the third string
        { 90, 84 },   // fret-2 dot
        { 130, 57 },  // fret-3 dot
        { 290, 30 },  // fret-7 dot half a spacing past the last fret line
        { 34, 100 },  // nut
        { 150, 64 },  // string line
        { 110, 100 }, // fret line
    };
    const Points sixPaper = {
        { 15, 145 },  // open circle is not filled
        { 15, 110 },  // the cross is two diagonals only
        { 50, 138 },  // no dot for the open string
        { 40, 100 },  // between nut and first fret line
        { 276, 100 }, // past the last fret line
    };
    // The empty id and "Piano" rows expect the same pixels as the guitar. So an unknown id, and
    // "piano" written with another case, both get the plain string diagram rather than the piano
    // picture.
    QTest::newRow("guitar") << "guitar" << six << sixInk << sixPaper;
    QTest::newRow("empty id") << "" << six << sixInk << sixPaper;
    QTest::newRow("Piano in other case") << "Piano" << six << sixInk << sixPaper;

    // Banjo: strings at y = 41, 72, 103, 134, 165; the grid and nut stop at 134.
    QTest::newRow("banjo") << "banjo" << Fingering{ 0, 2, 2, 2, 2 }
                           << Points{ { 5, 165 }, { 150, 165 }, { 34, 100 }, { 70, 120 }, { 90, 127 } }
                           << Points{ { 70, 150 }, { 34, 150 }, { 15, 165 } };
    // Here five values on a non-banjo id keep the grid and nut down to the fifth string. Points
    // that are paper in the banjo row are ink here, so the shortened grid depends on the id and
    // not on the count of values.
    QTest::newRow("five strings, not banjo") << "mandolin" << Fingering{ 0, 2, 2, 2, 2 }
                                             << Points{ { 70, 150 }, { 34, 150 } } << Points{ { 15, 165 } };

    // Bass in high positions: strings at y = 48, 86, 124, 162, frets every 30, no nut.
    QTest::newRow("bass2") << "bass2" << Fingering{ -1, 5, 7, 12 }
                           << Points{ { 15, 162 }, { 45, 117 }, { 255, 41 }, { 30, 100 }, { 60, 100 } }
                           << Points{ { 34, 100 }, { 15, 155 }, { 45, 79 } };

    // For each of the six string heights, the cross centre at x = 15 must be ink. Points 7 pixels
    // above the string, at the marker column and at the fret-1 dot's x, must stay white, so no
    // circle or dot appears.
    Points crosses, noDots;
    for (int y : { 37, 64, 91, 118, 145, 172 }) {
        crosses << QPoint(15, y);
        noDots << QPoint(50, y - 7) << QPoint(15, y - 7);
    }
    QTest::newRow("all silent") << "guitar" << Fingering(6, -1) << crosses << noDots;
}

void TestChordViews::diagramMarks()
{
    QFETCH(QString, id);
    QFETCH(Fingering, fingering);
    QFETCH(Points, ink);
    QFETCH(Points, paper);
    ChordStandardView view;
    // The empty name keeps the top of the diagram free of text, so the expected points see only
    // the grid and the marks.
    prepare(view, id, fingering, QString(), QSize(300, 200));
    const QImage image = renderView(&view);
    for (const QPoint& p : ink)
        QVERIFY2(isInk(image.pixel(p)), qPrintable(describe(image, p)));
    for (const QPoint& p : paper)
        QVERIFY2(image.pixel(p) == qRgb(255, 255, 255), qPrintable(describe(image, p)));
}

void TestChordViews::diagramFretNumbers_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("strings");
    QTest::addColumn<int>("baseline");
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<QStringList>("numbers");
    // Number starts step by 40 along with the fret lines, one number per fret from 1. The baseline
    // of 199 sits at the bottom of the 200-high view.
    QTest::newRow("guitar") << "guitar" << 6 << 199 << QList<int>{ 47, 87, 127, 167, 207, 247 }
                            << QStringList{ "1", "2", "3", "4", "5", "6" };
    // On the banjo the numbers stand on the short string's line.
    QTest::newRow("banjo") << "banjo" << 5 << 165 << QList<int>{ 47, 87, 127, 167, 207, 247 }
                           << QStringList{ "1", "2", "3", "4", "5", "6" };
    // On bass2 the numbers step by 30, like its frets, and run from 5 to 12. The last two numbers
    // have two digits.
    QTest::newRow("bass2") << "bass2" << 4 << 200 << QList<int>{ 42, 72, 102, 132, 162, 192, 222, 252 }
                           << QStringList{ "5", "6", "7", "8", "9", "10", "11", "12" };
}

void TestChordViews::diagramFretNumbers()
{
    QFETCH(QString, id);
    QFETCH(int, strings);
    QFETCH(int, baseline);
    QFETCH(QList<int>, starts);
    QFETCH(QStringList, numbers);
    ChordStandardView view;
    // All strings are open, so only the grid, the open circles and the fret numbers are drawn.
    prepare(view, id, Fingering(strings, 0), QString(), QSize(300, 200));
    const QImage image = renderView(&view);
    for (int i = 0; i < starts.size(); ++i) {
        // Each number's window is 13 wide and covers baseline-18 to baseline-4. For the guitar's
        // first number that is x 47..59 and y 181..195.
        const int x = starts[i];
        const QString at = QStringLiteral("number %1 at %2").arg(numbers[i]).arg(x);
        // Ink right of the start, none in the few pixels before it.
        QVERIFY2(inkIn(image, QRect(x, baseline - 18, 13, 15)) > 0, qPrintable(at));
        // A two-digit number before it may reach into the gap.
        if (i == 0 || numbers[i - 1].size() == 1)
            QVERIFY2(inkIn(image, QRect(x - 8, baseline - 18, 8, 15)) == 0, qPrintable(at));
    }
    // Two-digit numbers reach further right than one digit does.
    const int wide = numbers.last().size() > 1 ? 1 : 0;
    // For the guitar's "6" at 247, the window 264..271 must be empty. For bass2's "12" at 252, the
    // window 269..276 must hold ink.
    QCOMPARE(inkIn(image, QRect(starts.last() + 17, baseline - 18, 8, 15)) > 0, bool(wide));
}

void TestChordViews::nameCentredAtTop_data()
{
    QTest::addColumn<bool>("tablature");
    QTest::addColumn<QString>("name");
    QTest::newRow("diagram") << false << "F #m7";
    QTest::newRow("tablature") << true << "F #m7";
    QTest::newRow("diagram, long name") << false << "D bsus4";
}

void TestChordViews::nameCentredAtTop()
{
    QFETCH(bool, tablature);
    QFETCH(QString, name);
    // Both branches are cast to the base class because the conditional operator needs one common
    // type.
    QScopedPointer<ChordBaseView> view(tablature ? static_cast<ChordBaseView*>(new ChordTabView)
                                                 : static_cast<ChordBaseView*>(new ChordStandardView));
    view->setInstrument(QStringLiteral("guitar"));
    // Index 5 with all strings silent draws no dots, so the name's extent can be read from the top
    // rows.
    view->setChord(5, Fingering(6, -1), name);
    view->resize(300, 200);
    const QImage image = renderView(view.data());
    int left = 300, right = -1;
    // Rows 0 to 23 are scanned, and the leftmost and rightmost ink give the name's span.
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 300; ++x) {
            if (isInk(image.pixel(x, y))) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    // The name must span more than 40 pixels, and its midpoint must lie within 3 pixels of 150,
    // half of the 300-pixel width.
    QVERIFY(right > left + 40);
    QVERIFY2(qAbs((left + right) / 2 - 150) <= 3, qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
    // The top 4 rows stay empty, which keeps a margin above the name.
    QCOMPARE(inkIn(image, QRect(0, 0, 300, 4)), 0);
}

void TestChordViews::tablature_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<Fingering>("fingering");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QList<int>>("twoDigitLines");

    // 300 x 200: numbers start at x = 150 with their baseline 13 below the line.
    QTest::newRow("guitar") << "guitar" << Fingering{ 1, 0, -1, 2, 3, 7 }
                            << QList<int>{ 42, 69, 96, 123, 150, 177 } << QList<int>{};
    QTest::newRow("Piano in other case") << "Piano" << Fingering{ 1, 0, -1, 2, 3, 7 }
                                         << QList<int>{ 42, 69, 96, 123, 150, 177 } << QList<int>{};
    QTest::newRow("banjo") << "banjo" << Fingering{ 0, 2, -1, 2, 2 } << QList<int>{ 46, 77, 108, 139, 170 }
                           << QList<int>{};
    // Values 10 and 12 give two-digit numbers. The top line carries the last value, so 12 sits on
    // 53 and 10 sits on 91, the only two-digit lines.
    QTest::newRow("bass2") << "bass2" << Fingering{ 5, 7, 10, 12 } << QList<int>{ 53, 91, 129, 167 }
                           << QList<int>{ 53, 91 };
    QTest::newRow("balalaika") << "balalaika" << Fingering{ 5, 0, 4 } << QList<int>{ 62, 109, 156 } << QList<int>{};
}

void TestChordViews::tablature()
{
    QFETCH(QString, id);
    QFETCH(Fingering, fingering);
    QFETCH(QList<int>, lines);
    QFETCH(QList<int>, twoDigitLines);
    ChordTabView view;
    prepare(view, id, fingering, QString(), QSize(300, 200));
    const QImage image = renderView(&view);
    const int n = fingering.size();
    // These rows are skipped in the letter and margin counts below, so the lines themselves never
    // count as stray ink.
    const QList<int> skip = lineRows(lines);

    for (int k = 0; k < n; ++k) {
        const int y = lines[k];
        const QString at = QStringLiteral("line at %1").arg(y);
        // Each line must reach at least from x = 100 to x = 259 and must stop before x = 265.
        QVERIFY2(isInk(image.pixel(100, y)) && isInk(image.pixel(259, y)), qPrintable(at));
        QVERIFY2(!isInk(image.pixel(265, y)), qPrintable(at));
        // The top line carries the last value; nothing for a string not played.
        const int value = fingering[n - 1 - k];
        // The first digit sits in x 150..164, from 4 to 11 rows below the line. For the guitar's
        // top line at 42, that is rows 46..53, holding the 7.
        const QRect digits(150, y + 4, 15, 8);
        QVERIFY2((inkIn(image, digits) > 0) == (value >= 0), qPrintable(at));
        // Nothing may appear just left of x = 150, so numbers start at 150 and are not centred.
        QVERIFY2(inkIn(image, QRect(130, y + 4, 19, 8)) == 0, qPrintable(at));
        QVERIFY2((inkIn(image, QRect(168, y + 4, 16, 8)) > 0) == twoDigitLines.contains(y), qPrintable(at));
    }

    // Double bar from the first line to the last.
    const int middle = (lines[0] + lines[1]) / 2;
    // The two bars sit at x = 41 and 45 with white at 49 between the first two lines. Five pixels
    // above the first line and below the last, x = 41 is white, so the bars span exactly the
    // lines.
    QVERIFY(isInk(image.pixel(41, middle)) && isInk(image.pixel(45, middle)));
    QVERIFY(!isInk(image.pixel(49, middle)));
    QVERIFY(!isInk(image.pixel(41, lines.first() - 5)));
    QVERIFY(!isInk(image.pixel(41, lines.last() + 5)));

    // T, A and B right-aligned against x = 259, between the first and last line.
    const QRect letters(220, lines.first() + 3, 40, lines.last() - lines.first() - 6);
    QVERIFY(inkIn(image, letters, skip) > 0);
    QCOMPARE(inkIn(image, QRect(263, 0, 37, 200), skip), 0);
    // Below the last line only the bottom number's lower half.
    QCOMPARE(inkIn(image, QRect(0, lines.last() + 3, 150, 200), skip), 0);
    // The band x 150..189 is left out of both rects because the bottom number's glyphs may dip
    // below its line there.
    QCOMPARE(inkIn(image, QRect(190, lines.last() + 3, 110, 200), skip), 0);
}

void TestChordViews::pianoPictures_data()
{
    QTest::addColumn<bool>("tablature");
    QTest::addColumn<Fingering>("fingering");
    QTest::addColumn<QColor>("centre");
    // Keys 0, 4 and 19 are C, E and an upper G. The rows expect a blue picture in the diagram and
    // a green one in tablature.
    const Fingering ceg = pianoChord({ 0, 4, 19 });
    QTest::newRow("diagram a_") << false << ceg << QColor(40, 40, 200);
    QTest::newRow("tablature b_") << true << ceg << QColor(40, 160, 40);
    // Keys 2, 6 and 9 have no picture, so both views stay white where the picture would be.
    QTest::newRow("diagram, no picture") << false << pianoChord({ 2, 6, 9 }) << QColor(Qt::white);
    QTest::newRow("tablature, no picture") << true << pianoChord({ 2, 6, 9 }) << QColor(Qt::white);
}

void TestChordViews::pianoPictures()
{
    QFETCH(bool, tablature);
    QFETCH(Fingering, fingering);
    QFETCH(QColor, centre);
    QScopedPointer<ChordBaseView> view(tablature ? static_cast<ChordBaseView*>(new ChordTabView)
                                                 : static_cast<ChordBaseView*>(new ChordStandardView));
    view->setInstrument(QStringLiteral("piano"));
    // Index 44 and the name "C" are set for all four rows. Only the fingering and the kind of view
    // differ.
    view->setChord(44, fingering, QStringLiteral("C"));
    view->resize(300, 200);
    const QImage image = renderView(view.data());
    // A 100 x 50 picture fits as 300 x 150 from y = 25.
    QVERIFY2(near(image.pixel(150, 100), centre), qPrintable(describe(image, { 150, 100 })));
    QVERIFY2(near(image.pixel(5, 30), centre), qPrintable(describe(image, { 5, 30 })));
    // The picture ends at y = 175, so the strip below it at y = 185 is plain white.
    QCOMPARE(image.pixel(150, 185), qRgb(255, 255, 255));
    // The name stands at the top on its white banner.
    QVERIFY(inkIn(image, QRect(130, 0, 40, 40)) > 0);
    // Under the name's glyphs the banner lightens the picture; beside it the picture shows.
    const QColor banner((255 * 220 + centre.red() * 35) / 255, (255 * 220 + centre.green() * 35) / 255,
                        (255 * 220 + centre.blue() * 35) / 255);
    // The banner blends white at 220/255 over the picture. For the blue centre (40, 40, 200), red
    // is (255*220 + 40*35) / 255 = 225 and blue is 247, so the pixel must be near (225, 225, 247)
    // within 4.
    QVERIFY2(near(image.pixel(150, 38), banner, 4), qPrintable(describe(image, { 150, 38 })));
    QVERIFY2(near(image.pixel(100, 38), centre), qPrintable(describe(image, { 100, 38 })));
}

void TestChordViews::pianoKeyString_data()
{
    QTest::addColumn<Fingering>("fingering");
    QTest::addColumn<QString>("keys");
    // The string has one character per pitch class from C: '0' when any key of that class is
    // pressed, else 'X'. So C, E and G give '0' at places 0, 4 and 7.
    QTest::newRow("C E G low") << pianoChord({ 0, 4, 7 }) << "0XXX0XX0XXXX";
    // Keys 16 and 19 fold to classes 4 and 7, which gives the same string as the low chord.
    QTest::newRow("C E G spread") << pianoChord({ 0, 16, 19 }) << "0XXX0XX0XXXX";
    QTest::newRow("upper octave only") << pianoChord({ 23, 13 }) << "X0XXXXXXXXX0";
    QTest::newRow("same class twice") << pianoChord({ 9, 21 }) << "XXXXXXXXX0XX";
    QTest::newRow("nothing pressed") << Fingering(24, -1) << "XXXXXXXXXXXX";
    // Only the exact value 0 presses a key. In { 1, 2, -5, 0 } followed by twenty 3s, only key 3,
    // D sharp, counts.
    QTest::newRow("only exact 0 presses") << Fingering{ 1, 2, -5, 0 } + Fingering(20, 3) << "XXX0XXXXXXXX";
    QTest::newRow("empty") << Fingering() << "XXXXXXXXXXXX";
    // A short or empty fingering still yields all 12 characters, with absent keys shown as 'X'.
    QTest::newRow("short fingering") << Fingering{ 0, -1, 0 } << "0X0XXXXXXXXX";
    // Only the first 24 values are read, so twelve zeros after 24 unpressed keys change nothing.
    QTest::newRow("values past 24 ignored") << Fingering(24, -1) + Fingering(12, 0) << "XXXXXXXXXXXX";
}

void TestChordViews::pianoKeyString()
{
    QFETCH(Fingering, fingering);
    QFETCH(QString, keys);
    QCOMPARE(ChordBaseView::pianoKeyString(fingering), keys);
    ChordTabView view;
    // No instrument is set here, yet the view's key string must match the static one for the same
    // values.
    view.setChord(0, fingering, QString());
    QCOMPARE(view.pianoKeyString(), keys);
}

void TestChordViews::photoFileName_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<Fingering>("fingering");
    QTest::addColumn<QString>("name");
    // The name is the id, an underscore and each value in turn, with 'X' for a negative value,
    // then ".jpg".
    QTest::newRow("banjo A") << "banjo" << Fingering{ -1, 2, 2, 2, 2 } << "banjo_X2222.jpg";
    QTest::newRow("balalaika") << "balalaika" << Fingering{ 5, 0, 4 } << "balalaika_504.jpg";
    // Values are written with no separator, so -1, 10, 12, 5 becomes "X10125".
    QTest::newRow("two digits") << "bass2" << Fingering{ -1, 10, 12, 5 } << "bass2_X10125.jpg";
    QTest::newRow("piano") << "piano" << pianoChord({ 0, 4, 7 }) << "piano_0XXX0XX0XXXX.jpg";
    // Only the lower-case "piano" id uses the 12-character key string. "Piano" writes each value
    // like a string instrument.
    QTest::newRow("Piano writes values") << "Piano" << Fingering{ 0, -1 } << "Piano_0X.jpg";
}

void TestChordViews::photoFileName()
{
    QFETCH(QString, id);
    QFETCH(Fingering, fingering);
    QFETCH(QString, name);
    QCOMPARE(ChordPhotoView::photoFileName(id, fingering), name);
    // The path is ":/", then the resource prefix set in initTestCase, then
    // "_resources/imgs/Chords/" and the file name.
    QCOMPARE(ChordBaseView::chordPicturePath(name), QStringLiteral(":/chordviewtest/_resources/imgs/Chords/") + name);
}

void TestChordViews::photoFitted_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("photo");
    QTest::addColumn<Points>("background");
    // A square photo fills the shorter side and leaves equal strips (to a pixel).
    QTest::newRow("wide") << QSize(300, 200) << QRect(50, 0, 200, 200) << Points{ { 49, 100 }, { 250, 100 } };
    // With 301 pixels the odd pixel goes right: the left strip is x 0..49 and the right strip is x
    // 250..300.
    QTest::newRow("odd strips") << QSize(301, 200) << QRect(50, 0, 200, 200) << Points{ { 49, 0 }, { 250, 199 }, { 251, 199 } };
    QTest::newRow("tall") << QSize(200, 300) << QRect(0, 50, 200, 200) << Points{ { 100, 49 }, { 100, 250 } };
    QTest::newRow("square") << QSize(180, 180) << QRect(0, 0, 180, 180) << Points{};
}

void TestChordViews::photoFitted()
{
    QFETCH(QSize, size);
    QFETCH(QRect, photo);
    QFETCH(Points, background);
    // Also run with a scale factor of 2: the photo is then scaled in device pixels.
    const double ratio = QMWidgets::App::instance()->devicePixelRatio();
    // When a scale factor is given in the environment, the app's ratio must equal it, so the run
    // really is scaled.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    // The scale is taken as a whole number of device pixels per logical pixel.
    const int r = int(ratio);
    // A normal desktop: the strips are the plain grey, whatever picture
    // bundles the test happens to link.
    ArpelioTest::ScreenSize screen(false);
    ChordPhotoView view;
    prepare(view, QStringLiteral("banjo"), Fingering{ -1, 2, 2, 2, 2 }, QStringLiteral("A"), size);
    // The image holds size * r device pixels. Setting its ratio makes render paint at that scale.
    QImage image(size * r, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    view.render(&image);

    const QColor red(200, 40, 40);
    const QPoint first = photo.topLeft() * r;
    // The last device pixel of the logical bottom-right pixel is r - 1 further along. With r = 2
    // in the wide row, first is (100, 0) and last is (499, 399).
    const QPoint last = photo.bottomRight() * r + QPoint(r - 1, r - 1);
    for (const QPoint& p : { first, last, (first + last) / 2 })
        QVERIFY2(near(image.pixel(p), red), qPrintable(describe(image, p)));
    for (const QPoint& p : background) {
        // Each background point is sampled at the middle of its r-by-r device block.
        const QPoint device = p * r + QPoint(r / 2, r / 2);
        QVERIFY2(image.pixel(device) == grey.rgb(), qPrintable(describe(image, device)));
    }
    // No name is drawn over the photo.
    const QPoint nameSpot(photo.center().x() * r, (photo.top() + 15) * r);
    // The name "A" was set, yet the spot 15 pixels below the photo's top centre must still show
    // the photo's red.
    QVERIFY2(near(image.pixel(nameSpot), red), qPrintable(describe(image, nameSpot)));
}

void TestChordViews::photoBackgroundOnly_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<Fingering>("fingering");
    QTest::addColumn<QSize>("desktop");
    // Each row has either no photo for its values or a view without one. The whole view must then
    // equal the bare background.
    QTest::newRow("banjo without photo") << "banjo" << Fingering{ 0, 0, 0, 0, 1 } << QSize(1280, 800);
    QTest::newRow("guitar") << "guitar" << Fingering{ -1, 3, 2, 0, 1, 0 } << QSize(1280, 800);
    QTest::newRow("piano") << "piano" << pianoChord({ 0, 4, 7 }) << QSize(1280, 800);
    QTest::newRow("empty fingering") << "banjo" << Fingering() << QSize(1280, 800);
    QTest::newRow("small screen") << "guitar" << Fingering{ 0, 2, 2, 1, 0, 0 } << QSize(480, 479);
}

void TestChordViews::photoBackgroundOnly()
{
    QFETCH(QString, id);
    QFETCH(Fingering, fingering);
    QFETCH(QSize, desktop);
    QMWidgets::App::instance()->setDesktopSizeOverride(desktop);
    ChordPhotoView view;
    prepare(view, id, fingering, QStringLiteral("A"), QSize(120, 90));
    const QImage image = renderView(&view);

    QImage expected(view.size(), QImage::Format_RGB32);
    const QPixmap tile(QStringLiteral(":/panelbackground.png"));
    // On a small screen, when the tile loads, the expected image is the tile repeated over the
    // whole rect. Otherwise it is the plain grey, and the name is not drawn in either case.
    if (QMWidgets::App::instance()->isSmallScreen() && !tile.isNull())
        QPainter(&expected).fillRect(expected.rect(), QBrush(tile));
    else
        expected.fill(grey);
    // The whole-image compare means no name, photo or magenta pixel may remain anywhere.
    QCOMPARE(image, expected);
}

void TestChordViews::dragThreshold_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("drags");
    // d comes from the platform's drag distance, so the rows follow it on any system.
    const int d = QApplication::startDragDistance();
    QTest::newRow("exactly the distance") << QPoint(d, 0) << false;
    QTest::newRow("one more") << QPoint(d + 1, 0) << true;
    // The split offsets have a Manhattan length of d / 2 + (d - d / 2) = d. For d = 10, (-5, 5)
    // does not drag, while (-5, -6), length 11, does. So a drag needs a Manhattan distance greater
    // than d.
    QTest::newRow("split, exactly") << QPoint(-(d / 2), d - d / 2) << false;
    QTest::newRow("split, one more") << QPoint(-(d / 2), -(d - d / 2 + 1)) << true;
}

void TestChordViews::dragThreshold()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, drags);
    ChordStandardView view;
    prepare(view, QStringLiteral("guitar"), Fingering(6, 0), QStringLiteral("E"), QSize(200, 150));
    // The catcher is installed after prepare, so only children added by the mouse events are seen.
    DragCatcher catcher(&view);
    const QPoint start(100, 70);
    // The press carries the left button, and the move reports it as still held. Only then may the
    // move start a drag.
    sendMouse(&view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&view, QEvent::MouseMove, start + offset, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(catcher.drags().size(), drags ? 1 : 0);
}

void TestChordViews::dragIgnoresOtherButtons()
{
    ChordTabView view;
    prepare(view, QStringLiteral("guitar"), Fingering(6, 0), QStringLiteral("E"), QSize(200, 150));
    DragCatcher catcher(&view);
    const int far = QApplication::startDragDistance() * 4;
    sendMouse(&view, QEvent::MouseButtonPress, { 100, 70 }, Qt::LeftButton, Qt::LeftButton);
    // A right press elsewhere keeps the left press's start.
    sendMouse(&view, QEvent::MouseButtonPress, { 10, 10 }, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    // This move is one pixel from the left press at (100, 70) but about 90 from the right press.
    // Seeing no drag shows the start point was kept.
    sendMouse(&view, QEvent::MouseMove, { 101, 70 }, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    QCOMPARE(catcher.drags().size(), 0);
    // Moves with only the right or middle button held never drag.
    sendMouse(&view, QEvent::MouseMove, { 100 + far, 70 }, Qt::NoButton, Qt::RightButton);
    sendMouse(&view, QEvent::MouseMove, { 100 + far, 70 }, Qt::NoButton, Qt::MiddleButton);
    QCOMPARE(catcher.drags().size(), 0);
    // With the left button held again, the move 4 * d from the kept start at (100, 70) begins
    // exactly one drag.
    sendMouse(&view, QEvent::MouseMove, { 100 + far, 70 }, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(catcher.drags().size(), 1);
}

void TestChordViews::dragCarriesWhatTheViewShows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("id");
    QTest::addColumn<Fingering>("fingering");
    QTest::addColumn<QSize>("size");
    QTest::newRow("diagram") << 0 << "guitar" << Fingering{ -1, 3, 2, 0, 1, 0 } << QSize(260, 170);
    QTest::newRow("tablature") << 1 << "banjo" << Fingering{ -1, 2, 2, 2, 2 } << QSize(240, 150);
    QTest::newRow("photo with background") << 2 << "banjo" << Fingering{ -1, 2, 2, 2, 2 } << QSize(250, 140);
    QTest::newRow("piano picture") << 0 << "piano" << pianoChord({ 0, 4, 7 }) << QSize(210, 120);
}

void TestChordViews::dragCarriesWhatTheViewShows()
{
    QFETCH(int, kind);
    QFETCH(QString, id);
    QFETCH(Fingering, fingering);
    QFETCH(QSize, size);
    QScopedPointer<ChordBaseView> view;
    // Kind 0 is the diagram, 1 the tablature and anything else the photo view. The piano row uses
    // kind 0, so it drags the piano picture.
    if (kind == 0)
        view.reset(new ChordStandardView);
    else if (kind == 1)
        view.reset(new ChordTabView);
    else
        view.reset(new ChordPhotoView);
    view->setInstrument(id);
    view->setChord(3, fingering, QStringLiteral("A"));
    view->resize(size);

    DragCatcher catcher(view.data());
    // startDrag is called directly, with no mouse events, and must create exactly one QDrag as the
    // view's child.
    view->startDrag();
    QCOMPARE(catcher.drags().size(), 1);
    QDrag* drag = catcher.drags().first();
    // Only the copy action is offered.
    QCOMPARE(drag->supportedActions(), Qt::DropActions(Qt::CopyAction));
    QCOMPARE(drag->pixmap().size(), size);

    const QImage dropped = qvariant_cast<QImage>(drag->mimeData()->imageData());
    QCOMPARE(dropped.size(), size);
    const QImage shown = renderView(view.data());
    // The dropped image, turned into the rendered format, must match the view pixel for pixel,
    // background included.
    QCOMPARE(dropped.convertToFormat(QImage::Format_RGB32), shown);
    // Not a blank picture: the drawing is in it.
    QVERIFY(dropped.convertToFormat(QImage::Format_RGB32) != QImage(size, QImage::Format_RGB32));
}

void TestChordViews::frame_data()
{
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<int>("optionsWidth");
    // The maximum width of the options frame depends on the desktop: 64 on a 1280-wide desktop and
    // 56 on a 479-wide one.
    QTest::newRow("large screen") << QSize(1280, 800) << 64;
    QTest::newRow("small screen") << QSize(479, 800) << 56;
}

void TestChordViews::frame()
{
    QFETCH(QSize, desktop);
    QFETCH(int, optionsWidth);
    QMWidgets::App::instance()->setDesktopSizeOverride(desktop);
    ChordView view;
    // The object names checked here are part of what the frame exposes, and the frame must be at
    // least 150 x 150.
    QCOMPARE(view.objectName(), QStringLiteral("ChordView"));
    QCOMPARE(view.minimumSize(), QSize(150, 150));
    QFrame* options = view.findChild<QFrame*>(QStringLiteral("ViewOptionsFrame"));
    QVERIFY(options);
    QCOMPARE(options->maximumWidth(), optionsWidth);
    QCOMPARE(view.playButton()->objectName(), QStringLiteral("PlayButton"));
    QVERIFY(view.playButton()->text().isEmpty());
    // The play button and the instrument label both sit inside the options frame.
    QCOMPARE(view.playButton()->parentWidget(), options);
    QCOMPARE(view.instrumentLabel()->parentWidget(), options);
    QCOMPARE(view.diagramView()->toolTip(), QStringLiteral("Drag&Drop this picture to any editor"));

    view.setInstrument(QStringLiteral("balalaika"));
    // The label's object name ends in the instrument id, and its size is fixed at 40 x 105.
    QCOMPARE(view.instrumentLabel()->objectName(), QStringLiteral("InstrumentLabel_balalaika"));
    QCOMPARE(view.instrumentLabel()->minimumSize(), QSize(40, 105));
    QCOMPARE(view.instrumentLabel()->maximumSize(), QSize(40, 105));
    // setInstrument and setChord on the frame must reach all three views.
    const QList<ChordBaseView*> views = { view.diagramView(), view.tabView(), view.photoView() };
    for (ChordBaseView* v : views)
        QCOMPARE(v->instrument(), QStringLiteral("balalaika"));

    view.setChord(38, Fingering{ 5, 0, 4 }, QStringLiteral("B bm7"));
    for (ChordBaseView* v : views) {
        QCOMPARE(v->chordIndex(), 38);
        QCOMPARE(v->fingering(), Fingering({ 5, 0, 4 }));
        QCOMPARE(v->chordName(), QStringLiteral("B bm7"));
    }

    QSignalSpy play(&view, SIGNAL(play()));
    view.show();
    // The window must be exposed before the click, so the button receives real mouse input and
    // emits play once.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTest::mouseClick(view.playButton(), Qt::LeftButton);
    QCOMPARE(play.count(), 1);
}

void TestChordViews::frameRepaintsViews()
{
    ChordView view;
    view.setInstrument(QStringLiteral("guitar"));
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    struct PaintCounter : QObject
    {
        int paints = 0;
        // Counts paint events on the view it filters and passes every event on.
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    };
    PaintCounter counters[3];
    const QList<ChordBaseView*> views = { view.diagramView(), view.tabView(), view.photoView() };
    for (int i = 0; i < 3; ++i)
        views[i]->installEventFilter(&counters[i]);
    // The same chord again still repaints.
    for (int round = 0; round < 2; ++round) {
        for (PaintCounter& counter : counters)
            counter.paints = 0;
        // Both rounds set the identical chord. The second round still has to repaint all three
        // views.
        view.setChord(0, Fingering{ -1, 0, 2, 2, 2, 0 }, QStringLiteral("A"));
        for (PaintCounter& counter : counters)
            QTRY_VERIFY(counter.paints > 0);
    }
}

void TestChordViews::appendLineOnce()
{
    const QString path = QMWidgets::App::instance()->dataDir(true) + QStringLiteral("lines.txt");
    // Removing the file first makes the expected contents start from empty.
    QFile::remove(path);
    REDerur::appendLineOnce(QStringLiteral("lines.txt"), QStringLiteral("first"));
    REDerur::appendLineOnce(QStringLiteral("lines.txt"), QStringLiteral("second"));
    // A line already in the file is not appended again, so "first" appears once.
    REDerur::appendLineOnce(QStringLiteral("lines.txt"), QStringLiteral("first"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("first\nsecond\n"));
    file.close();

    // Text after a zero byte is not read, so its line is added again.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The length 5 is given explicitly, because a byte array built from a plain C string would end
    // at the zero byte.
    file.write(QByteArray("a\n\0b\n", 5));
    file.close();
    // "a" comes before the zero byte and is found, so it is not added. "b" comes after it and is
    // appended, giving 7 bytes.
    REDerur::appendLineOnce(QStringLiteral("lines.txt"), QStringLiteral("a"));
    REDerur::appendLineOnce(QStringLiteral("lines.txt"), QStringLiteral("b"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("a\n\0b\nb\n", 7));
}

void TestChordViews::gallery()
{
    // Renders the views as the pages show them, for a look at the drawing.
    const QString dir = QStringLiteral(ARPELIO_SCREENSHOT_DIR);
    QVERIFY(QDir().mkpath(dir));
    struct Shot
    {
        const char* file;
        const char* id;
        Fingering fingering;
        const char* name;
        QSize size;
    };
    const Shot shots[] = {
        { "guitar_C", "guitar", { -1, 3, 2, 0, 1, 0 }, "C", { 300, 200 } },
        { "guitar_worked", "guitar", { 1, 0, -1, 2, 3, 7 }, "F #m7", { 300, 200 } },
        { "banjo_A", "banjo", { -1, 2, 2, 2, 2 }, "A", { 260, 170 } },
        { "banjo_G", "banjo", { 0, 0, 0, 0, 0 }, "G", { 260, 170 } },
        { "bass2_A", "bass2", { 5, 7, 7, 6 }, "A", { 300, 200 } },
        { "balalaika_Am", "balalaika", { 5, 0, 4 }, "Am", { 260, 170 } },
        { "piano_C", "piano", pianoChord({ 0, 4, 7 }), "C", { 260, 170 } },
        { "piano_D", "piano", pianoChord({ 2, 6, 9 }), "D", { 260, 170 } },
        { "small", "ukulele", { 0, 0, 0, 3 }, "C", { 140, 80 } },
    };
    for (const Shot& shot : shots) {
        ChordStandardView diagram;
        ChordTabView tab;
        ChordPhotoView photo;
        prepare(diagram, QLatin1String(shot.id), shot.fingering, QLatin1String(shot.name), shot.size);
        prepare(tab, QLatin1String(shot.id), shot.fingering, QLatin1String(shot.name), shot.size);
        prepare(photo, QLatin1String(shot.id), shot.fingering, QLatin1String(shot.name), shot.size);
        // Each sheet puts diagram, tablature and photo side by side with 10-pixel dark cyan gaps.
        // A 300-wide shot gives 300 * 3 + 20 = 920 pixels.
        QImage sheet(shot.size.width() * 3 + 20, shot.size.height(), QImage::Format_RGB32);
        sheet.fill(Qt::darkCyan);
        QPainter painter(&sheet);
        painter.drawImage(0, 0, renderView(&diagram));
        painter.drawImage(shot.size.width() + 10, 0, renderView(&tab));
        painter.drawImage(shot.size.width() * 2 + 20, 0, renderView(&photo));
        painter.end();
        QVERIFY(sheet.save(dir + QStringLiteral("/chordviews_%1.png").arg(QLatin1String(shot.file))));
    }

    ChordView frame;
    frame.setInstrument(QStringLiteral("banjo"));
    frame.setChord(0, Fingering{ -1, 2, 2, 2, 2 }, QStringLiteral("A"));
    frame.resize(620, 300);
    frame.show();
    // The frame is shown and exposed before grab, so its layout and children have their real
    // sizes.
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QVERIFY(frame.grab().save(dir + QStringLiteral("/chordviews_frame.png")));
}

ARPELIO_TEST_MAIN(TestChordViews)
#include "tst_ChordViews.moc"
