/*
 * A reminder dialog titled Share that ends its message with a request to share, above the share
 * panel.
 */
#include "TellReminderDialog.h"

#include "TellWidget.h"

namespace QMWidgets {

TellReminderDialog::TellReminderDialog(QWidget* parent)
    : ReminderDialog(parent)
{
    setWindowTitle(tr("Share"));
    finishMessage(tr("<br>Share it with Your Friends.<br>Thanks!"));
    embedPanel(new TellWidget);
}

} // namespace QMWidgets
