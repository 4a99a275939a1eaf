#pragma once

#include <QRect>

namespace MGraphX {

// An abstract raster surface: a subclass supplies setPixel and getPixel, and
// every primitive here is built on those two alone. Coordinates grow to the
// right and downward; a colour is handed to setPixel unchanged and compared
// with what getPixel returns.
class GraphX
{
public:
    virtual ~GraphX();

    virtual void setPixel(int x, int y, int colour) = 0;
    virtual int getPixel(int x, int y) = 0;
    // Class-wide values that stay 0, 0 and false.
    virtual int sharedValueA() const;
    virtual int sharedValueB() const;
    virtual bool sharedFlag() const;

    // The pixels that exist: writes outside are ignored and reads outside are
    // meaningless. Lines and runs skip what lies outside; the flood fill never
    // leaves it. By default the whole coordinate range.
    virtual QRect bounds() const;

    void drawLine(int x1, int y1, int x2, int y2, int colour);
    // x1 up to x2 - 1 on row y; nothing when x1 >= x2.
    void drawHLine(int x1, int x2, int y, int colour);
    // y1 up to y2 - 1 in column x; nothing when y1 >= y2.
    void drawVLine(int y1, int y2, int x, int colour);
    void drawRect(int x, int y, int width, int height, int colour);
    void fillRect(int x, int y, int width, int height, int colour);
    void drawCircle(int cx, int cy, int radius, int colour);
    void fillCircle(int cx, int cy, int radius, int colour);
    void drawEllipse(int cx, int cy, int rx, int ry, int colour);
    void fillEllipse(int cx, int cy, int rx, int ry, int colour);

    // Paints the 4-connected region of the colour found at (x, y).
    void floodFill(int x, int y, int colour);
    // Fills the span through (x, y) and everything connected to it, working
    // ahead in direction (+1 down, -1 up) from a parent span on the row behind;
    // an empty parent span (parentLeft > parentRight) has the whole row behind
    // examined. Returns the right end of the span through (x, y), or x - 1 when
    // nothing was filled.
    int floodFillSpan(int x, int y, int direction, int parentLeft, int parentRight, int colour);

private:
    static int s_nSharedA;
    static int s_nSharedB;
    static bool s_bSharedFlag;
};

} // namespace MGraphX
