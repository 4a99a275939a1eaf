#pragma once

#include "ReminderDialog.h"

namespace QMWidgets {

// Invites the user to follow the maker, with the join panel and its own text.
class JoinReminderDialog : public ReminderDialog
{
    Q_OBJECT

public:
    explicit JoinReminderDialog(QWidget* parent = nullptr);
};

} // namespace QMWidgets
