#include "App.h"

namespace QMWidgets {

void App::slotStartCount()
{
}

} // namespace QMWidgets
