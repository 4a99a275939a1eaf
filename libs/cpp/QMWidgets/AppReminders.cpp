#include "App.h"

namespace QMWidgets {

void App::slotCallRateReminderInternal()
{
}

void App::slotCallRateReminder()
{
}

void App::slotCallTellReminder()
{
}

void App::slotCallJoinReminder()
{
}

} // namespace QMWidgets
