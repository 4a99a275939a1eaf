#pragma once

#include "ReminderDialog.h"

namespace QMWidgets {

// Asks the user to rate the application: "Maybe Later", "Never Ask Me Again", "Rate It Now".
class RateReminderDialog : public ReminderDialog
{
    Q_OBJECT

public:
    explicit RateReminderDialog(QWidget* parent = nullptr);
};

} // namespace QMWidgets
