/*
 * Moves a watched widget to the centre of its parent, or of the desktop when it has no parent,
 * each time it is shown.
 */
#include "CenterFilter.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>
#include <QWidget>

namespace QMWidgets {

CenterFilter::CenterFilter(QObject* parent)
    : QObject(parent)
{
}

// Returns false so the show goes on; a 200×100 widget in an 800×600 parent moves to (300, 250).
bool CenterFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const QWidget* reference = widget->parentWidget();
    if (!reference)
        reference = QApplication::desktop();
    const QPoint centred(reference->width() / 2 - widget->width() / 2, reference->height() / 2 - widget->height() / 2);
    if (centred != widget->pos())
        widget->move(centred);
    return false;
}

} // namespace QMWidgets
