// The pictures of the screenshot note editor: the tool cursors (those that
// take the tool colour drawn in pure blue, which the editor recolours), the
// icons of the tool column, the top bar and the note text box, the line
// thickness icons and the glass laid over the drag preview.

#include "Look.h"
#include "PictureSet.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Every glyph is drawn by drawGlyph in a 24 x 24 box; cursors reuse the same drawing scaled down.
enum class Glyph {
    Pen, Eraser, Highlighter, Rectangle, FilledRectangle, Blur, Oval, FilledOval, Line, Arrow, Text,
    Thickness, Undo, Redo, Save, Quit, App, MoreApps, Accept, Reject, Increase, Decrease
};

// Shape cursors pass this blue as both colour and detail, so every coloured pixel they contain is
// the one colour the editor swaps out.
const QColor kToolBlue(0, 0, 255);
// The editor's buttons sit on its dark ground, the note box's on dark plates.
const QColor kIconInk(226, 226, 228);

// Round caps and joins keep short strokes and polyline corners soft at icon size.
QPen line(const QColor& colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A curved arrow turning left (or right, mirrored) over the box.
void drawTurn(QPainter& p, const QColor& colour, bool right)
{
    // The save and restore keep the mirroring from leaking into the caller's later drawing.
    p.save();
    if (right) {
        // Translating by 24 before flipping maps x to 24 - x, so the mirrored arrow stays in the
        // box: the arc's start at x 6 lands at x 18.
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    p.setPen(line(colour, 2.4));
    QPainterPath arc;
    arc.moveTo(6, 10);
    arc.cubicTo(10, 4, 20, 5, 20, 13);
    arc.cubicTo(20, 18, 16, 20, 12, 20);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The arrowhead sits at the arc's open end near (6, 10), pointing the turn back to the left.
    p.drawPolygon(QPolygonF({QPointF(2, 11), QPointF(9, 4), QPointF(10, 13)}));
    p.restore();
}

// The letter A of the text-size buttons.
void drawLetterA(QPainter& p, const QColor& colour)
{
    // The A takes only x 3 to 15, leaving the right side of the box free for the plus or minus
    // drawn after it.
    p.setPen(line(colour, 2.2));
    p.drawPolyline(QPolygonF({QPointF(3, 20), QPointF(9, 4), QPointF(15, 20)}));
    p.drawLine(QPointF(5.5, 14), QPointF(12.5, 14));
}

// One glyph in a 24 x 24 box at the origin; detail colours its second part.
void drawGlyph(QPainter& p, Glyph glyph, const QColor& colour, const QColor& detail)
{
    // Outline glyphs rely on this reset; any glyph that fills sets its own brush, otherwise a
    // brush left by the previous glyph would fill the shape.
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case Glyph::Pen: {
        p.setPen(line(colour, 1.6));
        p.setBrush(colour);
        QPainterPath body;
        body.moveTo(3, 21);
        body.lineTo(5, 15);
        body.lineTo(17, 3);
        body.lineTo(21, 7);
        body.lineTo(9, 19);
        body.closeSubpath();
        p.drawPath(body);
        // The detail stroke marks the line between the pen's tip and its body.
        p.setPen(line(detail, 1.4));
        p.drawLine(QPointF(5, 15), QPointF(9, 19));
        break;
    }
    case Glyph::Eraser: {
        p.setPen(line(colour, 1.6));
        p.setBrush(detail);
        // The whole eraser is filled with detail first, then its lower part is overdrawn in
        // colour, leaving only the upper part in detail.
        p.drawPolygon(QPolygonF({QPointF(3, 15), QPointF(13, 5), QPointF(21, 13), QPointF(13, 21), QPointF(9, 21)}));
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({QPointF(3, 15), QPointF(8, 10), QPointF(16, 18), QPointF(13, 21), QPointF(9, 21)}));
        break;
    }
    case Glyph::Highlighter: {
        QColor band = colour;
        // Alpha 110 of 255 makes the band under the highlighter show as a translucent stroke.
        band.setAlpha(110);
        p.setPen(Qt::NoPen);
        p.setBrush(band);
        p.drawRect(QRectF(2, 17, 20, 5));
        p.setPen(line(colour, 1.4));
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({QPointF(6, 16), QPointF(8, 11), QPointF(16, 3), QPointF(21, 8), QPointF(13, 16)}));
        p.setBrush(detail);
        p.drawPolygon(QPolygonF({QPointF(6, 16), QPointF(8, 11), QPointF(11, 14), QPointF(9, 16)}));
        break;
    }
    case Glyph::Rectangle:
        // Square caps and miter joins give the rectangle sharp corners, unlike the rounded strokes
        // of the other glyphs.
        p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(QRectF(3.5, 5.5, 17, 13));
        break;
    case Glyph::FilledRectangle:
        p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(colour);
        p.drawRect(QRectF(3.5, 5.5, 17, 13));
        break;
    case Glyph::Blur: {
        // The fill is opaque at the centre, alpha 150 halfway out and fully transparent at radius
        // 10, which reads as a blurred spot.
        QRadialGradient soft(QPointF(12, 12), 10);
        soft.setColorAt(0, colour);
        soft.setColorAt(0.5, QColor(colour.red(), colour.green(), colour.blue(), 150));
        soft.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(soft);
        p.drawEllipse(QPointF(12, 12), 10, 10);
        p.setBrush(detail);
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(7 + 10 * (i % 2), 7 + 10 * (i / 2)), 1.6, 1.6);
        break;
    }
    case Glyph::Oval:
        p.setPen(line(colour, 2.2));
        p.drawEllipse(QPointF(12, 12), 9.5, 7);
        break;
    case Glyph::FilledOval:
        p.setPen(line(colour, 2.2));
        p.setBrush(colour);
        p.drawEllipse(QPointF(12, 12), 9.5, 7);
        break;
    case Glyph::Line:
        p.setPen(line(colour, 2.4));
        p.drawLine(QPointF(4, 20), QPointF(20, 4));
        break;
    case Glyph::Arrow:
        p.setPen(line(colour, 2.4));
        p.drawLine(QPointF(4, 20), QPointF(19, 5));
        // The head is a right angle with its corner at (19.5, 4.5), just past the end of the
        // shaft.
        p.drawPolyline(QPolygonF({QPointF(10, 4.5), QPointF(19.5, 4.5), QPointF(19.5, 14)}));
        break;
    case Glyph::Text:
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // The T is built from three filled bars: top bar, stem and foot.
        p.drawRect(QRectF(4, 3, 16, 3.5));
        p.drawRect(QRectF(10.2, 3, 3.6, 18));
        p.drawRect(QRectF(8, 19, 8, 2));
        break;
    case Glyph::Thickness:
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // The bars grow from 1.2 to 2.4 to 5 units thick, the thickest in the detail colour.
        p.drawRect(QRectF(3, 5, 18, 1.2));
        p.drawRect(QRectF(3, 9, 18, 2.4));
        p.setBrush(detail);
        p.drawRect(QRectF(3, 14.5, 18, 5));
        break;
    case Glyph::Undo:
        drawTurn(p, colour, false);
        break;
    case Glyph::Redo:
        drawTurn(p, colour, true);
        break;
    case Glyph::Save:
        p.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolygon(QPolygonF({QPointF(3, 3), QPointF(18, 3), QPointF(21, 6), QPointF(21, 21), QPointF(3, 21)}));
        p.setBrush(colour);
        p.drawRect(QRectF(7, 3, 9, 6));
        p.setBrush(detail);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(6.5, 13, 11, 6), 1, 1);
        break;
    case Glyph::Quit:
        p.setPen(line(colour, 2.4));
        // Angles are in sixteenths of a degree: the arc starts at 125 degrees and sweeps 290,
        // ending at 55, which leaves a 70 degree gap at the top for the power line drawn next.
        p.drawArc(QRectF(4, 5, 16, 16), 125 * 16, 290 * 16);
        p.setPen(line(detail, 2.4));
        p.drawLine(QPointF(12, 2.5), QPointF(12, 12));
        break;
    case Glyph::App:
        p.setPen(line(colour, 2.4));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(4, 6 + 6 * i), QPointF(20, 6 + 6 * i));
        break;
    case Glyph::MoreApps:
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            // Only i == 3, the bottom-right square, takes the detail colour.
            p.setBrush(i == 3 ? detail : colour);
            p.drawRoundedRect(QRectF(3 + 10 * (i % 2), 3 + 10 * (i / 2), 8, 8), 2, 2);
        }
        break;
    case Glyph::Accept:
        // Accept and Reject ignore colour and detail and always use fixed green and red.
        p.setPen(line(QColor(70, 200, 90), 3));
        p.drawPolyline(QPolygonF({QPointF(4, 12.5), QPointF(10, 18.5), QPointF(20, 5.5)}));
        break;
    case Glyph::Reject:
        p.setPen(line(QColor(230, 70, 60), 3));
        p.drawLine(QPointF(5, 5), QPointF(19, 19));
        p.drawLine(QPointF(19, 5), QPointF(5, 19));
        break;
    case Glyph::Increase:
        drawLetterA(p, colour);
        p.setPen(line(detail, 2.2));
        p.drawLine(QPointF(19, 6), QPointF(19, 14));
        p.drawLine(QPointF(15, 10), QPointF(23, 10));
        break;
    case Glyph::Decrease:
        drawLetterA(p, colour);
        p.setPen(line(detail, 2.2));
        p.drawLine(QPointF(15, 10), QPointF(23, 10));
        break;
    }
}

// A cursor, 32 x 32: a cross marking the spot the tool works at (the middle)
// and the tool's glyph beside it, each with a white halo.
void drawCursor(QPainter& p, Glyph glyph, const QColor& colour, const QColor& detail)
{
    // Each arm stops 2 units short of the centre (16, 16), so the exact spot the tool works at
    // stays uncovered.
    auto cross = [&](const QColor& c, double width) {
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(16, 9), QPointF(16, 14));
        p.drawLine(QPointF(16, 18), QPointF(16, 23));
        p.drawLine(QPointF(9, 16), QPointF(14, 16));
        p.drawLine(QPointF(18, 16), QPointF(23, 16));
    };
    // The white pass at 3.4 wide under the coloured pass at 1.4 leaves a one unit white border on
    // each side of the cross.
    cross(Qt::white, 3.4);
    cross(colour, 1.4);
    p.save();
    // At 14 / 24 scale the 24 unit glyph box becomes 14 pixels, placed at x 17 to 31 and y 1 to
    // 15, in the top-right corner clear of the cross.
    p.translate(17, 1);
    p.scale(14.0 / 24.0, 14.0 / 24.0);
    // The halo: the glyph drawn a little larger in white underneath.
    for (const QPointF& shift : {QPointF(-1.5, 0), QPointF(1.5, 0), QPointF(0, -1.5), QPointF(0, 1.5)}) {
        p.save();
        p.translate(shift);
        // Both colour and detail are white here so the halo is a single white silhouette.
        drawGlyph(p, glyph, Qt::white, Qt::white);
        p.restore();
    }
    drawGlyph(p, glyph, colour, detail);
    p.restore();
}

QStringList generateNoteEditorPictures(const QString& dir)
{
    QStringList written;
    struct Cursor
    {
        // Cursor file names are stored as Latin-1 literals and converted when written.
        const char* file;
        Glyph glyph;
        QColor colour;
        QColor detail;
    };
    // Eraser and blur keep their own colours; the others are pure blue.
    const Cursor cursors[] = {
        {"Pen_cur.png", Glyph::Pen, kToolBlue, Qt::white},
        {"Eraser_cur.png", Glyph::Eraser, QColor(90, 90, 100), QColor(240, 140, 170)},
        {"Highlighter_cur.png", Glyph::Highlighter, kToolBlue, Qt::white},
        {"Rect_cur.png", Glyph::Rectangle, kToolBlue, kToolBlue},
        {"FilledRect_cur.png", Glyph::FilledRectangle, kToolBlue, kToolBlue},
        {"Blur_cur.png", Glyph::Blur, QColor(90, 90, 100), QColor(40, 40, 44)},
        {"Oval_cur.png", Glyph::Oval, kToolBlue, kToolBlue},
        {"Line_cur.png", Glyph::Line, kToolBlue, kToolBlue},
        {"Arrow_cur.png", Glyph::Arrow, kToolBlue, kToolBlue},
        {"Text_cur.png", Glyph::Text, kToolBlue, kToolBlue},
    };
    for (const Cursor& c : cursors) {
        written += Look::writePicture(dir, QString::fromLatin1(c.file), QSize(32, 32),
            [&](QPainter& p) { drawCursor(p, c.glyph, c.colour, c.detail); });
    }

    // Icons of the buttons without a text, dark on the editor's light ground.
    const std::pair<const char*, Glyph> icons[] = {
        {"ImageNoteEditorPen", Glyph::Pen}, {"ImageNoteEditorEraser", Glyph::Eraser},
        {"ImageNoteEditorHighlighter", Glyph::Highlighter}, {"ImageNoteEditorRectangle", Glyph::Rectangle},
        {"ImageNoteEditorFilledRectangle", Glyph::FilledRectangle}, {"ImageNoteEditorBlur", Glyph::Blur},
        {"ImageNoteEditorOval", Glyph::Oval}, {"ImageNoteEditorFilledOval", Glyph::FilledOval},
        {"ImageNoteEditorLine", Glyph::Line}, {"ImageNoteEditorArrow", Glyph::Arrow},
        {"ImageNoteEditorText", Glyph::Text}, {"ImageNoteEditorThikness", Glyph::Thickness},
        {"ImageNoteEditorUndo", Glyph::Undo}, {"ImageNoteEditorRedo", Glyph::Redo},
        {"ImageNoteEditorSave", Glyph::Save}, {"ImageNoteEditorQuit", Glyph::Quit},
        {"ImageNoteEditorApp", Glyph::App}, {"ImageNoteEditorMoreApps", Glyph::MoreApps},
        {"NoteEditWidgetAccept", Glyph::Accept}, {"NoteEditWidgetReject", Glyph::Reject},
        {"NoteEditWidgetInc", Glyph::Increase}, {"NoteEditWidgetDec", Glyph::Decrease},
    };
    for (const auto& icon : icons) {
        const Glyph glyph = icon.second;
        // Every icon uses the same light ink, with Look::accent for the glyph's detail part.
        written += Look::writePicture(dir, QString::fromLatin1(icon.first) + QStringLiteral(".png"), QSize(24, 24),
            [&](QPainter& p) { drawGlyph(p, glyph, kIconInk, Look::accent); });
    }

    // Line thickness icons for the thickness menu (light on the menus' dark ground), and the dashed line.
    for (int px : {1, 2, 3, 4, 5, 10, 15}) {
        // Each stripe is centred on y 8 in a 16 high image; for px 4 it spans y 6 to 10.
        written += Look::writePicture(dir, QStringLiteral("%1px.png").arg(px), QSize(48, 16), [px](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Look::ink);
            // Capping at 14 keeps the 15 px stripe one unit short of the image's top and bottom
            // edges.
            const double h = std::min(px, 14);
            p.drawRect(QRectF(3, 8 - h / 2, 42, h));
        });
    }
    written += Look::writePicture(dir, QStringLiteral("dash.png"), QSize(48, 16), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Look::ink);
        // Dashes start at x 3, 12, 21, 30 and 39, six long with three-unit gaps, so the last ends
        // at 45, matching the span of the solid stripes.
        for (int x = 3; x < 45; x += 9)
            p.drawRect(QRectF(x, 6.5, 6, 3));
    });

    // Glass over the drag preview: a light sheen from the top-left corner and a thin rim.
    written += Look::writePicture(dir, QStringLiteral("steklo.png"), QSize(120, 100), [](QPainter& p) {
        // The gradient runs diagonally from the top-left corner to the bottom-right corner of the
        // 120 x 100 glass.
        QLinearGradient sheen(0, 0, 120, 100);
        sheen.setColorAt(0, QColor(255, 255, 255, 110));
        sheen.setColorAt(0.45, QColor(255, 255, 255, 40));
        // The jump between the stops at 0.45 and 0.46 gives the sheen a hard diagonal edge instead
        // of a smooth fade.
        sheen.setColorAt(0.46, QColor(255, 255, 255, 0));
        sheen.setColorAt(1, QColor(255, 255, 255, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(sheen);
        p.drawRoundedRect(QRectF(0, 0, 120, 100), 6, 6);
        // Inset by 0.6 with a 1.2 pen, the rim's outer edge meets the image border exactly and is
        // not clipped.
        p.setPen(QPen(QColor(255, 255, 255, 120), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(0.6, 0.6, 118.8, 98.8), 6, 6);
    });
    return written;
}

} // namespace

PICTURE_SET(noteEditorPictures, generateNoteEditorPictures);
