/*
 * A ReminderDialog that hides its own text label and embeds a JoinWidget in its panel instead.
 */
#include "JoinReminderDialog.h"

#include "JoinWidget.h"

#include <QLabel>

namespace QMWidgets {

JoinReminderDialog::JoinReminderDialog(QWidget* parent)
    : ReminderDialog(parent)
{
    setWindowTitle(tr("Join Us"));
    m_textLabel->hide();
    embedPanel(new JoinWidget);
}

} // namespace QMWidgets
