/*
 * Popup window of an UltraRadioBox that hides itself once it loses activation, such as when
 * another window is clicked. It records through enter and leave events whether the cursor is
 * inside it.
 */
#include "UltraRadioBoxPopup.h"

#include <QEvent>

namespace QMWidgets {

UltraRadioBoxPopup::UltraRadioBoxPopup(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

bool UltraRadioBoxPopup::isMouseInside() const
{
    return m_mouseInside;
}

bool UltraRadioBoxPopup::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        hide();
    return QWidget::event(event);
}

void UltraRadioBoxPopup::enterEvent(QEvent* event)
{
    m_mouseInside = true;
    QWidget::enterEvent(event);
}

void UltraRadioBoxPopup::leaveEvent(QEvent* event)
{
    m_mouseInside = false;
    QWidget::leaveEvent(event);
}

} // namespace QMWidgets
