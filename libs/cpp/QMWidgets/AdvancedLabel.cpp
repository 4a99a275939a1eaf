/*
 * Draws a clickable widget with a picture and a caption. Each setter stores its value and repaints
 * at once, and paintEvent builds the whole view from the stored text, pixmap, margin and hover
 * flag. Enter and leave events flip the hover flag and the cursor, so the picture is drawn lit
 * only while the mouse is over it. A press emits clicked before the base handler runs.
 */
#include "AdvancedLabel.h"

#include "MGraphX/ImageProcess.h"

#include <QPainter>

namespace QMWidgets {

AdvancedLabel::AdvancedLabel(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(16, 16);
}

void AdvancedLabel::setText(const QString& value)
{
    text = value;
    repaint();
}

void AdvancedLabel::setPixmap(const QPixmap& value)
{
    pixmap = value;
    repaint();
}

void AdvancedLabel::setMargin(int value)
{
    margin = value;
    repaint();
}

void AdvancedLabel::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    QWidget::mousePressEvent(event);
}

void AdvancedLabel::enterEvent(QEvent* event)
{
    hovered = true;
    setCursor(Qt::PointingHandCursor);
    QWidget::enterEvent(event);
    repaint();
}

void AdvancedLabel::leaveEvent(QEvent* event)
{
    hovered = false;
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
    repaint();
}

void AdvancedLabel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect textRect(0, 0, width(), height());

    if (!pixmap.isNull()) {
        // The picture is stretched to the widget minus the margin on each side, ignoring its
        // aspect ratio: a 100x40 widget with margin 4 gives 92x32. A margin of half the width or
        // more gives an empty size and a null image, which the hover branch skips.
        QImage image = pixmap.toImage().scaled(width() - 2 * margin, height() - 2 * margin, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation);
        if (hovered && !image.isNull()) {
            // Lit up through the planar image; its alpha is not carried over.
            MGraphX::ImageProcess planes(image);
            planes.shiftIntensity(30);
            if (planes.bits() == 1)
                planes.threshold(127);
            QImage lit(image.width(), image.height(), QImage::Format_RGB32);
            for (int y = 0; y < lit.height(); ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(lit.scanLine(y));
                for (int x = 0; x < lit.width(); ++x)
                    line[x] = 0xFF000000u | QRgb(planes.getPixel(x, y));
            }
            image = lit;
        }
        painter.drawImage(margin, margin, image);
    }

    if (!text.isEmpty()) {
        painter.setFont(QFont(QStringLiteral("Courier"), 8, QFont::Bold, false));
        // The caption is laid out in the whole widget, not inside the margin, so it starts at the
        // top edge over the picture.
        painter.drawText(textRect, Qt::AlignHCenter | Qt::TextWordWrap, text);
    }
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace QMWidgets
