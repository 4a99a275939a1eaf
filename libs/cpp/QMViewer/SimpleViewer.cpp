/*
 * Paints a dark grey ground and, when the path loads, the picture stretched over the whole widget
 * without keeping its aspect ratio.
 */
#include "SimpleViewer.h"

#include <QPainter>

namespace QMViewer {

SimpleViewer::SimpleViewer(QWidget* parent)
    : QWidget(parent)
{
}

QString SimpleViewer::item() const
{
    return m_item;
}

void SimpleViewer::slotSetItem(const QString& path)
{
    m_item = path;
}

void SimpleViewer::paintEvent(QPaintEvent* e)
{
    Q_UNUSED(e)
    const QPixmap picture = m_item.isEmpty() ? QPixmap() : QPixmap(m_item);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(Qt::darkGray, Qt::SolidPattern));
    p.drawRect(rect());
    if (!picture.isNull())
        p.drawPixmap(0, 0, picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void SimpleViewer::resizeEvent(QResizeEvent* e)
{
    // repaint() paints at once rather than queueing an update.
    repaint();
    QWidget::resizeEvent(e);
}

} // namespace QMViewer
