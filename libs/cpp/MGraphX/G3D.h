#pragma once

#include "MTools/MMatrix.h"

namespace MGraphX {

class GraphX;

// A wireframe model: points in space (one row of x, y, z each) and edges
// between them, rotated, scaled and moved in place and drawn with a
// perspective projection onto any GraphX surface.
class G3D
{
public:
    // Edges naming a point that does not exist are left out.
    G3D(const int& pointCount, const float* coords, const int& edgeCount, const int* pairs, const int& color,
        const int& backColor, const float& x, const float& y, const float& z);
    G3D(const G3D&) = delete;
    G3D& operator=(const G3D&) = delete;

    virtual void drawEdge(GraphX& surface, const int& a, const int& b, const int& colour);
    virtual ~G3D();
    virtual void drawEdgesInColor(GraphX& surface, const int& colour);
    virtual void drawEdges(GraphX& surface);
    virtual void drawPoints(GraphX& surface);
    virtual void eraseEdges(GraphX& surface);
    virtual void erasePoints(GraphX& surface);
    // Whole degrees, taken modulo 360.
    virtual void rotateX(const int& degrees);
    virtual void rotateY(const int& degrees);
    virtual void rotateZ(const int& degrees);
    virtual void moveX(const float& d);
    virtual void moveY(const float& d);
    virtual void moveZ(const float& d);
    virtual void scale(const float& factor);
    virtual int& instanceCount();
    // Class-wide: changes the projection of every model.
    virtual void setProjection(const int& focal, const int& distance);

    // Where point i lands on the surface; false when it has no projection
    // (at or behind the viewer's plane, or beyond the integer range).
    bool project(int i, int& x, int& y) const;
    int pointCount() const;
    int edgeCount() const;
    float coordinate(int i, int axis) const;

    static int focalLength;
    static int viewerDistance;
    static int s_nCount;

private:
    void rotate(MMatrix<float>& rotation);
    void drawPointsInColor(GraphX& surface, int colour);

    MMatrix<float> m_points;
    MMatrix<int> m_edges;
    MMatrix<float> m_rotX;
    MMatrix<float> m_rotY;
    MMatrix<float> m_rotZ;
    int m_nColor;
    int m_nBackColor;
    float m_fX;
    float m_fY;
    float m_fZ;
};

} // namespace MGraphX
