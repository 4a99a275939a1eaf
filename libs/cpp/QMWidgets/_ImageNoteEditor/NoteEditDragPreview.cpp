/*
 * Shows the annotated picture stretched to the widget's size, with a dark caption strip and a
 * glass overlay drawn over it. A left-button drag that moves past the platform's drag distance
 * becomes a file drag. startDrag calls exportPicture, which encodes the picture as PNG and writes
 * it to the user folder, then passes that file's URL to QDrag with the scaled picture as the drag
 * image. m_dragStart is set on press and read on move; it is the only state those two events
 * share.
 */
#include "NoteEditDragPreview.h"

#include "NoteEditorPictures.h"
#include "MTools/FileWriter.h"
#include "QMWidgets/App.h"

#include <QApplication>
#include <QBuffer>
#include <QDrag>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace QMWidgets {

NoteEditDragPreview::NoteEditDragPreview(QWidget* parent)
    : QWidget(parent)
{
    // The glass overlay that paintEvent draws comes from these resources, so they must be
    // registered before the first paint.
    initNoteEditorPictures();
    setMinimumWidth(60);
    setMinimumHeight(50);
}

QPixmap NoteEditDragPreview::pixmap() const
{
    return m_pixmap;
}

QPixmap NoteEditDragPreview::shownPicture() const
{
    if (m_pixmap.isNull())
        return QPixmap();
    const qreal ratio = devicePixelRatioF();
    // The size is multiplied by the ratio so the picture stays sharp on dense screens: a 60x50
    // preview at ratio 2 gets a 120x100 pixmap that is drawn over 60x50 logical pixels.
    QPixmap picture = m_pixmap.scaled(size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

void NoteEditDragPreview::slotSetPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

void NoteEditDragPreview::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragStart = event->localPos().toPoint();
    QWidget::mousePressEvent(event);
}

void NoteEditDragPreview::mouseMoveEvent(QMouseEvent* event)
{
    // button() is NoButton during a move, so the held-buttons mask is tested instead.
    if ((event->buttons() & Qt::LeftButton)
        && (event->localPos().toPoint() - m_dragStart).manhattanLength() > QApplication::startDragDistance())
        startDrag();
    QWidget::mouseMoveEvent(event);
}

void NoteEditDragPreview::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_pixmap.isNull())
        painter.drawPixmap(0, 0, shownPicture());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 127));
    // The strip covers rows 0 to 14, the same band as the 15-pixel caption rectangle below.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 1, 14)));
    painter.setPen(Qt::white);
    // A word longer than the preview is wide gets a smaller font, not cut off.
    const QString caption = tr("Drag");
    QFont f = font();
    const int advance = QFontMetrics(f).horizontalAdvance(caption);
    if (advance > width() - 4) {
        // The size is scaled by the share of the width the text may use. For example, a 12-pixel
        // font whose caption is 80 pixels wide in a 60-pixel preview gets 12 * 56 / 80 = 8 pixels;
        // the result is never below 7.
        const int pixels = QFontInfo(f).pixelSize() * (width() - 4) / advance;
        f.setPixelSize(qMax(7, pixels));
        painter.setFont(f);
    }
    painter.drawText(QRect(0, 0, width(), 15), Qt::AlignCenter, caption);
    // Drawn last, stretched over the whole widget, so it lies over both the picture and the
    // caption.
    painter.drawPixmap(rect(), QPixmap(QStringLiteral(":/steklo.png")));
}

QString NoteEditDragPreview::exportPicture() const
{
    const QString folder = App::instance()->userDir(true);
    // Encoded in memory first: the picture writer leaks when its device fails.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !m_pixmap.save(&buffer, "PNG"))
        return QString();
    // If a name can't be written, the next one is tried.
    for (int n = 0; n < 32; ++n) {
        const QString name = folder + QStringLiteral("CropAndNoteDrag")
            + (n == 0 ? QString() : QString::number(n)) + QStringLiteral(".png");
        if (MTools::FileWriter::write(name, png))
            return name;
    }
    return QString();
}

void NoteEditDragPreview::startDrag()
{
    const QString file = exportPicture();
    // Nothing was written, so no drag starts.
    if (file.isEmpty())
        return;
    QMimeData* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(file)});
    QDrag* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(shownPicture());
    // exec blocks until the drop or the cancel; the drag object is parented to this widget.
    drag->exec(Qt::CopyAction);
}

} // namespace QMWidgets
