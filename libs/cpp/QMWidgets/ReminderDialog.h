#pragma once

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace QMWidgets {

// Base of the rate, tell and join reminders: title, logo, a rich-text message,
// four answer buttons and the answer that closed the dialog.
class ReminderDialog : public QDialog
{
    Q_OBJECT

public:
    enum Answer { NoAnswer = 0, Now = 1, MaybeLater = 2, Never = 3 };

    explicit ReminderDialog(QWidget* parent = nullptr);

    // The button that closed the dialog (Answer); 0 after Escape or the close button.
    int result() const;

public slots:
    void slotNow();
    void slotMaybeLater();
    void slotNeverAskMeAgain();

protected:
    void focusInEvent(QFocusEvent* event) override;
    // Appends to the message and closes its heading and centring.
    void finishMessage(const QString& text);
    // The share and join reminders: the panel between stretches, only the
    // second "Maybe Later" and "Never Ask Me Again" shown.
    void embedPanel(QWidget* panel);

    QLabel* m_textLabel = nullptr;
    int m_result = NoAnswer;
    QPushButton* m_nowButton = nullptr;
    QPushButton* m_maybeLaterButton = nullptr;
    QPushButton* m_maybeLaterButton2 = nullptr;
    QPushButton* m_neverButton = nullptr;
    QHBoxLayout* m_contentBox = nullptr;
    QLabel* m_logoLabel = nullptr;
};

} // namespace QMWidgets
