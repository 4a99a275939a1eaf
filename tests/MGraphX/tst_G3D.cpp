/*
 * Qt Test cases for G3D, a model of points and edges that is rotated, moved, scaled, projected to
 * integer pixels and drawn on a GraphX surface. Drawings are checked against a Canvas on which the
 * expected lines and circles are drawn directly, comparing only which positions are set. Focal
 * length and viewer distance are static and shared by every model, so cleanup resets them after
 * each test.
 */
#include "TestMain.h"
#include "Fixtures.h"

#include "MGraphX/G3D.h"
#include "MGraphX/ImageProcess.h"


using MGraphX::G3D;
using MGraphX::ImageProcess;
using MGraphXTest::Canvas;
using MGraphXTest::Pixels;

namespace {

// A cube of side 20 around the origin; corner i has x, y and z set by its bits 0, 1 and 2.
const float kCube[] = {-10, -10, -10, 10, -10, -10, -10, 10, -10, 10, 10, -10,
                       -10, -10, 10, 10, -10, 10, -10, 10, 10, 10, 10, 10};
// Twelve corner pairs, one per cube edge: the first four differ in bit 0, the next four in bit 1,
// the last four in bit 2.
const int kCubeEdges[] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 2, 1, 3, 4, 6, 5, 7, 0, 4, 1, 5, 2, 6, 3, 7};

Pixels painted(ImageProcess& image)
{
    Pixels pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.getPixel(x, y))
                pixels.insert({x, y});
    return pixels;
}

} // namespace

class TestG3D : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void cubeProjectsToExactPixels();
    void defaultProjection();
    void rotations_data();
    void rotations();
    void movesAndScale();
    void projectionIsShared();
    void eraseRestoresTheBackground();
    void emptyModels();
    void badPointsAndEdges();
    void instanceCount();
};

// Qt Test calls cleanup after each test; setProjection writes these shared statics, so the
// defaults are restored here.
void TestG3D::cleanup()
{
    G3D::focalLength = 20000;
    G3D::viewerDistance = 19950;
}

void TestG3D::cubeProjectsToExactPixels()
{
    G3D cube(8, kCube, 12, kCubeEdges, 0xFFFFFF, 0, 50, 50, 0);
    // Focal length 100 and viewer distance 100: a point at depth z scales by 100 / (100 + z).
    cube.setProjection(100, 100);
    ImageProcess image(24, 100, 100, 0);
    cube.drawEdges(image);

    // The front face (z = -10) is magnified by 100 / 90, the back (z = 10) shrunk by 100 / 110:
    // 50 -+ 11.1 truncates to 38 and 61, 50 -+ 9.09 to 40 and 59.
    const int front[2] = {38, 61};
    const int back[2] = {40, 59};
    // Bit 2 picks the side, bits 0 and 1 the x and y; e.g. corner 5 is back, high x, low y: (59,
    // 40).
    auto corner = [&](int i) {
        const int* side = i & 4 ? back : front;
        return QPoint(side[i & 1], side[(i >> 1) & 1]);
    };
    Canvas expected(100, 100);
    for (int e = 0; e < 12; ++e) {
        const QPoint a = corner(kCubeEdges[2 * e]);
        const QPoint b = corner(kCubeEdges[2 * e + 1]);
        // Expected lines run between the truncated corners with the canvas's own line routine, so
        // the model must truncate the same way.
        expected.drawLine(a.x(), a.y(), b.x(), b.y(), 1);
    }
    QCOMPARE(painted(image), expected.painted());

    // Points: a ring of radius 1 around every corner.
    ImageProcess points(24, 100, 100, 0);
    cube.drawPoints(points);
    Canvas rings(100, 100);
    for (int i = 0; i < 8; ++i)
        rings.drawCircle(corner(i).x(), corner(i).y(), 1, 1);
    QCOMPARE(painted(points), rings.painted());
}

void TestG3D::defaultProjection()
{
    // At z = 50 the scale is 1; at z = 0 it is 20000 / 19950.
    const float coords[] = {10, -20, 50, 1000, 0, 0};
    // Point 0 at z 50 scales by 20000 / 20000 = 1: x is 10 plus the 5.5 offset, 15.5, truncated to
    // 15; y is -20.
    G3D model(2, coords, 0, nullptr, 1, 0, 5.5f, 0, 0);
    int x, y;
    QVERIFY(model.project(0, x, y));
    QCOMPARE(x, 15);
    QCOMPARE(y, -20);
    QVERIFY(model.project(1, x, y));
    QCOMPARE(x, 1008); // 1002.506 + 5.5
}

void TestG3D::rotations_data()
{
    QTest::addColumn<QString>("axis");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<QVector<float>>("point");
    QTest::addColumn<QVector<float>>("expected");
    QTest::newRow("z 90") << "z" << 90 << QVector<float>{1, 0, 0} << QVector<float>{0, 1, 0};
    QTest::newRow("z 0") << "z" << 0 << QVector<float>{3, 4, 5} << QVector<float>{3, 4, 5};
    // Angles past 360 and below 0 must act as their remainder: 450 as 90, -90 as 270.
    QTest::newRow("z 450 is z 90") << "z" << 450 << QVector<float>{1, 0, 0} << QVector<float>{0, 1, 0};
    QTest::newRow("z -90 is z 270") << "z" << -90 << QVector<float>{1, 0, 0} << QVector<float>{0, -1, 0};
    QTest::newRow("z 720") << "z" << 720 << QVector<float>{3, 4, 5} << QVector<float>{3, 4, 5};
    QTest::newRow("x 90") << "x" << 90 << QVector<float>{0, 1, 0} << QVector<float>{0, 0, -1};
    QTest::newRow("y 90") << "y" << 90 << QVector<float>{1, 0, 0} << QVector<float>{0, 0, 1};
    QTest::newRow("y 180") << "y" << 180 << QVector<float>{1, 2, 3} << QVector<float>{-1, 2, -3};
}

void TestG3D::rotations()
{
    QFETCH(QString, axis);
    QFETCH(int, degrees);
    QFETCH(QVector<float>, point);
    QFETCH(QVector<float>, expected);
    G3D model(1, point.constData(), 0, nullptr, 1, 0, 0, 0, 0);
    if (axis == QLatin1String("x"))
        model.rotateX(degrees);
    else if (axis == QLatin1String("y"))
        model.rotateY(degrees);
    else
        model.rotateZ(degrees);
    // Within 1e-4, as sine and cosine of multiples of 90 degrees are not exact in float.
    for (int j = 0; j < 3; ++j)
        QVERIFY2(std::abs(model.coordinate(0, j) - expected[j]) < 1e-4f,
            qPrintable(QStringLiteral("%1: %2").arg(j).arg(model.coordinate(0, j))));
}

void TestG3D::movesAndScale()
{
    G3D cube(8, kCube, 12, kCubeEdges, 1, 0, 50, 40, 0);
    int x0, y0, x1, y1;
    QVERIFY(cube.project(7, x0, y0));
    cube.moveX(10);
    cube.moveY(-3);
    cube.moveZ(500);
    QVERIFY(cube.project(7, x1, y1));
    // Moves along x and y shift corner 7, at (10, 10, 10), by exactly 10 and -3 pixels, even after
    // a move of 500 along z.
    QCOMPARE(x1, x0 + 10);
    QCOMPARE(y1, y0 - 3);

    cube.scale(2);
    QCOMPARE(cube.coordinate(7, 2), 20.0f);
    QVERIFY(cube.project(7, x1, y1));
    // After scale(2) corner 7 is at 20 on each axis and must land more than 5 pixels past its
    // earlier spot plus the moves; corner 0, at -20, must land more than 15 pixels before 60 and
    // 37, the starting 50 and 40 plus the moves.
    QVERIFY(x1 > x0 + 10 + 5 && y1 > y0 - 3 + 5);
    QVERIFY(cube.project(0, x1, y1));
    QVERIFY(x1 < 60 - 15 && y1 < 37 - 15);
}

void TestG3D::projectionIsShared()
{
    const float coords[] = {10, 10, 0};
    G3D a(1, coords, 0, nullptr, 1, 0, 0, 0, 0);
    G3D b(1, coords, 0, nullptr, 1, 0, 0, 0, 0);
    // Set through a, read through b: focal length 3 at distance 1 scales a point at z 0 by 3, so x
    // 10 becomes 30.
    a.setProjection(3, 1);
    int x, y;
    QVERIFY(b.project(0, x, y));
    QCOMPARE(x, 30);
}

void TestG3D::eraseRestoresTheBackground()
{
    G3D cube(8, kCube, 12, kCubeEdges, 0xFF0000, 0x000010, 30, 30, 0);
    cube.rotateX(30);
    cube.rotateY(45);
    ImageProcess image(24, 60, 60, 0x000010);
    cube.drawEdges(image);
    cube.drawPoints(image);
    QVERIFY(painted(image).size() > 60 * 60 / 20);
    cube.eraseEdges(image);
    cube.erasePoints(image);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            QCOMPARE(image.getPixel(x, y), 0x000010);
}

void TestG3D::emptyModels()
{
    // An unbounded canvas counts every setPixel call, so 0 means nothing was drawn.
    Canvas canvas;
    G3D none(0, kCube, 0, kCubeEdges, 1, 0, 0, 0, 0);
    none.drawEdges(canvas);
    none.drawPoints(canvas);
    G3D noEdges(8, kCube, 0, nullptr, 1, 0, 0, 0, 0);
    noEdges.drawEdges(canvas);
    QCOMPARE(canvas.setCalls(), 0);
    // Null point or edge data gives counts of 0 whatever count is passed, as do negative counts.
    G3D nullData(3, nullptr, 2, nullptr, 1, 0, 0, 0, 0);
    QCOMPARE(nullData.pointCount(), 0);
    QCOMPARE(nullData.edgeCount(), 0);
    G3D negative(-4, kCube, -2, kCubeEdges, 1, 0, 0, 0, 0);
    QCOMPARE(negative.pointCount(), 0);
}

void TestG3D::badPointsAndEdges()
{
    // Edges to points that do not exist are left out at construction.
    const int pairs[] = {0, 1, 1, 5, -1, 0, 2, 0, 1, 1};
    // Point 2, at z -19950, makes 19950 + z zero; point 3 leaves about 0.01, so 5000 × 20000 /
    // 0.01 nears 1e10; point 4, at -30000, makes it negative.
    const float coords[] = {0, 0, 0, 10, 10, 0, 5, 5, -19950, 5000, 5, -19949.99f, 20, 20, -30000};
    G3D model(5, coords, 5, pairs, 0xFFFFFF, 0, 20, 20, 0);
    // (1,5) and (-1,0) name missing points; (0,1), (2,0) and the self-pair (1,1) remain.
    QCOMPARE(model.edgeCount(), 3);
    int x, y;
    QVERIFY(model.project(0, x, y));
    QVERIFY(!model.project(2, x, y)); // at the viewer's plane
    QVERIFY(!model.project(3, x, y)); // beyond the integer range
    QVERIFY(!model.project(4, x, y)); // behind the viewer

    // Edges and points without a projection are skipped; drawing ends at once.
    const int toBad[] = {0, 2, 0, 3, 0, 4, 2, 3};
    G3D bad(5, coords, 4, toBad, 0xFFFFFF, 0, 20, 20, 0);
    ImageProcess image(24, 50, 50, 0);
    bad.drawEdges(image);
    bad.drawPoints(image);
    Canvas rings(50, 50);
    // Every edge touches point 2, 3 or 4, so only rings at points 0 and 1 remain: (0,0,0) at the
    // offset (20, 20), and (10,10,0) scaled by 20000 / 19950 to about 10.03, giving 30.
    rings.drawCircle(20, 20, 1, 1);
    rings.drawCircle(30, 30, 1, 1);
    QCOMPARE(painted(image), rings.painted());

    // A point very close to the viewer's plane lands far outside; only the visible part is
    // walked (the whole line would not end within the test's time limit).
    const float near[] = {0, 0, 0, 100, 0, -19949.99f};
    const int edge[] = {0, 1};
    G3D closeToViewer(2, near, 1, edge, 0xFFFFFF, 0, 20, 20, 0);
    Canvas canvas(50, 50);
    closeToViewer.drawEdges(canvas);
    // The far end lies near x 2e8 on row 20, so the line must still reach the canvas's last
    // column, 49.
    QVERIFY(canvas.painted().contains({49, 20}));
}

void TestG3D::instanceCount()
{
    // s_nCount is static and shared, so counts are taken relative to its value on entry.
    const int before = G3D::s_nCount;
    G3D* a = new G3D(8, kCube, 12, kCubeEdges, 1, 0, 0, 0, 0);
    G3D b(8, kCube, 12, kCubeEdges, 1, 0, 0, 0, 0);
    QCOMPARE(b.instanceCount(), before + 2);
    delete a;
    QCOMPARE(b.instanceCount(), before + 1);
}

ARPELIO_TEST_MAIN(TestG3D)
#include "tst_G3D.moc"
