#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

// The glyphs of written music, measured in staff spaces (the distance between
// two staff lines) and drawn at the given size of one space in one colour.
namespace StaffGlyphs {

// The treble clef's line around its G line (y 0), the stem near x 0.
QPainterPath trebleClef();
void drawTrebleClef(QPainter& p, const QPointF& gLine, double space, const QColor& ink);
// The bass clef from its F line (y 0).
void drawBassClef(QPainter& p, const QPointF& fLine, double space, const QColor& ink);
// 1 sharp, 2 or more a double sharp, -1 flat, -2 double flat, centred.
void drawAccidental(QPainter& p, const QPointF& centre, int accidental, double space, const QColor& ink);
// The natural sign, centred.
void drawNatural(QPainter& p, const QPointF& centre, double space, const QColor& ink);
// A whole note's head, 1.56 spaces wide and one high.
void drawNoteHead(QPainter& p, const QPointF& centre, double space, const QColor& ink);

} // namespace StaffGlyphs
