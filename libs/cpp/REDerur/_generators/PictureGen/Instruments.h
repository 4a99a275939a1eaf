#pragma once

#include <QRectF>

class QPainter;

// The instruments of the chord reference, drawn upright (head at the top),
// as large as they fit into a box and centred in it. Thin parts (strings,
// frets, pegs) are left out where the drawing is too small to show them.
namespace Instruments {

enum class Kind { Banjo, Balalaika, Guitar, Ukulele, Mandolin, Piano, Bass };

// outerScale: how much the painter's own transform enlarges the drawing.
void draw(QPainter& p, Kind kind, const QRectF& box, double outerScale = 1.0);

// A stretch of keyboard lying left to right, white keys and black keys;
// hair is the length of one picture pixel in the painter's units.
void drawKeyboard(QPainter& p, const QRectF& box, int whiteKeys, double hair = 1.0);

// The violin of the tuners' photographs, upright, fitted into the box.
void drawViolin(QPainter& p, const QRectF& box);

} // namespace Instruments
