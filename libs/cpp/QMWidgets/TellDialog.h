#pragma once

#include <QDialog>

class QLabel;

namespace QMWidgets {

// Lays out a share or join dialog: optional message, the panel centred, a
// centred "Close" button (alone in a column on a small screen).
void layoutPanelDialog(QDialog* dialog, QLabel* message, QWidget* panel, const QString& closeText);

// The "Share" command's dialog: a request to share and the share panel.
class TellDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TellDialog(QWidget* parent = nullptr);
};

} // namespace QMWidgets
