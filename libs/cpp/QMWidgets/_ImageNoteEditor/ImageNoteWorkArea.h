#pragma once

#include <QColor>
#include <QFont>
#include <QLine>
#include <QPixmap>
#include <QPoint>
#include <QVector>
#include <QWidget>

class QPainter;

namespace QMWidgets {

class NoteEditWidget;

// The drawing surface of the note editor: shows a picture at its own size
// and draws annotations into a transparent layer above it, never into the
// picture. Whole strokes are undone and redone.
class ImageNoteWorkArea : public QWidget
{
    Q_OBJECT

public:
    enum Mode {
        Pen = 0,
        Eraser = 1,
        Highlighter = 2,
        Rectangle = 3,
        FilledRectangle = 4,
        BlurRectangle = 5,
        Oval = 6,
        FilledOval = 7,
        Line = 8,
        Arrow = 9,
        Text = 10,
        TextCanceled = 11,
        TextAccepted = 12,
    };
    Q_ENUM(Mode)

    explicit ImageNoteWorkArea(QWidget* parent = nullptr);
    ~ImageNoteWorkArea() override;

    // The picture with the layer on top.
    QPixmap resultPixmap();
    bool isChanged() const;
    // Sets the note text box's text colour from the current colour.
    void applyNoteStyle();

    NoteEditWidget* noteEditWidget() const;
    Mode mode() const;
    QPixmap layer() const;
    int undoCount() const;
    int redoCount() const;

signals:
    void changed();
    void redoAvailable(bool available);
    void undoAvailable(bool available);

public slots:
    void slotSetPixmap(const QPixmap& pixmap);
    void slotSetMode(QMWidgets::ImageNoteWorkArea::Mode mode);
    void slotSetColor(const QColor& color);
    void slotSetFont(const QFont& font);
    void slotSetThikness(int thickness);
    void slotSetDashLine(bool dash);
    // Asks for a file name and writes the picture with its layer as PNG.
    void slotSave();
    void slotUndo();
    void slotRedo();
    void slotEditCanceled();
    void slotEditAccepted();
    void slotSwitchToEdit();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isFreehand() const;
    bool isTextMode() const;
    // Pushes the layer on the undo stack and ends the redo branch.
    void pushUndoStep();
    // Draws the finished stroke or shape into the layer as one undo step.
    void commitStroke();
    // Adds a freehand segment and draws it into the stroke at once; the
    // returned area of the work area needs a repaint.
    QRect addSegment(const QLine& segment);
    // Schedules a repaint of what the shape preview covered and covers now.
    void updateShapePreview();
    QRect shapeRect() const;
    QPen toolPen() const;
    // Draws the current shape tool's shape with its pen and fill.
    void drawShape(QPainter& painter);
    void drawArrow(QPainter& painter);
    void drawBlur(QPainter& painter);
    void paintText(QPainter& view, bool pending);
    QCursor toolCursor() const;
    void setToolCursor();
    void releaseToolCursor();

    QPixmap m_background;
    QPixmap m_layer;
    QPixmap m_result;
    QPoint m_previous;
    QPoint m_current;
    QPoint m_press;
    Mode m_mode = Pen;
    QColor m_color = Qt::yellow;
    QFont m_font;
    int m_thickness = 1;
    bool m_dash = false;
    bool m_buttonDown = false;
    NoteEditWidget* m_noteBox = nullptr;
    bool m_inputPending = false;
    QVector<QPixmap> m_undo;
    QVector<QPixmap> m_redo;
    QVector<QLine> m_segments;
    // The freehand stroke so far: its segments on a transparent picture, or
    // for the eraser the layer with them erased. Each segment is drawn once.
    QPixmap m_stroke;
    QRect m_previewArea;
    bool m_changed = true;
    bool m_cursorSet = false;
};

} // namespace QMWidgets
