#include "App.h"

namespace QMWidgets {

HelpDialog* App::helpDialog() const
{
    return nullptr;
}

void App::slotHelp()
{
}

} // namespace QMWidgets
