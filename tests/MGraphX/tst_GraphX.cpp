/*
 * Checks the MGraphX drawing primitives and ProgressLine. Lines, runs, rectangles, circles and
 * ellipses are drawn on the Canvas fixture and compared as collections of painted pixels. The
 * comparison is either against literal lists or against the same shape drawn another way:
 * reversed, unclipped, moved, or as an ellipse of equal radii. Flood fills run on an ImageProcess
 * built from a grid of colours and are compared, printed as text, against
 * MGraphXTest::referenceFill. A small Row surface placed anywhere in the int range, and shapes
 * drawn near INT_MIN and INT_MAX, check that coordinates near the limits neither overflow nor walk
 * the whole range.
 */
#include "TestMain.h"
#include "Fixtures.h"

#include "MGraphX/ImageProcess.h"
#include "MGraphX/ProgressLine.h"

#include <QRandomGenerator>

using MGraphX::ImageProcess;
using MGraphXTest::Canvas;
using MGraphXTest::Pixel;
using MGraphXTest::Pixels;

// Registers Pixels with the meta-type system so that QTest::addColumn<Pixels> and QFETCH can carry
// expected pixels in data rows.
Q_DECLARE_METATYPE(Pixels)

namespace {

// Lets data rows write their expected pixels as a brace list of {x, y} pairs.
Pixels pixelsOf(std::initializer_list<Pixel> list)
{
    return Pixels(list);
}

// The canvas is taken by value, so each call draws in colour 1 on its own copy and returns only
// the pixels of this one line.
Pixels line(int x1, int y1, int x2, int y2, Canvas canvas = Canvas())
{
    canvas.drawLine(x1, y1, x2, y2, 1);
    return canvas.painted();
}

// A 24-bit image drawn from rows of text (see parseRows), colour n stored as n.
ImageProcess imageOf(const QVector<QVector<int>>& grid)
{
    // Width comes from the first row and height from the row count, so the grid must not be empty;
    // pixels past the end of a row shorter than the first keep the initial colour 0.
    ImageProcess image(24, grid.first().size(), grid.size(), 0);
    for (int y = 0; y < grid.size(); ++y) {
        for (int x = 0; x < grid[y].size(); ++x)
            image.setPixel(x, y, grid[y][x]);
    }
    return image;
}

// Reads every pixel back into a grid of the same shape, for comparison with the reference fill.
QVector<QVector<int>> gridOf(ImageProcess& image)
{
    QVector<QVector<int>> grid(image.height(), QVector<int>(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            grid[y][x] = image.getPixel(x, y);
    }
    return grid;
}

// Prints 1 as '#', 0 as '.' and any other colour as a letter from 'a' for 2 upward (5 gives 'd'),
// so a failed QCOMPARE shows both pictures instead of two vectors of numbers.
QString gridText(const QVector<QVector<int>>& grid)
{
    QString text;
    for (const QVector<int>& row : grid) {
        for (int v : row)
            text += v == 1 ? QLatin1Char('#') : v == 0 ? QLatin1Char('.') : QChar('a' + v - 2);
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace

class TestGraphX : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void reversedLinesSetTheSamePixels();
    void linesClippedToTheSurface();
    void runsAndRectangles_data();
    void runsAndRectangles();
    void circles_data();
    void circles();
    void ellipses();
    void floodFillMatchesBreadthFirst_data();
    void floodFillMatchesBreadthFirst();
    void floodFillOnNoise();
    void floodFillEnds_data();
    void floodFillEnds();
    void floodFillLargeRegion();
    void shapesAtIntLimits_data();
    void shapesAtIntLimits();
    void floodFillAtIntLimits_data();
    void floodFillAtIntLimits();
    void progressLine();
};

void TestGraphX::lines_data()
{
    QTest::addColumn<QVector<int>>("ends");
    QTest::addColumn<Pixels>("expected");
    // Each row gives x1, y1, x2, y2 and the exact pixels; here y steps from 0 to 1 at x = 2.
    QTest::newRow("x-major, shallow") << QVector<int>{0, 0, 4, 1}
                                      << pixelsOf({{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}});
    // Drawn from (5, 2) back to (0, 0); the list fixes which columns take each step in y.
    QTest::newRow("backwards") << QVector<int>{5, 2, 0, 0}
                               << pixelsOf({{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}});
    QTest::newRow("point") << QVector<int>{3, 3, 3, 3} << pixelsOf({{3, 3}});
    QTest::newRow("diagonal") << QVector<int>{0, 0, 4, 4} << pixelsOf({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    QTest::newRow("y-major") << QVector<int>{0, 0, 1, 4} << pixelsOf({{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}});
    QTest::newRow("rising") << QVector<int>{0, 1, 4, 0} << pixelsOf({{0, 1}, {1, 1}, {2, 0}, {3, 0}, {4, 0}});
}

void TestGraphX::lines()
{
    QFETCH(QVector<int>, ends);
    QFETCH(Pixels, expected);
    QCOMPARE(line(ends[0], ends[1], ends[2], ends[3]), expected);
}

void TestGraphX::reversedLinesSetTheSamePixels()
{
    // A fixed seed makes the 2000 random lines the same on every run, so a failure can be
    // reproduced.
    QRandomGenerator random(21);
    for (int n = 0; n < 2000; ++n) {
        const int x1 = random.bounded(-40, 40), y1 = random.bounded(-40, 40);
        const int x2 = random.bounded(-40, 40), y2 = random.bounded(-40, 40);
        Canvas forward;
        forward.drawLine(x1, y1, x2, y2, 1);
        const Pixels pixels = forward.painted();
        // Swapping the ends must not move any pixel, so the walk cannot round differently in the
        // two directions.
        QCOMPARE(pixels, line(x2, y2, x1, y1));
        // Both ends, one pixel per step of the longer axis.
        QCOMPARE(pixels.size(), std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 1);
        QVERIFY(pixels.contains({x1, y1}) && pixels.contains({x2, y2}));
    }
}

void TestGraphX::linesClippedToTheSurface()
{
    // A bounded surface gets exactly the inside part of the whole walk.
    QRandomGenerator random(7);
    for (int n = 0; n < 500; ++n) {
        const int x1 = random.bounded(-300, 300), y1 = random.bounded(-300, 300);
        const int x2 = random.bounded(-300, 300), y2 = random.bounded(-300, 300);
        Pixels inside;
        const Pixels whole = line(x1, y1, x2, y2);
        for (const Pixel& p : whole) {
            // The same 40 by 30 rectangle as the bounded canvas below, so inside holds what
            // clipping should keep.
            if (p.first >= 0 && p.first < 40 && p.second >= 0 && p.second < 30)
                inside.insert(p);
        }
        Canvas bounded(40, 30);
        bounded.drawLine(x1, y1, x2, y2, 1);
        QCOMPARE(bounded.painted(), inside);
        // Counting set calls, not only painted pixels, shows the walk skips outside points instead
        // of handing them to the surface: with one pixel per step of the longer axis, at most 40
        // fit in 40 columns or 30 rows.
        QVERIFY(bounded.setCalls() <= 40);
    }

    // Ends far outside the integer range of a walk cost only the visible part
    // (a walk over the whole range would not end within the test's time limit).
    Canvas bounded(40, 30);
    bounded.drawLine(-2000000000, 3, 2000000000, 5, 1);
    bounded.drawLine(20, INT_MIN, 21, INT_MAX, 1);
    // The horizontal line crosses all 40 columns between rows 3 and 5 and the vertical one all 30
    // rows, so exactly 70 calls; any call for an outside pixel would add to the count.
    QCOMPARE(bounded.setCalls(), 40 + 30);
}

void TestGraphX::runsAndRectangles_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QVector<int>>("args");
    QTest::addColumn<Pixels>("expected");
    // hline takes x1, x2, y with x2 excluded, so 2 to 2 draws nothing and 2 to 5 draws x = 2, 3,
    // 4.
    QTest::newRow("hline empty") << "hline" << QVector<int>{2, 2, 1} << Pixels();
    QTest::newRow("hline") << "hline" << QVector<int>{2, 5, 1} << pixelsOf({{2, 1}, {3, 1}, {4, 1}});
    // vline takes y1, y2, x, likewise excluding y2; a reversed pair is not swapped and draws
    // nothing.
    QTest::newRow("vline") << "vline" << QVector<int>{1, 3, 7} << pixelsOf({{7, 1}, {7, 2}});
    QTest::newRow("vline reversed") << "vline" << QVector<int>{3, 1, 7} << Pixels();
    // rect takes x, y, width, height: a 3 by 3 outline is its 8 border pixels without the centre,
    // while fill covers width times height pixels and nothing for width 0.
    QTest::newRow("rect 3x3") << "rect" << QVector<int>{0, 0, 3, 3}
                              << pixelsOf({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
    QTest::newRow("rect 1x1") << "rect" << QVector<int>{4, 4, 1, 1} << pixelsOf({{4, 4}});
    QTest::newRow("fill 2x3") << "fill" << QVector<int>{1, 1, 2, 3}
                              << pixelsOf({{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}});
    QTest::newRow("fill empty") << "fill" << QVector<int>{1, 1, 0, 3} << Pixels();
}

void TestGraphX::runsAndRectangles()
{
    QFETCH(QString, shape);
    QFETCH(QVector<int>, args);
    QFETCH(Pixels, expected);
    Canvas canvas;
    // Dispatches on the shape name; any name other than the first three falls through to fillRect.
    if (shape == QLatin1String("hline"))
        canvas.drawHLine(args[0], args[1], args[2], 1);
    else if (shape == QLatin1String("vline"))
        canvas.drawVLine(args[0], args[1], args[2], 1);
    else if (shape == QLatin1String("rect"))
        canvas.drawRect(args[0], args[1], args[2], args[3], 1);
    else
        canvas.fillRect(args[0], args[1], args[2], args[3], 1);
    QCOMPARE(canvas.painted(), expected);
}

void TestGraphX::circles_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("outline");
    QTest::addColumn<int>("filled");
    // Each row is radius, outline pixel count and disc pixel count; radius 0 gives the centre as
    // outline and an empty disc.
    QTest::newRow("0") << 0 << 1 << 0;
    QTest::newRow("1") << 1 << 8 << 2;
    QTest::newRow("2") << 2 << 12 << 16;
    QTest::newRow("3") << 3 << 16 << 30;
    QTest::newRow("5") << 5 << 28 << 78;
}

void TestGraphX::circles()
{
    QFETCH(int, radius);
    QFETCH(int, outline);
    QFETCH(int, filled);
    Canvas drawn;
    drawn.drawCircle(10, 10, radius, 1);
    QCOMPARE(drawn.painted().size(), outline);
    Canvas disc;
    disc.fillCircle(10, 10, radius, 1);
    QCOMPARE(disc.painted().size(), filled);
    // The disc is one pixel narrower on the right: never right of the centre by r.
    for (const Pixel& p : disc.painted())
        QVERIFY(p.first < 10 + radius);
    // At radius 1 the outline is the 3 by 3 block around (10, 10) without its centre, and the disc
    // only the centre and its left neighbour.
    if (radius == 1) {
        Pixels ring;
        for (int y = 9; y <= 11; ++y)
            for (int x = 9; x <= 11; ++x)
                ring.insert({x, y});
        ring.remove({10, 10});
        QCOMPARE(drawn.painted(), ring);
        QCOMPARE(disc.painted(), pixelsOf({{9, 10}, {10, 10}}));
    }
    // An ellipse of equal radii walks the same outline.
    Canvas ellipse;
    ellipse.drawEllipse(10, 10, radius, radius, 1);
    QCOMPARE(ellipse.painted(), drawn.painted());
}

void TestGraphX::ellipses()
{
    // Wider than tall, taller than wide, and a flat 7 by 1 ellipse, each centred at (20, 20).
    for (const auto& radii : {std::make_pair(10, 4), std::make_pair(4, 10), std::make_pair(7, 1)}) {
        const int rx = radii.first, ry = radii.second;
        Canvas outline;
        outline.drawEllipse(20, 20, rx, ry, 1);
        const Pixels pixels = outline.painted();
        // Every outline pixel lies inside the bounding box of the radii.
        for (const Pixel& p : pixels)
            QVERIFY(std::abs(p.first - 20) <= rx && std::abs(p.second - 20) <= ry);
        // The longer axis reaches its ends; the shorter one may fall short by the truncated ratio.
        if (rx > ry)
            QVERIFY(pixels.contains({20 + rx, 20}) && pixels.contains({20 - rx, 20}));
        else
            QVERIFY(pixels.contains({20, 20 + ry}) && pixels.contains({20, 20 - ry}));
        Canvas disc;
        disc.fillEllipse(20, 20, rx, ry, 1);
        // The disc contains its centre and, like the outline, stays within the radii.
        QVERIFY(disc.painted().contains({20, 20}));
        for (const Pixel& p : disc.painted())
            QVERIFY(std::abs(p.first - 20) <= rx && std::abs(p.second - 20) <= ry);
    }

    // Both radii 0: the centre as for a circle, an empty disc; no division by zero.
    Canvas point;
    point.drawEllipse(3, 4, 0, 0, 1);
    QCOMPARE(point.painted(), pixelsOf({{3, 4}}));
    Canvas empty;
    empty.fillEllipse(3, 4, 0, 0, 1);
    QCOMPARE(empty.painted(), Pixels());
    // Radii beyond 16 bits do not overflow the ratio.
    Canvas wide(50, 50);
    // These two calls carry no check of their own; the test only requires that they return.
    wide.drawEllipse(25, 25, 100000, 40000, 1);
    wide.fillEllipse(25, 25, 40000, 100000, 1);
}

void TestGraphX::floodFillMatchesBreadthFirst_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("colour");

    // The open cells form one region: a corridor round a block of walls, and a room below the
    // block that opens onto the bottom corridor. The three seeds reach it from different sides and
    // must fill the same cells.
    const QStringList u{
        "##########",
        "#........#",
        "#.######.#",
        "#.#....#.#",
        "#.#....#.#",
        "#.#....#.#",
        "#........#",
        "##########"};
    QTest::newRow("U from the left arm") << u << QPoint(1, 1) << 5;
    QTest::newRow("U from the bottom") << u << QPoint(5, 6) << 5;
    QTest::newRow("U inside") << u << QPoint(4, 4) << 5;
    // The seed sits at the centre of a single winding corridor, so the fill must follow it outward
    // through turns that go up and down in turn, out to the opening on the right of the last row.
    QTest::newRow("spiral") << QStringList{
        "############",
        "#..........#",
        "#.########.#",
        "#.#......#.#",
        "#.#.####.#.#",
        "#.#.#..#.#.#",
        "#.#.#.##.#.#",
        "#.#.#....#.#",
        "#.#.######.#",
        "#.#........#",
        "#.##########",
        "#..........."}
        << QPoint(6, 5) << 7;
    // A one-pixel-wide corridor entered from the gap in the top edge at (5, 0), ending in openings
    // on the right edge.
    QTest::newRow("one-pixel corridor") << QStringList{
        "#####.#####",
        "#...#.#...#",
        "#.#.#.#.#.#",
        "#.#...#.#.#",
        "#.#####.#.#",
        "#.......#..",
        "##########."}
        << QPoint(5, 0) << 3;
    // The whole outside of a box touches all four edges; outside pixels read 0 like the region.
    QTest::newRow("edge region") << QStringList{
        "........",
        ".######.",
        ".#....#.",
        ".######.",
        "........"}
        << QPoint(0, 0) << 4;
    // The seed's span in row 0 is the single pixel between two walls; the region only widens two
    // rows below.
    QTest::newRow("one-pixel start span") << QStringList{
        "#.#.",
        "#.#.",
        "....",
        ".#.#"}
        << QPoint(1, 0) << 6;
    // Fill colour 0 equals the seed's colour; the result must still match the reference.
    QTest::newRow("fill colour is the seed") << u << QPoint(1, 1) << 0;
    // A seed on a wall fills the connected walls, not the open cells.
    QTest::newRow("start on a wall") << u << QPoint(0, 0) << 9;
}

void TestGraphX::floodFillMatchesBreadthFirst()
{
    QFETCH(QStringList, rows);
    QFETCH(QPoint, start);
    QFETCH(int, colour);
    const QVector<QVector<int>> grid = MGraphXTest::parseRows(rows);
    ImageProcess image = imageOf(grid);
    image.floodFill(start.x(), start.y(), colour);
    QCOMPARE(gridText(gridOf(image)), gridText(MGraphXTest::referenceFill(grid, start.x(), start.y(), colour)));
}

void TestGraphX::floodFillOnNoise()
{
    QRandomGenerator random(42);
    for (int n = 0; n < 200; ++n) {
        // Sizes from 1 by 1 up to 39 by 29, about 40 percent walls, and a start that may fall on a
        // wall or an open cell; seed 42 keeps the runs repeatable.
        const int w = random.bounded(1, 40), h = random.bounded(1, 30);
        QVector<QVector<int>> grid(h, QVector<int>(w));
        for (auto& row : grid)
            for (int& v : row)
                v = random.bounded(100) < 40 ? 1 : 0;
        const int x = random.bounded(w), y = random.bounded(h);
        ImageProcess image = imageOf(grid);
        image.floodFill(x, y, 2);
        QCOMPARE(gridText(gridOf(image)), gridText(MGraphXTest::referenceFill(grid, x, y, 2)));
    }
}

void TestGraphX::floodFillEnds_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("expected");
    // Colours the surface stores as the seed colour would never finish.
    QTest::newRow("8-bit, beyond the depth") << 8 << 0x100 << 0;
    QTest::newRow("1-bit, 2 reads as 1") << 1 << 2 << 1;
    QTest::newRow("24-bit, beyond the depth") << 24 << 0x1000000 << 0;
    QTest::newRow("8-bit") << 8 << 7 << 7;
    QTest::newRow("1-bit") << 1 << 0 << 0;
}

void TestGraphX::floodFillEnds()
{
    QFETCH(int, bits);
    QFETCH(int, colour);
    QFETCH(int, expected);
    // A blank image: seed 0 except for 1-bit, which starts at 1.
    ImageProcess image(static_cast<signed char>(bits), 12, 9, bits == 1 ? 1 : 0);
    image.floodFill(5, 4, colour);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x)
            QCOMPARE(image.getPixel(x, y), expected);
    // Outside the image nothing happens.
    image.floodFill(-1, 4, colour);
    // x = 12 is one past the last column.
    image.floodFill(12, 0, colour);
}

void TestGraphX::floodFillLargeRegion()
{
    // A region with one span per row and a comb of one-pixel spans: depth that
    // a call per span would take from the stack.
    ImageProcess image(8, 600, 2000, 0);
    // Walls on every odd column for rows 0 to 1998 (row 1999 is excluded, as in the vline data),
    // so the 300 even columns connect only through the bottom row.
    for (int x = 1; x < 600; x += 2)
        image.drawVLine(0, 1999, x, 1);
    // From (0, 0) the fill must go down column 0, along row 1999 and up each even column, 1999
    // pixels deep each.
    image.floodFill(0, 0, 2);
    for (int x = 0; x < 600; x += 2)
        QCOMPARE(image.getPixel(x, 1000), 2);
    QCOMPARE(image.getPixel(1, 1000), 1);
    // Row 1999 below the wall at x = 1 is open and filled, while (1, 1000) stays a wall.
    QCOMPARE(image.getPixel(1, 1999), 2);
}

namespace {

// A row of pixels at any place of the int range, colour 0 at first.
class Row : public MGraphX::GraphX
{
public:
    // Covers x from left to left + width − 1, on y = 0 only.
    Row(int left, int width)
        : m_left(left)
        , m_values(width, 0)
    {
    }
    void setPixel(int x, int y, int colour) override
    {
        if (inside(x, y))
            m_values[int(int64_t(x) - m_left)] = colour;
    }
    int getPixel(int x, int y) override
    {
        // Reads outside the row return 0, the same as an unfilled pixel, so colours alone cannot
        // keep a fill within the row and it has to respect bounds().
        return inside(x, y) ? m_values.at(int(int64_t(x) - m_left)) : 0;
    }
    QRect bounds() const override
    {
        // The right edge is computed in 64 bits and names the last pixel: INT_MAX for a row of 4
        // starting at INT_MAX − 3.
        return QRect(QPoint(m_left, 0), QPoint(int(int64_t(m_left) + m_values.size() - 1), 0));
    }
    QVector<int> values() const { return m_values; }

private:
    // QRect::contains itself overflows at INT_MIN.
    bool inside(int x, int y) const { return y == 0 && x >= m_left && int64_t(x) - m_left < m_values.size(); }

    int m_left;
    QVector<int> m_values;
};

} // namespace

namespace {

// The order matters: the data loop runs from Circle to Rectangle and names[] is indexed by shape.
enum Shape { Circle, Disc, EllipseOutline, EllipseDisc, Rectangle };

void drawShape(MGraphX::GraphX& surface, int shape, int x, int y)
{
    switch (shape) {
    case Circle:
        return surface.drawCircle(x, y, 4, 1);
    case Disc:
        return surface.fillCircle(x, y, 4, 1);
    case EllipseOutline:
        return surface.drawEllipse(x, y, 6, 3, 1);
    case EllipseDisc:
        return surface.fillEllipse(x, y, 3, 6, 1);
    default:
        // The rectangle has a negative height of −4, drawn the same way at both places compared.
        return surface.drawRect(x, y, 5, -4, 1);
    }
}

} // namespace

// A shape near the ends of the int range is the ordinary shape moved there,
// without the pixels that fall beyond the range.
void TestGraphX::shapesAtIntLimits_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QPoint>("place");
    // Each corner puts part of every shape beyond INT_MAX or INT_MIN in x or y.
    const QPoint corners[] = {QPoint(INT_MAX - 1, INT_MIN + 2), QPoint(INT_MIN + 1, INT_MAX), QPoint(INT_MAX, INT_MAX)};
    const char* names[] = {"circle", "disc", "ellipse", "elliptic disc", "rectangle"};
    for (int shape = Circle; shape <= Rectangle; ++shape) {
        for (const QPoint& corner : corners)
            QTest::addRow("%s at %d, %d", names[shape], corner.x(), corner.y()) << shape << corner;
    }
}

void TestGraphX::shapesAtIntLimits()
{
    QFETCH(int, shape);
    QFETCH(QPoint, place);
    Canvas ordinary;
    drawShape(ordinary, shape, 0, 0);
    Pixels expected;
    for (const Pixel& p : ordinary.painted()) {
        // Shifted in 64 bits, so pixels beyond the int range are dropped instead of wrapping
        // round.
        const int64_t x = int64_t(p.first) + place.x();
        const int64_t y = int64_t(p.second) + place.y();
        if (x >= INT_MIN && x <= INT_MAX && y >= INT_MIN && y <= INT_MAX)
            expected.insert({int(x), int(y)});
    }
    // A shape wholly beyond the range would compare empty with empty and prove nothing.
    QVERIFY(!expected.isEmpty());
    Canvas far;
    drawShape(far, shape, place.x(), place.y());
    QCOMPARE(far.painted(), expected);
}

void TestGraphX::floodFillAtIntLimits_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("start");
    // Rows of 4 that end at INT_MAX or begin at INT_MIN, plus one across 0; each fill must turn
    // all 4 to 5.
    QTest::newRow("row ending at INT_MAX, from its end") << INT_MAX - 3 << INT_MAX;
    QTest::newRow("row ending at INT_MAX, from inside") << INT_MAX - 3 << INT_MAX - 2;
    QTest::newRow("row starting at INT_MIN, from its start") << INT_MIN << INT_MIN;
    QTest::newRow("ordinary row") << -2 << 0;
}

void TestGraphX::floodFillAtIntLimits()
{
    QFETCH(int, left);
    QFETCH(int, start);
    Row row(left, 4);
    row.floodFill(start, 0, 5);
    QCOMPARE(row.values(), QVector<int>(4, 5));
    // A picture's fill from beyond its ends changes nothing.
    ImageProcess image(8, 4, 2, 1);
    for (int x : {INT_MAX, INT_MIN})
        image.floodFill(x, 0, 2);
    QCOMPARE(image.getPixel(0, 0), 1);
    QCOMPARE(image.getPixel(3, 1), 1);
}

void TestGraphX::progressLine()
{
    MGraphX::ProgressLine progress(1, 2, 3, 4, 5);
    // The checks require a start at 0, no lowering by setValue or addValue, and a stop at 100,
    // even when addValue(INT_MAX) would overflow an int sum.
    QCOMPARE(progress.value(), 0);
    progress.setValue(30);
    progress.setValue(20);
    QCOMPARE(progress.value(), 30);
    progress.setValue(-5);
    QCOMPARE(progress.value(), 30);
    progress.addValue(-10);
    QCOMPARE(progress.value(), 30);
    progress.addValue(95);
    QCOMPARE(progress.value(), 100);
    MGraphX::ProgressLine capped(0, 0, 0, 0, 0);
    capped.setValue(150);
    QCOMPARE(capped.value(), 100);
    capped.addValue(INT_MAX);
    QCOMPARE(capped.value(), 100);
}

// The generated moc file is included after the class because TestGraphX declares Q_OBJECT in this
// source file.
ARPELIO_TEST_MAIN(TestGraphX)
#include "tst_GraphX.moc"
