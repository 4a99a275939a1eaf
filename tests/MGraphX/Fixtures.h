#pragma once

#include "MGraphX/GraphX.h"

#include <QRect>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <utility>

class QImage;

namespace MGraphXTest {

using Pixel = std::pair<int, int>;
using Pixels = QSet<Pixel>;

// A surface that remembers every pixel set and reads back what was set;
// with a size it declares bounds and ignores everything outside them.
class Canvas : public MGraphX::GraphX
{
public:
    Canvas() = default;
    Canvas(int width, int height, int fill = 0);

    void setPixel(int x, int y, int colour) override;
    int getPixel(int x, int y) override;
    QRect bounds() const override;

    // Pixels set with a given colour (any colour when -1), whatever was set later.
    Pixels painted(int colour = -1) const;
    int setCalls() const { return m_calls; }

private:
    QRect m_bounds;
    QVector<int> m_values;
    QHash<Pixel, int> m_set;
    int m_calls = 0;
};

// Rows of text as a picture: '#' is colour 1, '.' colour 0, other letters 2 upward.
QVector<QVector<int>> parseRows(const QStringList& rows);

// The reference fill: breadth first over 4-neighbours inside the grid.
QVector<QVector<int>> referenceFill(QVector<QVector<int>> grid, int x, int y, int colour);

} // namespace MGraphXTest

char* toString(const MGraphXTest::Pixels& pixels);
