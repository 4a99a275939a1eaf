#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

namespace ArpelioTest {

// Answers the next modal dialog by clicking the button with the given text
// (ampersands ignored). When no such dialog turns up before the deadline it
// records the failure and, if a modal dialog is open after all, rejects it so
// that the test never hangs.
class ModalAnswerer : public QObject
{
    Q_OBJECT

public:
    explicit ModalAnswerer(const QString& buttonText, int deadlineMs = 5000);
    // Presses Escape on the next modal dialog instead of clicking a button.
    static ModalAnswerer* escape(int deadlineMs = 5000);

    bool answered() const;
    QString error() const;
    // Window title and the texts of the dialog's visible buttons, as seen when answered.
    QString seenTitle() const;
    QStringList seenButtons() const;
    // The texts of the dialog's visible labels, one a line.
    QString seenText() const;

private slots:
    void poll();

private:
    QString m_buttonText;
    bool m_escape = false;
    bool m_answered = false;
    QString m_error;
    QString m_seenTitle;
    QStringList m_seenButtons;
    QString m_seenText;
    QTimer m_timer;
    qint64 m_deadline = 0;
};

} // namespace ArpelioTest
