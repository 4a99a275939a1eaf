#include "HelpDisplay.h"

#include <QPainter>
#include <QPixmap>

#include <cstdlib>

namespace QMWidgets {

HelpDisplay::HelpDisplay(QWidget* parent)
    : QFrame(parent)
{
}

void HelpDisplay::setSlide(const QString& path)
{
    m_slidePath = path;
    update();
}

QString HelpDisplay::slide() const
{
    return m_slidePath;
}

void HelpDisplay::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_slidePath.isEmpty())
        return;

    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(rect());

    // Loaded on every paint; an unreadable file leaves just the black area.
    const QPixmap picture(m_slidePath);
    if (picture.isNull())
        return;
    // Scaled to twice the widget and drawn at half size, for a sharper picture.
    const QPixmap scaled = picture.scaled(width() * 2, height() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const int w = scaled.width() / 2;
    const int h = scaled.height() / 2;
    const int left = std::abs(width() - w) >> 1;
    const int top = std::abs(height() - h) >> 1;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(left, top, w, h), scaled);
}

} // namespace QMWidgets
