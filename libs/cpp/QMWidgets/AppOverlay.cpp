/*
 * Shades the main widget while another window is active, and offers helpers to find widgets and
 * feed them synthetic clicks. The blend slots do nothing until setMainWidget() has set the main
 * widget and its BlenderWidget child. Clicks are posted to the target's event queue, so they take
 * effect only once the event loop runs.
 */
#include "App.h"

#include "BlenderWidget.h"

#include <QMouseEvent>

namespace QMWidgets {

namespace {

void postMouse(QEvent::Type type, QObject* target, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    if (!target)
        return;
    QCoreApplication::postEvent(target, new QMouseEvent(type, QPointF(x, y), button, buttons, Qt::NoModifier));
}

} // namespace

void App::setMainWidget(QWidget* widget)
{
    m_mainWidget = widget;
    m_blender = new BlenderWidget;
    m_blender->setObjectName(QStringLiteral("MainWidgetBlender"));
    m_blender->setParent(widget);
    m_blender->hide();
}

QWidget* App::mainWidget() const
{
    return m_mainWidget;
}

void App::slotFocusChanged(QWidget* oldWidget, QWidget* newWidget)
{
    Q_UNUSED(oldWidget)
    Q_UNUSED(newWidget)
    if (!m_mainWidget || !m_blender)
        return;
    // The focus arguments are ignored. The overlay shows exactly when the active window is not the
    // main widget, which includes the case where no window is active.
    slotSetBlendMainWidget(QApplication::activeWindow() != m_mainWidget);
}

void App::slotSetBlendMainWidget(bool blend)
{
    if (!m_mainWidget || !m_blender)
        return;
    if (!blend) {
        m_blender->hide();
        return;
    }
    // The size is taken when blending starts, so a resize while the overlay is shown leaves it at
    // the old size.
    m_blender->setFixedSize(m_mainWidget->width(), m_mainWidget->height());
    m_blender->show();
    m_blender->raise();
}

bool App::isChildWidget(QWidget* widget, QObject* parent)
{
    if (!widget || !parent)
        return false;
    // findChildren searches recursively, so any descendant counts, not only direct children.
    return parent->findChildren<QObject*>().contains(widget);
}

QWidget* App::findWidget(const QString& className)
{
    // A matching top-level widget returns at once. Otherwise a child match under a later top-level
    // widget replaces one found under an earlier one.
    QWidget* result = nullptr;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* top : tops) {
        if (QLatin1String(top->metaObject()->className()) == className)
            return top;
        const QList<QWidget*> children = top->findChildren<QWidget*>();
        for (QWidget* child : children) {
            if (QLatin1String(child->metaObject()->className()) == className) {
                result = child;
                break;
            }
        }
    }
    return result;
}

void App::postMousePress(QObject* target, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    postMouse(QEvent::MouseButtonPress, target, x, y, button, buttons);
}

void App::postMouseRelease(QObject* target, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    postMouse(QEvent::MouseButtonRelease, target, x, y, button, buttons);
}

QPoint App::clickPoint(QWidget* widget, int x, int y)
{
    const QSize size = widget ? widget->size() : QSize(0, 0);
    // A negative coordinate means the centre on that axis: a 100×40 widget with x -1 and y 5 gives
    // (50, 5).
    return QPoint(x >= 0 ? x : size.width() / 2, y >= 0 ? y : size.height() / 2);
}

void App::simulateClick(QWidget* widget, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    if (!widget)
        return;
    const QPoint at = clickPoint(widget, x, y);
    postMousePress(widget, at.x(), at.y(), button, buttons);
    postMouseRelease(widget, at.x(), at.y(), button, buttons);
}

} // namespace QMWidgets
