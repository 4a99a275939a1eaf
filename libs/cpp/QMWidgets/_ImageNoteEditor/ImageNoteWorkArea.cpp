/*
 * Holds a screenshot as a fixed background, a transparent layer of annotations on top of it, and
 * undo and redo stacks that keep whole copies of that layer. Mouse events record the press,
 * previous and current points. Freehand tools paint each segment at once into a separate stroke
 * pixmap, while shape tools only preview while dragging; on release the stroke or shape is
 * committed to the layer after an undo step. The text tool instead opens the note box on release,
 * and accepting the box paints the text into the layer. paintEvent draws background, layer and any
 * preview and reports changes, and resultPixmap composes the picture for saving and for the drag
 * preview.
 */
#include "ImageNoteWorkArea.h"

#include "NoteEditWidget.h"
#include "NoteEditorPictures.h"
#include "MGraphX/ImageEffects.h"
#include "MTools/FileWriter.h"
#include "QMWidgets/App.h"
#include "QMWidgets/FileDialog.h"
#include "QMWidgets/MMessageBox.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>
#include <QTimer>

#include <cmath>

namespace QMWidgets {

namespace {

// Mode, cursor picture, whether the picture takes the tool colour.
struct CursorPicture
{
    ImageNoteWorkArea::Mode mode;
    const char* file;
    bool recolour;
};

// Modes with no entry here, Filled Oval and the two passing text states among them, get the arrow
// cursor from toolCursor. Entries marked for recolouring go through recolorImage with opaque blue
// and the tool colour.
const CursorPicture kCursors[] = {
    {ImageNoteWorkArea::Pen, ":/Pen_cur.png", true},
    {ImageNoteWorkArea::Eraser, ":/Eraser_cur.png", false},
    {ImageNoteWorkArea::Highlighter, ":/Highlighter_cur.png", true},
    {ImageNoteWorkArea::Rectangle, ":/Rect_cur.png", true},
    {ImageNoteWorkArea::FilledRectangle, ":/FilledRect_cur.png", true},
    {ImageNoteWorkArea::BlurRectangle, ":/Blur_cur.png", false},
    {ImageNoteWorkArea::Oval, ":/Oval_cur.png", true},
    {ImageNoteWorkArea::Line, ":/Line_cur.png", true},
    {ImageNoteWorkArea::Arrow, ":/Arrow_cur.png", true},
    {ImageNoteWorkArea::Text, ":/Text_cur.png", true},
};

// Local position rounded to whole pixels, so every stored point is in work-area coordinates.
QPoint pointerPosition(const QMouseEvent* event)
{
    return event->localPos().toPoint();
}

} // namespace

// The note box stays a hidden child until a text rectangle is finished. Its Cancel and OK signals
// end the edit.
ImageNoteWorkArea::ImageNoteWorkArea(QWidget* parent)
    : QWidget(parent)
{
    initNoteEditorPictures();
    m_noteBox = new NoteEditWidget(this);
    m_noteBox->setAutoFillBackground(true);
    m_noteBox->hideAll();
    connect(m_noteBox, &NoteEditWidget::cancelClicked, this, &ImageNoteWorkArea::slotEditCanceled);
    connect(m_noteBox, &NoteEditWidget::okClicked, this, &ImageNoteWorkArea::slotEditAccepted);
    applyNoteStyle();
}

// Gives back the override cursor if the pointer is still inside, so no entry stays on the
// application's cursor stack.
ImageNoteWorkArea::~ImageNoteWorkArea()
{
    releaseToolCursor();
}

QPixmap ImageNoteWorkArea::resultPixmap()
{
    // Cleared first, so that erased strokes do not survive on transparent pictures.
    m_result = QPixmap(m_background.size());
    m_result.fill(Qt::transparent);
    QPainter painter(&m_result);
    painter.setRenderHint(QPainter::Antialiasing);
    // The layer goes over the background, so annotations sit on top. m_result keeps this latest
    // composition as well.
    painter.drawPixmap(0, 0, m_background);
    painter.drawPixmap(0, 0, m_layer);
    painter.end();
    return m_result;
}

bool ImageNoteWorkArea::isChanged() const
{
    return m_changed;
}

// The note text colour follows the tool colour by name, so yellow gives "#ffff00". The background
// has alpha 5, so the picture shows through.
void ImageNoteWorkArea::applyNoteStyle()
{
    m_noteBox->textEdit()->setStyleSheet(
        QStringLiteral("QTextEdit{color: %1; background: rgba(10, 10, 10, 5);}").arg(m_color.name()));
}

NoteEditWidget* ImageNoteWorkArea::noteEditWidget() const
{
    return m_noteBox;
}

ImageNoteWorkArea::Mode ImageNoteWorkArea::mode() const
{
    return m_mode;
}

QPixmap ImageNoteWorkArea::layer() const
{
    return m_layer;
}

int ImageNoteWorkArea::undoCount() const
{
    return m_undo.size();
}

int ImageNoteWorkArea::redoCount() const
{
    return m_redo.size();
}

// A new picture counts as unsaved work, so leaving asks first. The layer restarts as a transparent
// pixmap of the same size, and undo, redo and any unfinished stroke are dropped. The fixed size
// lets the scroll area show the picture at full size.
void ImageNoteWorkArea::slotSetPixmap(const QPixmap& pixmap)
{
    m_changed = true;
    m_background = pixmap;
    m_result = pixmap;
    setFixedSize(pixmap.size());
    m_layer = QPixmap(pixmap.size());
    m_layer.fill(Qt::transparent);
    m_undo.clear();
    m_redo.clear();
    m_segments.clear();
    m_stroke = QPixmap();
    emit redoAvailable(false);
    emit undoAvailable(false);
    update();
}

void ImageNoteWorkArea::slotSetMode(Mode mode)
{
    m_mode = mode;
}

void ImageNoteWorkArea::slotSetColor(const QColor& color)
{
    m_color = color;
    applyNoteStyle();
}

void ImageNoteWorkArea::slotSetFont(const QFont& font)
{
    m_font = font;
    applyNoteStyle();
}

void ImageNoteWorkArea::slotSetThikness(int thickness)
{
    m_thickness = thickness;
}

void ImageNoteWorkArea::slotSetDashLine(bool dash)
{
    m_dash = dash;
}

// Proposes a file in the last save folder, named with the current time as yyyy-MM-dd_hh-mm-ss. An
// empty name from the dialog returns with nothing saved and m_changed still set; slotQuit reads
// that as a save not done.
void ImageNoteWorkArea::slotSave()
{
    App* app = App::instance();
    const QString proposed = app->saveDir() + QStringLiteral("/EditedScreenShot_")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) + QStringLiteral(".png");
    const QString fileName =
        FileDialog::getSaveFileName(this, tr("Save Picture"), proposed, QStringLiteral("*.png"), nullptr, {});
    if (fileName.isEmpty())
        return;

    // The picture and its layer only, never the note text box or other children.
    // Encoded in memory first: the picture writer leaks when its device fails.
    QByteArray png;
    QBuffer buffer(&png);
    QString error;
    // Each step runs only if the one before succeeded. Only the file writer fills error.
    const bool saved = buffer.open(QIODevice::WriteOnly) && resultPixmap().save(&buffer, "PNG")
        && MTools::FileWriter::write(fileName, png, &error);
    // The folder is remembered from the chosen name even when writing failed.
    app->setSaveDir(fileName);
    if (saved) {
        m_changed = false;
        return;
    }
    // m_changed stays set here, so callers that check it treat the save as not done.
    MMessageBox::critical(this, tr("Save Picture"),
        tr("The picture could not be saved to \"%1\".\n%2").arg(QDir::toNativeSeparators(fileName), error));
}

// The current layer moves to redo and the last undo copy becomes the layer. Availability is
// emitted even when the stack was empty, keeping the buttons in step.
void ImageNoteWorkArea::slotUndo()
{
    if (!m_undo.isEmpty()) {
        m_redo.push_back(m_layer);
        m_layer = m_undo.takeLast();
        m_changed = true;
        repaint();
        emit changed();
    }
    emit undoAvailable(!m_undo.isEmpty());
    emit redoAvailable(!m_redo.isEmpty());
}

void ImageNoteWorkArea::slotRedo()
{
    if (!m_redo.isEmpty()) {
        m_undo.push_back(m_layer);
        m_layer = m_redo.takeLast();
        m_changed = true;
        repaint();
        emit changed();
    }
    emit redoAvailable(!m_redo.isEmpty());
    emit undoAvailable(!m_undo.isEmpty());
}

// Acts only when reached through a widget's signal, such as the note box's Cancel; direct calls
// return. The mode stays TextCanceled for 100 ms, during which paintEvent hides the box and
// paintText does not reopen it. Then slotSwitchToEdit returns the mode to Text.
void ImageNoteWorkArea::slotEditCanceled()
{
    if (!qobject_cast<QWidget*>(sender()))
        return;
    m_noteBox->hideAll();
    m_noteBox->textEdit()->clear();
    m_mode = TextCanceled;
    repaint();
    QTimer::singleShot(100, this, &ImageNoteWorkArea::slotSwitchToEdit);
}

// The text is drawn from 3 px inside the press point to the current point; paintText moved both to
// the note box's corners. It uses the edit's font, the tool colour and the tool pen. Like cancel,
// it acts only through a widget's signal.
void ImageNoteWorkArea::slotEditAccepted()
{
    if (!qobject_cast<QWidget*>(sender()))
        return;
    m_noteBox->hideAll();
    // The note goes into the layer now, so that it is kept even when no paint
    // comes before the tool returns to text.
    QTextEdit* edit = m_noteBox->textEdit();
    {
        QPainter painter(&m_layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(edit->currentFont());
        painter.setPen(QPen(m_color, m_thickness, m_dash ? Qt::DashLine : Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawText(QRect(QPoint(m_press.x() + 3, m_press.y() + 3), m_current),
            Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, edit->toPlainText());
    }
    edit->clear();
    m_mode = TextAccepted;
    m_changed = true;
    // A visible area reports the change from paintEvent, which emits changed while the mode is
    // TextAccepted. A hidden area gets no paint, so the signal is emitted here.
    if (isVisible())
        repaint();
    else
        emit changed();
    QTimer::singleShot(100, this, &ImageNoteWorkArea::slotSwitchToEdit);
}

void ImageNoteWorkArea::slotSwitchToEdit()
{
    m_mode = Text;
}

// Acts only with the left button held, and each press starts a new stroke. A freehand tool paints
// a zero-length segment, so a click alone leaves a dot; a shape tool starts its preview.
void ImageNoteWorkArea::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        m_buttonDown = true;
        m_press = m_previous = m_current = pointerPosition(event);
        m_inputPending = true;
        m_segments.clear();
        m_stroke = QPixmap();
        m_previewArea = QRect();
        if (isFreehand())
            update(addSegment(QLine(m_current, m_current)));
        else
            updateShapePreview();
    }
    QWidget::mousePressEvent(event);
}

void ImageNoteWorkArea::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        m_previous = m_current;
        m_current = pointerPosition(event);
        m_buttonDown = true;
        m_inputPending = true;
        // Every move adds its segment at once: several moves between two
        // paints leave no gap in the stroke.
        if (isFreehand())
            update(addSegment(QLine(m_previous, m_current)));
        else
            updateShapePreview();
    }
    QWidget::mouseMoveEvent(event);
}

// Uses button(), because the released button is no longer among buttons(). The last segment is
// added only if the pointer moved since the last move event. Text mode commits nothing here; its
// undo step comes from paintEvent.
void ImageNoteWorkArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_previous = m_current;
        m_buttonDown = false;
        m_current = pointerPosition(event);
        m_inputPending = true;
        if (isFreehand() && m_current != m_previous)
            addSegment(QLine(m_previous, m_current));
        // Committed now rather than at the next paint: a busy GUI thread may
        // handle the next press first, which starts a new stroke.
        if (!isTextMode())
            commitStroke();
        update();
    }
    QWidget::mouseReleaseEvent(event);
}

// The cursor is rebuilt at each entry, so it picks up the current mode and colour, and it is given
// back when the pointer leaves.
void ImageNoteWorkArea::enterEvent(QEvent* event)
{
    setToolCursor();
    QWidget::enterEvent(event);
}

void ImageNoteWorkArea::leaveEvent(QEvent* event)
{
    releaseToolCursor();
    QWidget::leaveEvent(event);
}

bool ImageNoteWorkArea::isFreehand() const
{
    return m_mode == Pen || m_mode == Eraser || m_mode == Highlighter;
}

// TextAccepted and TextCanceled are the brief states after the note box closes. They count as
// text, so no stroke is committed while they last.
bool ImageNoteWorkArea::isTextMode() const
{
    return m_mode == Text || m_mode == TextAccepted || m_mode == TextCanceled;
}

// Stores a whole copy of the layer as it is before the coming change.
void ImageNoteWorkArea::pushUndoStep()
{
    m_undo.push_back(m_layer);
    emit undoAvailable(true);
    // A new step ends the branch that redo would return to.
    if (!m_redo.isEmpty()) {
        m_redo.clear();
        emit redoAvailable(false);
    }
}

// The undo step is taken before the layer changes. The eraser's stroke is an erased copy of the
// whole layer, so it replaces the layer; other strokes are overlays drawn on top. Shapes paint
// straight into the layer from the press and current points.
void ImageNoteWorkArea::commitStroke()
{
    pushUndoStep();
    if (!m_layer.isNull()) {
        if (isFreehand()) {
            if (m_mode == Eraser && !m_stroke.isNull()) {
                m_layer = m_stroke;
            } else if (!m_stroke.isNull()) {
                QPainter painter(&m_layer);
                painter.drawPixmap(0, 0, m_stroke);
            }
        } else {
            QPainter painter(&m_layer);
            painter.setRenderHint(QPainter::Antialiasing);
            drawShape(painter);
        }
    }
    m_segments.clear();
    m_stroke = QPixmap();
    m_changed = true;
}

// Repaints the union of the old and new preview areas, so the outline from the last move is wiped.
// Example: thickness 3 gives reach 43, and a press at (10,10) with current (50,30) gives the area
// (-33,-33) to (93,73).
void ImageNoteWorkArea::updateShapePreview()
{
    // Wide enough for the pen and the arrow's head.
    const int reach = m_thickness + 40;
    const QRect now = shapeRect().adjusted(-reach, -reach, reach, reach);
    update(now | m_previewArea);
    m_previewArea = now;
}

// The stroke pixmap is made at the first segment. The eraser starts from a copy of the layer and
// writes transparent pixels with Source composition; other tools start from a transparent sheet.
// Highlighter opacity applies per segment, so overlaps build up. Returns the segment's bounds
// grown by the pen width rounded up plus 2: a 3 px pen from (10,10) to (20,15) gives (5,5) to
// (25,20).
QRect ImageNoteWorkArea::addSegment(const QLine& segment)
{
    m_segments.append(segment);
    if (m_layer.isNull())
        return QRect();
    if (m_stroke.isNull()) {
        if (m_mode == Eraser) {
            m_stroke = m_layer.copy();
        } else {
            m_stroke = QPixmap(m_layer.size());
            m_stroke.fill(Qt::transparent);
        }
    }
    const QPen pen = toolPen();
    QPainter painter(&m_stroke);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    if (m_mode == Eraser)
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    else if (m_mode == Highlighter)
        painter.setOpacity(0.1);
    painter.drawLine(segment);
    const int reach = int(std::ceil(pen.widthF())) + 2;
    return QRect(segment.p1(), segment.p2()).normalized().adjusted(-reach, -reach, reach, reach);
}

QRect ImageNoteWorkArea::shapeRect() const
{
    return QRect(m_press, m_current).normalized();
}

// Eraser and highlighter ignore the dash setting and multiply the thickness by ten and eight, so
// thickness 2 gives 20 and 16 px. An oval 4 px or less across in either direction is drawn solid.
QPen ImageNoteWorkArea::toolPen() const
{
    const Qt::PenStyle dashStyle = m_dash ? Qt::DashLine : Qt::SolidLine;
    switch (m_mode) {
    case Pen:
        return QPen(m_color, m_thickness, dashStyle, Qt::RoundCap, Qt::BevelJoin);
    case Eraser:
        return QPen(QColor(0, 0, 0, 0), m_thickness * 10, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    case Highlighter:
        return QPen(m_color, m_thickness * 8, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    case Oval:
    case FilledOval: {
        const QRect r = shapeRect();
        const bool small = r.right() - r.left() <= 4 || r.bottom() - r.top() <= 4;
        return QPen(m_color, m_thickness, small ? Qt::SolidLine : dashStyle, Qt::SquareCap, Qt::BevelJoin);
    }
    default:
        return QPen(m_color, m_thickness, dashStyle, Qt::SquareCap, Qt::BevelJoin);
    }
}

// Filled shapes use the tool colour at alpha 200 of 255 and fall through to the outline code.
// Freehand and text modes draw nothing here.
void ImageNoteWorkArea::drawShape(QPainter& painter)
{
    QColor fill = m_color;
    fill.setAlpha(200);
    painter.setPen(toolPen());
    painter.setBrush(Qt::NoBrush);
    switch (m_mode) {
    case FilledRectangle:
        painter.setBrush(fill);
        Q_FALLTHROUGH();
    case Rectangle:
        painter.drawRect(shapeRect());
        break;
    case BlurRectangle:
        drawBlur(painter);
        break;
    case FilledOval:
        painter.setBrush(fill);
        Q_FALLTHROUGH();
    case Oval:
        painter.drawEllipse(shapeRect());
        break;
    case Line:
        painter.drawLine(m_press, m_current);
        break;
    case Arrow:
        drawArrow(painter);
        break;
    default:
        break;
    }
}

// The head sits at the current point, with its lines pointing back toward the press. For dy > 0,
// acos turns local +x onto the press direction; otherwise asin turns local -y onto it, so the
// branches draw different lines. Example: press (0,100) and current (0,0) give 90°, and the head
// lines end at (-12,30) and (12,30). The head is solid even on a dashed line.
void ImageNoteWorkArea::drawArrow(QPainter& painter)
{
    painter.drawLine(m_press, m_current);
    const float dx = float(m_press.x() - m_current.x());
    const float dy = float(m_press.y() - m_current.y());
    const float length = float(std::sqrt(dx * dx + dy * dy));
    // Press and current point together give the arrow no direction: no head.
    if (length == 0.0f)
        return;
    painter.save();
    QPen solid = painter.pen();
    solid.setStyle(Qt::SolidLine);
    painter.setPen(solid);
    const float x = dx / length;
    const float angle = dy > 0 ? std::acos(x) : std::asin(x);
    painter.translate(m_current);
    painter.rotate(double(angle) * 180.0 / 3.14159);
    if (dy > 0) {
        painter.drawLine(0, 0, 30, 12);
        painter.drawLine(0, 0, 30, -12);
    } else {
        painter.drawLine(0, 0, -12, -30);
        painter.drawLine(0, 0, 12, -30);
    }
    painter.restore();
}

// Blurs the original picture, not the layer, and paints the result over any annotations at the
// rectangle's place.
void ImageNoteWorkArea::drawBlur(QPainter& painter)
{
    // Only the part of the rectangle on the picture; the blur reads and
    // writes nothing outside its rectangle, so a copy of that part serves.
    const QRect part = shapeRect() & QRect(QPoint(0, 0), m_background.size());
    if (part.isEmpty())
        return;
    const QImage piece = m_background.copy(part).toImage();
    painter.setPen(Qt::NoPen);
    painter.drawImage(part.topLeft(), MGraphX::blurredImage(piece, piece.rect(), 10, false));
}

// The layer is drawn first, and the rest runs only in Text mode with new input. While the button
// is held, the drag is outlined. After release the note box opens. A drag of at most 100 px (x
// plus y distance) gets a 220x90 box at the press point; a longer drag gets the dragged rectangle.
// Example: press (50,40) and current (90,70) sum to 70 and give (50,40) to (269,129).
void ImageNoteWorkArea::paintText(QPainter& view, bool pending)
{
    view.drawPixmap(0, 0, m_layer);
    if (m_mode != Text || !pending)
        return;
    if (m_buttonDown) {
        view.drawRect(shapeRect());
        return;
    }
    m_noteBox->showAll();
    QRect note;
    if (std::abs(m_press.x() - m_current.x()) + std::abs(m_press.y() - m_current.y()) <= 100)
        note = QRect(m_press, QPoint(m_press.x() + 219, m_press.y() + 89)).normalized();
    else
        note = shapeRect();
    m_press = note.topLeft();
    m_current = note.bottomRight();
    m_noteBox->setGeometry(note);
    view.setPen(QPen(Qt::white, 2, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    view.setBrush(Qt::NoBrush);
    view.drawRect(note);
}

// pending is read before m_inputPending is cleared at the end, so each batch of input is reported
// once. For text, the undo step is taken at the paint after release, the one that opens the note
// box. changed is also emitted on each paint while TextAccepted lasts.
void ImageNoteWorkArea::paintEvent(QPaintEvent* event)
{
    const bool pending = m_inputPending;
    // Drawing tools took their step when the button was released.
    if (pending && !m_buttonDown && isTextMode() && !m_noteBox->isVisible())
        pushUndoStep();
    QWidget::paintEvent(event);

    QPainter view(this);
    view.setRenderHint(QPainter::Antialiasing);
    view.drawPixmap(0, 0, m_background);

    // The note box is hidden whenever the mode is not Text, including the brief accepted and
    // cancelled states.
    if (m_mode != Text)
        m_noteBox->hideAll();

    if (isTextMode()) {
        paintText(view, pending);
    } else if (m_buttonDown) {
        if (isFreehand()) {
            // The eraser previews on its erased copy of the layer, not over the layer.
            if (m_mode != Eraser || m_stroke.isNull())
                view.drawPixmap(0, 0, m_layer);
            if (!m_stroke.isNull())
                view.drawPixmap(0, 0, m_stroke);
        } else {
            view.drawPixmap(0, 0, m_layer);
            drawShape(view);
        }
    } else {
        view.drawPixmap(0, 0, m_layer);
    }
    view.end();

    if (pending || m_mode == TextAccepted) {
        m_changed = true;
        emit changed();
    }
    m_inputPending = false;
}

// The first entry for the mode is used. An unloadable picture, or a mode with no entry, gives the
// arrow cursor and a "Default" debug line. The hotspot is the picture's centre.
QCursor ImageNoteWorkArea::toolCursor() const
{
    for (const CursorPicture& entry : kCursors) {
        if (entry.mode != m_mode)
            continue;
        QImage picture(QString::fromLatin1(entry.file));
        if (picture.isNull())
            break;
        if (entry.recolour)
            picture = MGraphX::recolorImage(picture, QColor(0, 0, 255, 255), m_color);
        return QCursor(QPixmap::fromImage(picture), picture.width() / 2, picture.height() / 2);
    }
    qDebug() << "Default";
    return QCursor(Qt::ArrowCursor);
}

void ImageNoteWorkArea::setToolCursor()
{
    // One entry on the application's cursor stack at most, removed on leave.
    if (m_cursorSet) {
        QApplication::changeOverrideCursor(toolCursor());
    } else {
        QApplication::setOverrideCursor(toolCursor());
        m_cursorSet = true;
    }
}

void ImageNoteWorkArea::releaseToolCursor()
{
    if (m_cursorSet) {
        QApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }
}

} // namespace QMWidgets
