#pragma once

#include "ReminderDialog.h"

namespace QMWidgets {

// Asks the user to share the application, with the share panel.
class TellReminderDialog : public ReminderDialog
{
    Q_OBJECT

public:
    explicit TellReminderDialog(QWidget* parent = nullptr);
};

} // namespace QMWidgets
