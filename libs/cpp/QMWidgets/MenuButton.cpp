#include "MenuButton.h"

#include <QPainter>

namespace QMWidgets {

MenuButton::MenuButton(QWidget* parent)
    : QPushButton(parent)
{
}

MenuButton::MenuButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
}

void MenuButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QPainter p(this);
    p.setPen(Qt::white);
    p.drawText(QRect(0, height() / 2, width(), height() / 2), Qt::AlignHCenter | Qt::AlignVCenter, tr("Menu"));
}

} // namespace QMWidgets
