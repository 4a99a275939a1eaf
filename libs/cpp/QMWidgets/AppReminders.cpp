/*
 * Shows a dialog every few starts asking the user to rate, share or join, until the user answers
 * Now or Never. A schedule or call slot stores the kind and arms a single-shot check after
 * m_reminderDelay ms. The check counts its runs in the AutoReminderCount setting and shows the
 * dialog when the count is a multiple of the period.
 */
#include "App.h"

#include "JoinReminderDialog.h"
#include "RateReminderDialog.h"
#include "TellReminderDialog.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QTime>
#include <QTimer>

#include <climits>

namespace QMWidgets {

namespace {
// Bit values, so several kinds can be passed together to chooseReminderKind().
enum ReminderKind { RateKind = 1, TellKind = 2, JoinKind = 4, ByEdition = 8 };

// With two or three kinds set, one is drawn at random, seeded by the current millisecond; one
// kind, or ByEdition alone, needs no draw. For example, RateKind|JoinKind (5) gives RateKind or
// JoinKind with even odds.
int chooseReminderKind(int kinds)
{
    if (kinds == ByEdition)
        return App::isStoreEdition() ? RateKind : TellKind;
    QRandomGenerator random(quint32(QTime::currentTime().msec()));
    const bool rate = kinds & RateKind;
    const bool tell = kinds & TellKind;
    const bool join = kinds & JoinKind;
    if (rate && tell && join) {
        static const int choice[] = { RateKind, TellKind, JoinKind };
        return choice[random.bounded(3)];
    }
    if (rate && tell)
        return random.bounded(2) == 0 ? RateKind : TellKind;
    if (rate && join)
        return random.bounded(2) == 0 ? RateKind : JoinKind;
    if (tell && join)
        return random.bounded(2) == 0 ? JoinKind : TellKind;
    return kinds;
}
}

void App::armReminderCheck()
{
    QTimer::singleShot(m_reminderDelay, this, SLOT(slotCallRateReminderInternal()));
}

void App::scheduleReminder(int period, int kinds)
{
    m_reminderKind = chooseReminderKind(kinds);
    m_reminderPeriod = period;
    armReminderCheck();
}

void App::scheduleRateReminder(int period)
{
    scheduleReminder(period, RateKind);
}

void App::scheduleTellReminder(int period)
{
    scheduleReminder(period, TellKind);
}

void App::scheduleJoinReminder(int period)
{
    scheduleReminder(period, JoinKind);
}

void App::setReminderPeriod(int period)
{
    m_reminderPeriod = period;
}

void App::setReminderDelay(int delay)
{
    m_reminderDelay = delay;
}

// Unlike scheduleReminder(), these keep the current period.
void App::slotCallRateReminder()
{
    m_reminderKind = RateKind;
    armReminderCheck();
}

void App::slotCallTellReminder()
{
    m_reminderKind = TellKind;
    armReminderCheck();
}

void App::slotCallJoinReminder()
{
    m_reminderKind = JoinKind;
    armReminderCheck();
}

void App::slotCallRateReminderInternal()
{
    // The dialog's own event loop may run a check armed meanwhile; it must
    // neither stack a second dialog nor count a start.
    if (m_reminderShowing)
        return;
    if (!value(QStringLiteral("AutoReminder"), true).toBool())
        return;
    const int count = value(QStringLiteral("AutoReminderCount"), 1).toInt();
    // A period below 1 would divide by zero; it shows the reminder every time.
    const int period = qMax(1, m_reminderPeriod);
    // With period 3 and a stored count starting at 1, the dialog shows on the checks counted 3, 6,
    // 9 and so on.
    if (count % period == 0) {
        QWidget* parent = QApplication::activeWindow();
        QPointer<ReminderDialog> dialog;
        if (m_reminderKind == RateKind)
            dialog = new RateReminderDialog(parent);
        else if (m_reminderKind == TellKind)
            dialog = new TellReminderDialog(parent);
        else
            dialog = new JoinReminderDialog(parent);
        m_reminderShowing = true;
        dialog->exec();
        m_reminderShowing = false;
        // The parent window may have taken the dialog with it meanwhile.
        const int answer = dialog ? dialog->result() : ReminderDialog::NoAnswer;
        // Now opens the rating page whatever the dialog's kind; Now and Never both stop further
        // reminders.
        if (answer == ReminderDialog::Now) {
            slotRateApp();
            setValue(QStringLiteral("AutoReminder"), false);
        } else if (answer == ReminderDialog::Never) {
            setValue(QStringLiteral("AutoReminder"), false);
        }
        delete dialog;
    }
    // The count grows on every check that gets this far, whether or not a dialog was shown, and
    // restarts at 1 rather than overflowing.
    const qint64 next = qint64(count) + 1;
    setValue(QStringLiteral("AutoReminderCount"), next > INT_MAX || next < 0 ? 1 : int(next));
}

} // namespace QMWidgets
