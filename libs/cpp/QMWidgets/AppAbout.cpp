#include "App.h"

namespace QMWidgets {

void App::slotAbout()
{
}

} // namespace QMWidgets
