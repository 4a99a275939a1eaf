/*
 * Opens the share and join dialogs modally over the active window; each dialog is freed when its
 * slot returns.
 */
#include "App.h"

#include "JoinDialog.h"
#include "TellDialog.h"

namespace QMWidgets {

void App::slotShareApp()
{
    TellDialog dialog(QApplication::activeWindow());
    dialog.exec();
}

void App::slotJoin()
{
    JoinDialog dialog(QApplication::activeWindow());
    dialog.exec();
}

} // namespace QMWidgets
