#include "HelpDisplay.h"

#include <QImageReader>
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

void HelpDisplay::loadSlide()
{
    if (m_loadedPath == m_slidePath)
        return;
    m_loadedPath = m_slidePath;
    m_picture = QPixmap();
    m_scaled = QPixmap();
    // The header tells the size before anything is decoded: a small file can
    // claim a picture that takes gigabytes and seconds to decode.
    QImageReader reader(m_slidePath);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxSlideSide || size.height() > MaxSlideSide)
        return;
    m_picture = QPixmap::fromImageReader(&reader);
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

    // An unreadable or refused file leaves just the black area.
    loadSlide();
    if (m_picture.isNull())
        return;
    // Scaled to twice the widget and drawn at half size, for a sharper picture;
    // scaled again only when the widget's size changes.
    const QSize doubled = m_picture.size().scaled(width() * 2, height() * 2, Qt::KeepAspectRatio);
    if (m_scaled.size() != doubled)
        m_scaled = m_picture.scaled(width() * 2, height() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPixmap& scaled = m_scaled;
    const int w = scaled.width() / 2;
    const int h = scaled.height() / 2;
    const int left = std::abs(width() - w) >> 1;
    const int top = std::abs(height() - h) >> 1;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(left, top, w, h), scaled);
}

} // namespace QMWidgets
