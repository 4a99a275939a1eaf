/*
 * Hosts one widget as a proxy item in a graphics scene and stretches the view onto it, so a widget
 * laid out at a fixed virtual size fills whatever size this window has. Setting a size fixes the
 * hosted widget to it, makes the scene rectangle match and refits. Width and height can also be
 * set one at a time. One shared instance is made on the first call to instance().
 */
#include "VirtualResolutionWidget.h"

#include <QBoxLayout>
#include <QDebug>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

namespace QMWidgets {

VirtualResolutionWidget::VirtualResolutionWidget(QWidget* parent)
    : QWidget(parent)
{
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::green));
    setPalette(palette);
    // The 800 by 800 scene rectangle holds only until the first size is set.
    m_scene = new QGraphicsScene(0, 0, 800, 800, this);
    m_view = new QGraphicsView(m_scene);
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    setLayout(layout);
}

VirtualResolutionWidget* VirtualResolutionWidget::instance()
{
    // Made on the first call and never given a parent, so it shows as its own top-level window.
    static VirtualResolutionWidget* widget = new VirtualResolutionWidget;
    return widget;
}

void VirtualResolutionWidget::fit()
{
    if (!m_proxy)
        return;
    // IgnoreAspectRatio scales each axis on its own: a 1024 by 768 widget in a 512 by 512 view is
    // scaled by 0.5 across and about 0.67 down.
    m_view->fitInView(m_proxy, Qt::IgnoreAspectRatio);
    m_proxy->setPos(0, 0);
}

void VirtualResolutionWidget::setWidget(QWidget* widget)
{
    m_proxy = m_scene->addWidget(widget);
    fit();
}

QSize VirtualResolutionWidget::virtualSize() const
{
    return m_virtualSize;
}

void VirtualResolutionWidget::slotSetSize(const QSize& size)
{
    m_virtualSize = size;
    if (m_proxy && m_proxy->widget())
        m_proxy->widget()->setFixedSize(size);
    m_scene->setSceneRect(0, 0, size.width(), size.height());
    fit();
}

void VirtualResolutionWidget::slotSetWidth(int width)
{
    // Before any size was set, the other side is the hosted widget's.
    QSize size = m_virtualSize.isValid() || !m_proxy ? m_virtualSize : m_proxy->widget()->size();
    size.setWidth(width);
    qDebug() << "Size1:" << size;
    slotSetSize(size);
}

void VirtualResolutionWidget::slotSetHeight(int height)
{
    QSize size = m_virtualSize.isValid() || !m_proxy ? m_virtualSize : m_proxy->widget()->size();
    size.setHeight(height);
    qDebug() << "Size2:" << size;
    slotSetSize(size);
}

void VirtualResolutionWidget::resizeEvent(QResizeEvent* event)
{
    if (m_proxy) {
        m_view->fitInView(m_proxy, Qt::IgnoreAspectRatio);
        m_view->ensureVisible(m_proxy, 50, 50);
    }
    QWidget::resizeEvent(event);
}

} // namespace QMWidgets
