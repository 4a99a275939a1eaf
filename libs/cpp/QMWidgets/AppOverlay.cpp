#include "App.h"

namespace QMWidgets {

QWidget* App::mainWidget() const
{
    return m_mainWidget;
}

void App::slotFocusChanged(QWidget* oldWidget, QWidget* newWidget)
{
    Q_UNUSED(oldWidget)
    Q_UNUSED(newWidget)
}

void App::slotSetBlendMainWidget(bool blend)
{
    Q_UNUSED(blend)
}

} // namespace QMWidgets
