#pragma once

#include "REDerur/_tables/FrettedBoardTable.h"

#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <functional>
#include <vector>

class QFrame;
class QMouseEvent;
class QPushButton;
class QRandomGenerator;
class QWidget;

namespace REDerur {

// What the note finder's boards have in common: the frame clicks are mapped
// into, the hit box, the note spellings, the training mask, the mode buttons
// and the way a board paints and keeps its proportions.
class NoteBoardHelper
{
public:
    // Every board picture stands for a frame of this size.
    static constexpr int frameWidth = 800;
    static constexpr int frameHeight = 194;

    // The box from (x - 16, y - 5) to (x + 15, y + 4), edges included.
    static bool hitTest(int x, int y, const QPoint& click);

    // The click's position, each coordinate to the nearest integer, halves up.
    static QPoint clickPosition(const QMouseEvent* event);
    // A widget position in the frame, cut toward zero.
    static QPoint framePosition(int x, int y, const QWidget* board);

    // The centre of a widget pixel in the frame, not cut.
    static QPointF frameCentre(int x, int y, const QWidget* board);

    // The reference points of a table in the order they are tested.
    static const std::vector<FrettedBoardTable::Point>& testOrder(const FrettedBoardTable& table);
    // The note of a click on a widget pixel in board spelling, "" for none:
    // of the reference points whose box holds the click's frame position
    // (hitTest), the one nearest to the pixel's centre; on a tie the earlier
    // in test order. Boxes overlap where frets lie close, and the nearest
    // point is the one whose fret space the neck picture draws there.
    static QString noteAt(const FrettedBoardTable& table, int x, int y, const QWidget* board,
        const std::function<bool(int, int, const QPoint&)>& hitTest);

    // Signal spelling to picture spelling: ("B4", 1) gives "C5", ("A4", -1) "Gd4".
    static QString pictureKey(const QString& note, int sign);
    // Board spelling to picture spelling: "C4#" gives "Cd4".
    static QString pictureSpelling(const QString& boardNote);
    // Board spelling to signal spelling: "C4#" gives "C4" and 1.
    static QString signalNote(const QString& boardNote, int* sign);
    // The resources directory, the instrument in lower case, "_440_", the
    // letter, "d" for a sharp, the octave and ".mp3".
    static QString samplePath(const QString& instrument, const QString& boardNote);
    // The board spelling of a MIDI note: 61 gives "C4#".
    static QString boardNote(int note);

    // Everything outside a band of 40 device pixels on each side of the marker
    // column made transparent; the marker is found by its pixels whose blue or
    // red is above 50, scanning from a random column. A picture without
    // columns gives a null picture.
    static QPixmap maskForTraining(const QPixmap& marker, QRandomGenerator& random);

    // Width over height of a board picture; a missing picture counts as the frame.
    static float pictureAspect(const QPixmap& picture);
    // Keeps the board's proportions at its current width.
    static void fixHeight(QWidget* board, float aspect);

    // The picture over the whole board, then the marker scaled to device
    // pixels with its proportions kept, stretched over the same area.
    static void paint(QWidget* board, const QPixmap& picture, const QPixmap& marker);

    // "Find Note" and "Training", exclusive, side by side at the top edge;
    // returns "Training" and hands back "Find Note".
    static QPushButton* createModeButtons(QFrame* board, const QString& findNoteText, const QString& trainingText,
        QPushButton** findNote);
};

} // namespace REDerur
