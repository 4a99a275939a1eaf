/*
 * Test helpers: a surface that records pixel writes, a text-to-grid parser, a plain breadth-first
 * flood fill to compare against, and a printer for pixel sets. Canvas keeps the last colour of
 * each written position in a map and, when sized, also a row-major array that getPixel reads.
 */
#include "Fixtures.h"

#include <QQueue>
#include <QString>

#include <algorithm>

namespace MGraphXTest {

Canvas::Canvas(int width, int height, int fill)
    : m_bounds(0, 0, width, height)
    , m_values(width * height, fill)
{
}

void Canvas::setPixel(int x, int y, int colour)
{
    ++m_calls;
    // Every call counts, even one outside the bounds that changes nothing. A 0 by 0 size gives a
    // null rectangle and so an unbounded canvas.
    if (!m_bounds.isNull() && !m_bounds.contains(x, y))
        return;
    // Writing a pixel again replaces its colour, so painted sees each position under its last
    // colour.
    m_set.insert({x, y}, colour);
    if (!m_bounds.isNull())
        m_values[y * m_bounds.width() + x] = colour;
}

int Canvas::getPixel(int x, int y)
{
    // Unbounded, an unwritten pixel reads as 0; bounded, it reads as the fill.
    if (m_bounds.isNull())
        return m_set.value({x, y}, 0);
    if (!m_bounds.contains(x, y))
        return 0;
    return m_values[y * m_bounds.width() + x];
}

QRect Canvas::bounds() const
{
    return m_bounds.isNull() ? GraphX::bounds() : m_bounds;
}

Pixels Canvas::painted(int colour) const
{
    Pixels pixels;
    for (auto it = m_set.cbegin(); it != m_set.cend(); ++it) {
        if (colour == -1 || it.value() == colour)
            pixels.insert(it.key());
    }
    return pixels;
}

QVector<QVector<int>> parseRows(const QStringList& rows)
{
    QVector<QVector<int>> grid;
    for (const QString& row : rows) {
        QVector<int> line;
        for (QChar c : row)
            line << (c == QLatin1Char('#') ? 1 : c == QLatin1Char('.') ? 0 : 2 + c.unicode() - 'a');
        grid << line;
    }
    return grid;
}

// x and y must be inside the grid; each neighbour is checked against its own row, so rows may
// differ in length.
QVector<QVector<int>> referenceFill(QVector<QVector<int>> grid, int x, int y, int colour)
{
    const int seed = grid[y][x];
    // Otherwise filled pixels would still match the seed and be queued forever.
    if (seed == colour)
        return grid;
    QQueue<Pixel> queue;
    queue.enqueue({x, y});
    // Colouring on enqueue keeps a pixel from being queued twice.
    grid[y][x] = colour;
    while (!queue.isEmpty()) {
        const Pixel p = queue.dequeue();
        const Pixel next[4] = {{p.first + 1, p.second}, {p.first - 1, p.second}, {p.first, p.second + 1},
            {p.first, p.second - 1}};
        for (const Pixel& n : next) {
            if (n.second < 0 || n.second >= grid.size() || n.first < 0 || n.first >= grid[n.second].size())
                continue;
            if (grid[n.second][n.first] == seed) {
                grid[n.second][n.first] = colour;
                queue.enqueue(n);
            }
        }
    }
    return grid;
}

} // namespace MGraphXTest

char* toString(const MGraphXTest::Pixels& pixels)
{
    // Sorted by row, then column, so the text is stable: {(0,1), (1,0)} prints "(1,0) (0,1)".
    // qstrdup allocates the copy with new[].
    QList<MGraphXTest::Pixel> sorted = pixels.values();
    std::sort(sorted.begin(), sorted.end(),
        [](const MGraphXTest::Pixel& a, const MGraphXTest::Pixel& b) { return std::make_pair(a.second, a.first) < std::make_pair(b.second, b.first); });
    QString text;
    for (const MGraphXTest::Pixel& p : sorted)
        text += QStringLiteral("(%1,%2) ").arg(p.first).arg(p.second);
    return qstrdup(qPrintable(text.trimmed()));
}
