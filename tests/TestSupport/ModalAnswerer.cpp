/*
 * Answers a modal dialog from a timer that fires every 10 ms, including inside the dialog's own
 * event loop. While a modal widget is visible, each poll records its title, visible button texts
 * and label texts. It then either sends Escape or clicks the button whose text matches. Once the
 * deadline has passed, it records an error and closes any modal still open.
 */
#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

namespace ArpelioTest {

namespace {
QString plain(QString text)
{
    // Drops mnemonic markers, so "&Yes" becomes "Yes".
    return text.remove(QLatin1Char('&'));
}
}

ModalAnswerer::ModalAnswerer(const QString& buttonText, int deadlineMs)
    : m_buttonText(buttonText)
{
    // An absolute wall-clock time in ms, which poll() compares against the current time.
    m_deadline = QDateTime::currentMSecsSinceEpoch() + deadlineMs;
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start();
}

ModalAnswerer* ModalAnswerer::escape(int deadlineMs)
{
    // The answerer has no parent, so the caller owns it.
    auto* answerer = new ModalAnswerer(QString(), deadlineMs);
    answerer->m_escape = true;
    return answerer;
}

bool ModalAnswerer::answered() const
{
    return m_answered;
}

QString ModalAnswerer::error() const
{
    return m_error;
}

QString ModalAnswerer::seenTitle() const
{
    return m_seenTitle;
}

QStringList ModalAnswerer::seenButtons() const
{
    return m_seenButtons;
}

QString ModalAnswerer::seenText() const
{
    return m_seenText;
}

void ModalAnswerer::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // A hidden modal counts as none, so only the deadline branch can act on it.
    if (modal && modal->isVisible()) {
        m_seenTitle = modal->windowTitle();
        m_seenButtons.clear();
        const auto buttons = modal->findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons) {
            if (button->isVisibleTo(modal))
                m_seenButtons << plain(button->text());
        }
        QStringList texts;
        const auto labels = modal->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            if (label->isVisibleTo(modal) && !label->text().isEmpty())
                texts << label->text();
        }
        m_seenText = texts.join(QLatin1Char('\n'));
        if (m_escape) {
            m_timer.stop();
            m_answered = true;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(modal, &press);
            return;
        }
        // Ampersands are removed from both texts before comparing, and the first visible match
        // wins.
        for (QAbstractButton* button : buttons) {
            if (button->isVisibleTo(modal) && plain(button->text()) == plain(m_buttonText)) {
                m_timer.stop();
                m_answered = true;
                button->click();
                return;
            }
        }
    }
    // This branch is also reached while a modal is open but has no button with the wanted text.
    if (QDateTime::currentMSecsSinceEpoch() > m_deadline) {
        m_timer.stop();
        m_error = modal ? QStringLiteral("no button \"%1\" in the modal dialog").arg(m_buttonText)
                        : QStringLiteral("no modal dialog appeared");
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else if (modal)
            modal->close();
    }
}

} // namespace ArpelioTest
