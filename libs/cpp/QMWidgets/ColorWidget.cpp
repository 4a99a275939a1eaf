/*
 * Draws a colour swatch whose press toggles a ColorWidgetPopup just below it. A pick comes back
 * through slotColorChanged(), which stores the colour, repaints and emits it again; setColor()
 * stores and repaints without emitting.
 */
#include "ColorWidget.h"

#include "ColorWidgetPopup.h"

#include <QPainter>
#include <QRadialGradient>

namespace QMWidgets {

ColorWidget::ColorWidget(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    setAttribute(Qt::WA_MouseTracking, true);
    setMinimumWidth(10);
    setMinimumHeight(10);
    // The popup's own constructor replaces the ToolTip flag with Qt::Popup.
    m_popup = new ColorWidgetPopup(this, Qt::ToolTip);
    m_popup->hide();
    m_popup->setWindowOpacity(1.0);
    connect(m_popup, &ColorWidgetPopup::colorChanged, this, &ColorWidget::slotColorChanged);
}

void ColorWidget::setColor(const QColor& color)
{
    m_color = color;
    repaint();
}

QColor ColorWidget::color() const
{
    return m_color;
}

void ColorWidget::setPopupOpacity(float opacity)
{
    m_popup->setWindowOpacity(opacity);
}

void ColorWidget::slotColorChanged(const QColor& color)
{
    m_color = color;
    repaint();
    emit colorChanged(color);
}

void ColorWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    m_popup->move(corner.x(), corner.y() + height());
    // A press while the popup is open hides it again. The position is in global coordinates, under
    // the swatch's left edge.
    m_popup->setVisible(m_popup->isHidden());
    QWidget::mousePressEvent(event);
}

void ColorWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setBrush(m_color);
    p.drawRect(0, 0, width(), height());

    // A light sheen from the top-left corner.
    QRadialGradient sheen(5, 5, width() / 2, 5, 5);
    sheen.setColorAt(0, Qt::white);
    sheen.setColorAt(1, Qt::gray);
    p.setOpacity(0.5);
    p.setBrush(sheen);
    p.drawRect(0, 0, width(), height());

    p.setOpacity(1.0);
    p.setBrush(Qt::white);
    // The white arrow, 8 wide and 4 high, sits 10 px from the right edge and 8 px from the bottom.
    p.translate(width() - 10, height() - 8);
    const QPoint arrow[3] = {QPoint(0, 0), QPoint(8, 0), QPoint(4, 4)};
    p.drawPolygon(arrow, 3, Qt::OddEvenFill);
}

} // namespace QMWidgets
