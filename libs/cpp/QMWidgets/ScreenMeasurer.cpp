/*
 * Reuses the cropper's frozen desktop picture to show the size of a dragged rectangle instead of
 * cutting it out. Its grabScreen takes the picture without showing the window and emits done() at
 * once. While the user drags, paintEvent writes the width and height inside the selection, in a
 * font fitted to it. Releasing the mouse only ends the selection, closing emits doQuit, and
 * nothing is saved.
 */
#include "ScreenMeasurer.h"

#include "Os/Os.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace QMWidgets {

namespace {

// Times bold in the given point size. A size below 1 becomes 1.
QFont labelFont(int pointSize)
{
    QFont f(QStringLiteral("Times"));
    f.setBold(true);
    // A selection a few pixels across still gets a font that exists.
    f.setPointSize(qMax(1, pointSize));
    return f;
}

} // namespace

ScreenMeasurer::ScreenMeasurer(QWidget* parent)
    : ScreenCropper(parent)
{
    // The measurer saves nothing: its help text names no location.
    clearSaveLocation();
}

// Empty, so nothing fills the save location in again after the constructor has cleared it.
void ScreenMeasurer::setupSaveLocation()
{
}

QString ScreenMeasurer::helpText() const
{
    return tr("Drag over the area you want to measure.\n") + tr("Its width and height in pixels show while you drag.\n")
        + tr("Press [ESC] to stop measuring");
}

QString ScreenMeasurer::sizeLabel(const QPoint& start, const QPoint& end, double scale)
{
    // Both corners count, whichever way the drag went.
    const double k = scale / Os::scaleFactor();
    const int w = int(std::fabs(k * (std::abs(end.x() - start.x()) + 1)));
    const int h = int(std::fabs(k * (std::abs(end.y() - start.y()) + 1)));
    return QStringLiteral("%1x%2").arg(w).arg(h);
}

void ScreenMeasurer::grabScreen()
{
    m_selecting = false;
    m_screenPixmap = desktopPicture();
    // Unlike the cropper, the window is not shown here. done() goes out right after the picture is
    // taken.
    emit done();
    repaint();
    setFocus(Qt::OtherFocusReason);
    setCursor(Qt::CrossCursor);
    overrideCursor(Qt::CrossCursor);
}

void ScreenMeasurer::slotClose()
{
    restoreCursor();
    showNormal();
    hide();
    emit doQuit();
}

void ScreenMeasurer::mousePressEvent(QMouseEvent* event)
{
    m_selectionStart = event->localPos().toPoint();
    m_selectionEnd = m_selectionStart;
    m_selecting = true;
    QWidget::mousePressEvent(event);
    repaint();
}

void ScreenMeasurer::mouseMoveEvent(QMouseEvent* event)
{
    // The end point follows the mouse only while the button is held.
    if (m_selecting) {
        m_selectionEnd = event->localPos().toPoint();
        repaint();
    }
    QWidget::mouseMoveEvent(event);
}

void ScreenMeasurer::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Release just ends the drag, so the label disappears and the instruction box returns. No crop
    // is made and the window does not close.
    m_selecting = false;
}

void ScreenMeasurer::enterEvent(QEvent* event)
{
    // The cross cursor applies only while the mouse is over the window; on leaving, the same
    // override entry changes to an arrow.
    overrideCursor(Qt::CrossCursor);
    ScreenCropper::enterEvent(event);
}

void ScreenMeasurer::leaveEvent(QEvent* event)
{
    overrideCursor(Qt::ArrowCursor);
    ScreenCropper::leaveEvent(event);
}

void ScreenMeasurer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(71, 71, 71));
    p.drawRect(QRect(QPoint(0, 0), QPoint(width(), height())));
    // The picture is centred at its own size on a grey background, not stretched to the window.
    p.drawPixmap((width() - m_shownPixmap.width()) / 2, (height() - m_shownPixmap.height()) / 2, m_shownPixmap);

    if (!m_selecting) {
        drawInstructionBox(p, 24, 3.5);
        return;
    }

    const QRect r(m_selectionStart, m_selectionEnd);
    p.setPen(QPen(QColor(210, 210, 210), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(QColor(10, 10, 80, 100));
    p.drawRect(r);
    p.setRenderHint(QPainter::Antialiasing, true);

    const int across = std::abs(m_selectionEnd.x() - m_selectionStart.x()) + 1;
    const int down = std::abs(m_selectionEnd.y() - m_selectionStart.y()) + 1;
    // For a drag 90 wide and 30 high, the first size is 20 points. If the font is taller than 30,
    // it is set to 30 / 1.5, which is also 20. If the label is then 120 wide, it shrinks to 20 ×
    // 90 / 120 = 15 points.
    QFont f = labelFont(int(across / 4.5));
    if (QFontMetrics(f).height() > down)
        f = labelFont(int(down / 1.5));
    const QString text = sizeLabel(m_selectionStart, m_selectionEnd, m_measureScale);
    // A label wider than the selection would be cut off at its sides.
    const int textWidth = QFontMetrics(f).horizontalAdvance(text);
    if (textWidth > across)
        f = labelFont(f.pointSize() * across / textWidth);

    // If the fitted font is under 9 pixels tall, a 13-point label goes above the start corner. It
    // sits on a patch filled with the selection brush.
    if (QFontMetrics(f).height() < 9) {
        // Too small to read inside: a fixed-size label above the start corner.
        f = labelFont(13);
        p.setFont(f);
        const QFontMetrics metrics(f);
        const int tw = metrics.horizontalAdvance(text);
        const int th = metrics.height();
        p.setPen(Qt::NoPen);
        p.drawRect(QRect(QPoint(m_selectionStart.x() - 2, m_selectionStart.y() - th - 3),
            QPoint(m_selectionStart.x() + tw + 1, m_selectionStart.y())));
        p.setPen(QPen(QColor(210, 210, 210), 1));
        p.drawText(QPoint(m_selectionStart.x(), m_selectionStart.y() - 3), text);
    } else {
        p.setFont(f);
        p.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter, text);
    }
}

void ScreenMeasurer::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
}

} // namespace QMWidgets
