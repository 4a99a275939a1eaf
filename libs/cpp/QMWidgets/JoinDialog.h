#pragma once

#include <QDialog>

namespace QMWidgets {

// The "Join Us" command's dialog: the join panel with its own invitation.
class JoinDialog : public QDialog
{
    Q_OBJECT

public:
    explicit JoinDialog(QWidget* parent = nullptr);
};

} // namespace QMWidgets
