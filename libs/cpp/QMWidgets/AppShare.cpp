#include "App.h"

namespace QMWidgets {

void App::slotShareApp()
{
}

void App::slotJoin()
{
}

} // namespace QMWidgets
