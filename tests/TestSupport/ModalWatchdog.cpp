/*
 * Checks the application's active modal widget every 250 ms. When the same widget has stayed on
 * top for the limit, it reports it and rejects or closes it: inside a test function as a test
 * failure, otherwise as a warning. m_watched and m_since carry state between checks. The timer
 * starts in the constructor, so no further call is needed.
 */
#include "ModalWatchdog.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QtTest>

namespace ArpelioTest {

ModalWatchdog::ModalWatchdog(int limitMs)
    : m_limitMs(limitMs)
{
    m_timer.setInterval(250);
    connect(&m_timer, &QTimer::timeout, this, &ModalWatchdog::check);
    m_timer.start();
}

void ModalWatchdog::check()
{
    QWidget* modal = QApplication::activeModalWidget();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A different modal widget, or none, restarts the clock.
    if (modal != m_watched) {
        m_watched = modal;
        m_since = now;
        return;
    }
    if (!modal || now - m_since < m_limitMs)
        return;

    const QString message = QStringLiteral("modal dialog \"%1\" (%2) left unanswered; rejected")
                                .arg(modal->windowTitle(), QString::fromLatin1(modal->metaObject()->className()));
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    else
        qWarning("%s", qPrintable(message));
    // Cleared before closing, so that whatever is modal at the next check is timed afresh rather
    // than reported again at once.
    m_watched = nullptr;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

} // namespace ArpelioTest
