#include "App.h"

namespace QMWidgets {

void App::slotContactUs()
{
}

void App::slotTellFriend()
{
}

void App::slotShowMoreApps()
{
}

void App::slotRateApp()
{
}

void App::slotSupportPage()
{
}

} // namespace QMWidgets
