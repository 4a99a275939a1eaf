#include "GraphX.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace MGraphX {

int GraphX::s_nSharedA = 0;
int GraphX::s_nSharedB = 0;
bool GraphX::s_bSharedFlag = false;

namespace {

// The pixels a primitive may touch, inclusive; empty when right < left or bottom < top.
struct Area
{
    int left;
    int top;
    int right;
    int bottom;

    explicit Area(const QRect& bounds)
        : left(bounds.left())
        , top(bounds.top())
        , right(bounds.right())
        , bottom(bounds.bottom())
    {
    }

    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Floor of a / b for b > 0.
__int128 floorDiv(__int128 a, __int128 b)
{
    const __int128 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

} // namespace

GraphX::~GraphX() = default;

int GraphX::sharedValueA() const
{
    return s_nSharedA;
}

int GraphX::sharedValueB() const
{
    return s_nSharedB;
}

bool GraphX::sharedFlag() const
{
    return s_bSharedFlag;
}

QRect GraphX::bounds() const
{
    return QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX));
}

void GraphX::drawLine(int x1, int y1, int x2, int y2, int colour)
{
    const bool xMajor = std::llabs(int64_t(x2) - x1) > std::llabs(int64_t(y2) - y1);
    // Walk along the major axis a from a1 to a2 >= a1; the minor axis b steps by s.
    int64_t a1 = xMajor ? x1 : y1;
    int64_t a2 = xMajor ? x2 : y2;
    int64_t b1 = xMajor ? y1 : x1;
    int64_t b2 = xMajor ? y2 : x2;
    if (a2 < a1) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    const int64_t s = b1 <= b2 ? 1 : -1;
    const int64_t d = b2 > b1 ? b2 - b1 : b1 - b2;
    const int64_t span = a2 - a1;

    const Area area(bounds());
    const int64_t low = xMajor ? area.left : area.top;
    const int64_t high = xMajor ? area.right : area.bottom;
    const int64_t k0 = std::max<int64_t>(0, low - a1);
    const int64_t k1 = std::min<int64_t>(span, high - a1);
    if (k0 > k1)
        return;

    // The error term keeps within (0, 2 * span] after each step, so the state
    // before pixel k follows in closed form: the walk starts at the first
    // pixel inside the surface and sets exactly the pixels of the whole walk.
    int64_t steps = 0;
    if (span > 0)
        steps = int64_t(floorDiv(__int128(2) * d * k0 - span, __int128(2) * span) + 1);
    int64_t err = int64_t(__int128(span) - __int128(2) * d * k0 + __int128(2) * span * steps);
    int64_t b = b1 + s * steps;
    for (int64_t k = k0; k <= k1; ++k) {
        const int64_t a = a1 + k;
        if (xMajor)
            setPixel(int(a), int(b), colour);
        else
            setPixel(int(b), int(a), colour);
        err -= 2 * d;
        if (err <= 0) {
            err += 2 * span;
            b += s;
        }
    }
}

void GraphX::drawHLine(int x1, int x2, int y, int colour)
{
    const Area area(bounds());
    if (y < area.top || y > area.bottom)
        return;
    const int64_t from = std::max<int64_t>(x1, area.left);
    const int64_t to = std::min<int64_t>(int64_t(x2) - 1, area.right);
    for (int64_t x = from; x <= to; ++x)
        setPixel(int(x), y, colour);
}

void GraphX::drawVLine(int y1, int y2, int x, int colour)
{
    const Area area(bounds());
    if (x < area.left || x > area.right)
        return;
    const int64_t from = std::max<int64_t>(y1, area.top);
    const int64_t to = std::min<int64_t>(int64_t(y2) - 1, area.bottom);
    for (int64_t y = from; y <= to; ++y)
        setPixel(x, int(y), colour);
}

void GraphX::fillRect(int x, int y, int width, int height, int colour)
{
    if (width <= 0 || height <= 0)
        return;
    const Area area(bounds());
    const int right = int(std::min<int64_t>(int64_t(x) + width, INT_MAX));
    const int64_t first = std::min<int64_t>(int64_t(y) + height - 1, area.bottom);
    const int64_t last = std::max<int64_t>(y, area.top);
    for (int64_t row = first; row >= last; --row)
        drawHLine(x, right, int(row), colour);
}

namespace {

// A pixel of a circle or an ellipse, whose centre and radius may lie anywhere
// in the int range: one beyond the range is on no surface.
void plot(GraphX& surface, int64_t x, int64_t y, int colour)
{
    if (x >= INT_MIN && x <= INT_MAX && y >= INT_MIN && y <= INT_MAX)
        surface.setPixel(int(x), int(y), colour);
}

// x1 up to x2 - 1 on row y, as drawHLine, with the ends in 64 bits.
void span(GraphX& surface, int64_t x1, int64_t x2, int64_t y, int colour)
{
    const Area area(surface.bounds());
    if (y < area.top || y > area.bottom)
        return;
    const int64_t from = std::max<int64_t>(x1, area.left);
    const int64_t to = std::min<int64_t>(x2 - 1, area.right);
    for (int64_t x = from; x <= to; ++x)
        surface.setPixel(int(x), int(y), colour);
}

// y1 up to y2 - 1 in column x, as drawVLine, with the ends in 64 bits.
void column(GraphX& surface, int64_t y1, int64_t y2, int64_t x, int colour)
{
    const Area area(surface.bounds());
    if (x < area.left || x > area.right)
        return;
    const int64_t from = std::max<int64_t>(y1, area.top);
    const int64_t to = std::min<int64_t>(y2 - 1, area.bottom);
    for (int64_t y = from; y <= to; ++y)
        surface.setPixel(int(x), int(y), colour);
}

// The circle walk of the outline and the disc, in 64 bits: a radius near the
// end of the int range does not overflow its error term. Calls visit(i, y).
template <typename Visit>
void circleWalk(int radius, Visit visit)
{
    int64_t i = 0;
    int64_t y = radius;
    int64_t err = radius;
    do {
        if (err < 0) {
            y -= 1;
            err += 2 * y;
        }
        visit(i, y);
        err -= 2 * i + 1;
        i += 1;
    } while (i <= y);
}

} // namespace

void GraphX::drawRect(int x, int y, int width, int height, int colour)
{
    // The edges in 64 bits: near the ends of the int range they would overflow.
    const int64_t right = int64_t(x) + width;
    const int64_t bottom = int64_t(y) + height;
    if (width > 0) {
        span(*this, x, right, y, colour);
        span(*this, x, right, bottom - 1, colour);
    }
    column(*this, int64_t(y) + 1, bottom, x, colour);
    column(*this, int64_t(y) + 1, bottom - 1, right - 1, colour);
}

void GraphX::drawCircle(int cx, int cy, int radius, int colour)
{
    const int64_t x0 = cx;
    const int64_t y0 = cy;
    circleWalk(radius, [&](int64_t i, int64_t y) {
        plot(*this, x0 + i, y0 - y, colour);
        plot(*this, x0 - i, y0 - y, colour);
        plot(*this, x0 + i, y0 + y, colour);
        plot(*this, x0 - i, y0 + y, colour);
        plot(*this, x0 + y, y0 - i, colour);
        plot(*this, x0 - y, y0 - i, colour);
        plot(*this, x0 + y, y0 + i, colour);
        plot(*this, x0 - y, y0 + i, colour);
    });
}

void GraphX::fillCircle(int cx, int cy, int radius, int colour)
{
    // The disc's own walk: its error term steps by 2 * i after the step.
    const int64_t x0 = cx;
    const int64_t y0 = cy;
    int64_t i = 0;
    int64_t y = radius;
    int64_t err = radius;
    do {
        if (err < 0) {
            y -= 1;
            err += 2 * y;
        }
        span(*this, x0 - y, x0 + y, y0 - i, colour);
        span(*this, x0 - y, x0 + y, y0 + i, colour);
        span(*this, x0 - i, x0 + i, y0 - y, colour);
        span(*this, x0 - i, x0 + i, y0 + y, colour);
        i += 1;
        err -= 2 * i;
    } while (i <= y);
}

namespace {

// The ellipse walk shared by the outline and the disc: a circle walk of the
// larger radius, the other axis scaled by a 16.16 ratio. Calls
// visit(i, y, scaledY, scaledI) once per step; radii are made non-negative.
template <typename Visit>
void ellipseWalk(int rx, int ry, Visit visit)
{
    const int64_t big = std::max(std::llabs(rx), std::llabs(ry));
    const int64_t small = std::min(std::llabs(rx), std::llabs(ry));
    if (big == 0) {
        visit(0, 0, 0, 0);
        return;
    }
    const int64_t k = (small * 65536) / big;
    int64_t i = 0;
    int64_t y = big;
    int64_t err = big;
    int64_t acc = 0;
    do {
        if (err < 0) {
            y -= 1;
            err += 2 * y;
        }
        visit(i, y, (y * k) >> 16, acc >> 16);
        err -= 2 * i + 1;
        i += 1;
        acc += k;
    } while (i <= y);
}

} // namespace

void GraphX::drawEllipse(int cx, int cy, int rx, int ry, int colour)
{
    const bool wide = std::llabs(rx) > std::llabs(ry);
    const int64_t x0 = cx;
    const int64_t y0 = cy;
    ellipseWalk(rx, ry, [&](int64_t i, int64_t y, int64_t sy, int64_t si) {
        if (wide) {
            plot(*this, x0 + i, y0 - sy, colour);
            plot(*this, x0 - i, y0 - sy, colour);
            plot(*this, x0 + i, y0 + sy, colour);
            plot(*this, x0 - i, y0 + sy, colour);
            plot(*this, x0 + y, y0 - si, colour);
            plot(*this, x0 - y, y0 - si, colour);
            plot(*this, x0 + y, y0 + si, colour);
            plot(*this, x0 - y, y0 + si, colour);
        } else {
            plot(*this, x0 + si, y0 - y, colour);
            plot(*this, x0 - si, y0 - y, colour);
            plot(*this, x0 + si, y0 + y, colour);
            plot(*this, x0 - si, y0 + y, colour);
            plot(*this, x0 + sy, y0 - i, colour);
            plot(*this, x0 - sy, y0 - i, colour);
            plot(*this, x0 + sy, y0 + i, colour);
            plot(*this, x0 - sy, y0 + i, colour);
        }
    });
}

void GraphX::fillEllipse(int cx, int cy, int rx, int ry, int colour)
{
    const bool wide = std::llabs(rx) > std::llabs(ry);
    const int64_t x0 = cx;
    const int64_t y0 = cy;
    ellipseWalk(rx, ry, [&](int64_t i, int64_t y, int64_t sy, int64_t si) {
        if (wide) {
            span(*this, x0 - i, x0 + i, y0 - sy, colour);
            span(*this, x0 - i, x0 + i, y0 + sy, colour);
            span(*this, x0 - y, x0 + y, y0 - si, colour);
            span(*this, x0 - y, x0 + y, y0 + si, colour);
        } else {
            span(*this, x0 - si, x0 + si, y0 - y, colour);
            span(*this, x0 - si, x0 + si, y0 + y, colour);
            span(*this, x0 - sy, x0 + sy, y0 - i, colour);
            span(*this, x0 - sy, x0 + sy, y0 + i, colour);
        }
    });
}

void GraphX::floodFill(int x, int y, int colour)
{
    // No parent span: the row above the start is examined whole (any parent
    // whose left is one past its right says so; this one stays in range).
    if (x < INT_MAX)
        floodFillSpan(x, y, 1, x + 1, x, colour);
    else
        floodFillSpan(x, y, 1, x, x - 1, colour);
}

int GraphX::floodFillSpan(int x, int y, int direction, int parentLeft, int parentRight, int colour)
{
    // The right end of no span; at the very left it cannot go below INT_MIN.
    const int none = x > INT_MIN ? x - 1 : INT_MIN;
    const Area area(bounds());
    if (!area.contains(x, y))
        return none;
    const int seed = getPixel(x, y);
    if (colour == seed)
        return none;

    struct Pending
    {
        int x;
        int y;
        int dir;
        int parentLeft;
        int parentRight;
    };
    std::vector<Pending> pending;

    // Queues one pending span per run of seed pixels on row between from and to.
    auto queueRuns = [&](int64_t from, int64_t to, int64_t row, int dir, int left, int right) {
        if (row < area.top || row > area.bottom)
            return;
        bool inRun = false;
        for (int64_t i = from; i <= to; ++i) {
            const bool match = getPixel(int(i), int(row)) == seed;
            if (match && !inRun)
                pending.push_back({int(i), int(row), dir, left, right});
            inRun = match;
        }
    };

    int firstRight = none;
    pending.push_back({x, y, direction < 0 ? -1 : 1, parentLeft, parentRight});
    bool first = true;
    while (!pending.empty()) {
        const Pending span = pending.back();
        pending.pop_back();
        if (getPixel(span.x, span.y) != seed)
            continue;
        int left = span.x;
        int right = span.x;
        while (left > area.left && getPixel(left - 1, span.y) == seed)
            --left;
        while (right < area.right && getPixel(right + 1, span.y) == seed)
            ++right;
        for (int64_t i = left; i <= right; ++i)
            setPixel(int(i), span.y, colour);
        if (first) {
            first = false;
            // A surface that stores the fill colour as the seed colour (for
            // instance a colour beyond its depth) would never finish.
            if (getPixel(x, y) == seed)
                return none;
            firstRight = right;
        }
        // The row behind, beside the parent span; then the row ahead, taken first.
        const int64_t behind = int64_t(span.y) - span.dir;
        queueRuns(left, std::min<int64_t>(right, int64_t(span.parentLeft) - 1), behind, -span.dir, left, right);
        queueRuns(std::max<int64_t>(left, int64_t(span.parentRight) + 1), right, behind, -span.dir, left, right);
        queueRuns(left, right, int64_t(span.y) + span.dir, span.dir, left, right);
    }
    return firstRight;
}

} // namespace MGraphX
