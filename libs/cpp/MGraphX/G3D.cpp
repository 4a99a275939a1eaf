/*
 * A wireframe model keeps its points as an N×3 float matrix (x, y, z per row) and its edges as an
 * M×2 int matrix of point indices; both are filtered when the model is built, so every stored edge
 * names an existing point. The rotations each rebuild one of three reusable 3×3 matrices and
 * multiply the points by it in place, and scale rewrites the points too. The moves only change the
 * stored offsets. Drawing goes through project, which applies the class-wide perspective and the
 * offsets and skips any point it cannot place. A class-wide counter follows construction and
 * destruction.
 */
#include "G3D.h"

#include "GraphX.h"
#include "MTools/Math.h"

#include <climits>
#include <cmath>

namespace MGraphX {

// Shared by every instance and changed only through setProjection; for example, a point at x =
// 100, z = 0 lands at 20000 * 100 / 19950 ≈ 100.25 plus the x offset.
int G3D::focalLength = 20000;
int G3D::viewerDistance = 19950;
int G3D::s_nCount = 0;

namespace {

// Counts the pairs whose two indices both lie in [0, pointCount); null pairs give 0. The
// constructor's fill loop applies the same test, so the rows it writes match this count exactly.
int validEdgeCount(int pointCount, int edgeCount, const int* pairs)
{
    int valid = 0;
    for (int i = 0; pairs && i < edgeCount; ++i) {
        if (pairs[2 * i] >= 0 && pairs[2 * i] < pointCount && pairs[2 * i + 1] >= 0 && pairs[2 * i + 1] < pointCount)
            ++valid;
    }
    return valid;
}

// A null array or a count of zero or less gives 0, so a negative count never sizes a matrix.
int nonNegative(int count, const void* data)
{
    return data && count > 0 ? count : 0;
}

} // namespace

// m_edges is sized from m_points.getN(), which works only because m_points is declared, and so
// built, before m_edges.
G3D::G3D(const int& pointCount, const float* coords, const int& edgeCount, const int* pairs, const int& color,
         const int& backColor, const float& x, const float& y, const float& z)
    : m_points(nonNegative(pointCount, coords), 3, 0.0f)
    , m_edges(validEdgeCount(m_points.getN(), nonNegative(edgeCount, pairs), pairs), 2, 0)
    , m_rotX(3, 3, 0.0f)
    , m_rotY(3, 3, 0.0f)
    , m_rotZ(3, 3, 0.0f)
    , m_nColor(color)
    , m_nBackColor(backColor)
    , m_fX(x)
    , m_fY(y)
    , m_fZ(z)
{
    // Point i's x, y and z are read from coords[3i], coords[3i + 1] and coords[3i + 2], so coords
    // must hold 3 * pointCount floats.
    const int points = m_points.getN();
    for (int i = 0; i < points; ++i) {
        for (int j = 0; j < 3; ++j)
            m_points(i, j) = coords[3 * i + j];
    }
    int row = 0;
    // For example, with 3 points and pairs {0,1, 5,2, 2,0}, the middle pair is skipped and the
    // rows become (0,1) and (2,0), filling the two rows validEdgeCount allowed.
    for (int i = 0; pairs && i < nonNegative(edgeCount, pairs); ++i) {
        const int a = pairs[2 * i];
        const int b = pairs[2 * i + 1];
        if (a < 0 || a >= points || b < 0 || b >= points)
            continue;
        m_edges(row, 0) = a;
        m_edges(row, 1) = b;
        ++row;
    }
    ++s_nCount;
    // The rotation matrices start as identity; each rotate method then overwrites only the four
    // entries of its own plane, and the rest stay identity.
    setDiagonal(m_rotX, 1);
    setDiagonal(m_rotY, 1);
    setDiagonal(m_rotZ, 1);
}

G3D::~G3D()
{
    --s_nCount;
}

bool G3D::project(int i, int& x, int& y) const
{
    auto& points = const_cast<MMatrix<float>&>(m_points);
    const float depth = float(viewerDistance) + points(i, 2);
    // Written as !(depth > 0) so that zero, negative and NaN depths are all rejected; a point at z
    // = -19950 gives depth 0 and no projection.
    if (!(depth > 0.0f))
        return false;
    const float px = float(focalLength) * points(i, 0) / depth + m_fX;
    const float py = float(focalLength) * points(i, 1) / depth + m_fY;
    // Converting a float beyond the int range is undefined.
    const float limit = 2147483520.0f;
    // 2147483520 is the largest float below 2^31. The negated test also rejects NaN and infinity,
    // which fabs comparisons alone would let through.
    if (!(std::fabs(px) <= limit) || !(std::fabs(py) <= limit))
        return false;
    x = int(px);
    y = int(py);
    return true;
}

void G3D::drawEdge(GraphX& surface, const int& a, const int& b, const int& colour)
{
    int xa, ya, xb, yb;
    // Both ends must be valid indices and both must project; otherwise nothing is drawn for that
    // edge.
    if (a < 0 || b < 0 || a >= m_points.getN() || b >= m_points.getN())
        return;
    if (!project(b, xb, yb) || !project(a, xa, ya))
        return;
    surface.drawLine(xa, ya, xb, yb, colour);
}

void G3D::drawEdgesInColor(GraphX& surface, const int& colour)
{
    for (int i = 0; i < m_edges.getN(); ++i)
        drawEdge(surface, m_edges(i, 0), m_edges(i, 1), colour);
}

void G3D::drawEdges(GraphX& surface)
{
    drawEdgesInColor(surface, m_nColor);
}

// Each point is drawn as a radius-1 circle, and points without a projection are skipped one by
// one.
void G3D::drawPointsInColor(GraphX& surface, int colour)
{
    for (int i = 0; i < m_points.getN(); ++i) {
        int x, y;
        if (project(i, x, y))
            surface.drawCircle(x, y, 1, colour);
    }
}

void G3D::drawPoints(GraphX& surface)
{
    drawPointsInColor(surface, m_nColor);
}

// Erasing redraws the edges at their current positions in the background colour, so it has to run
// before a rotate, scale or move to clear what was last drawn.
void G3D::eraseEdges(GraphX& surface)
{
    drawEdgesInColor(surface, m_nBackColor);
}

void G3D::erasePoints(GraphX& surface)
{
    drawPointsInColor(surface, m_nBackColor);
}

void G3D::rotate(MMatrix<float>& rotation)
{
    // Every point is replaced by its product with the rotation matrix, so successive rotations
    // accumulate in the stored coordinates.
    multiply(m_points, rotation, m_points);
}

void G3D::rotateX(const int& degrees)
{
    const float c = MTools::Math::cosDeg(degrees);
    const float s = MTools::Math::sinDeg(degrees);
    // Only the y–z block changes; row and column 0 keep the identity set in the constructor.
    m_rotX(1, 1) = c;
    m_rotX(2, 1) = s;
    m_rotX(1, 2) = -s;
    m_rotX(2, 2) = c;
    rotate(m_rotX);
}

void G3D::rotateY(const int& degrees)
{
    const float c = MTools::Math::cosDeg(degrees);
    const float s = MTools::Math::sinDeg(degrees);
    // Only the x–z entries change; row and column 1 stay identity.
    m_rotY(0, 0) = c;
    m_rotY(0, 2) = s;
    m_rotY(2, 0) = -s;
    m_rotY(2, 2) = c;
    rotate(m_rotY);
}

void G3D::rotateZ(const int& degrees)
{
    const float c = MTools::Math::cosDeg(degrees);
    const float s = MTools::Math::sinDeg(degrees);
    // Only the x–y entries change; row and column 2 stay identity.
    m_rotZ(0, 0) = c;
    m_rotZ(0, 1) = s;
    m_rotZ(1, 0) = -s;
    m_rotZ(1, 1) = c;
    rotate(m_rotZ);
}

void G3D::moveX(const float& d)
{
    // The offsets are added to the projected coordinates in project; the points themselves are not
    // touched.
    m_fX += d;
}

void G3D::moveY(const float& d)
{
    m_fY += d;
}

void G3D::moveZ(const float& d)
{
    m_fZ += d;
}

void G3D::scale(const float& factor)
{
    // The factor multiplies the stored coordinates, so repeated scales compound.
    const MMatrix<float> scaledPoints = m_points.scaled(factor);
    m_points.copyValues(scaledPoints);
}

// Returns a reference to the class-wide counter, so a caller can also change it.
int& G3D::instanceCount()
{
    return s_nCount;
}

// Class-wide, so the change applies to every model's next projection.
void G3D::setProjection(const int& focal, const int& distance)
{
    focalLength = focal;
    viewerDistance = distance;
}

int G3D::pointCount() const
{
    return const_cast<MMatrix<float>&>(m_points).getN();
}

int G3D::edgeCount() const
{
    return const_cast<MMatrix<int>&>(m_edges).getN();
}

float G3D::coordinate(int i, int axis) const
{
    return m_points.get(i, axis);
}

} // namespace MGraphX
