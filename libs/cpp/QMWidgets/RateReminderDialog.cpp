/*
 * Completes the base dialog's message for a rating request, relabels and focuses the "now" button,
 * and hides the second "Maybe Later".
 */
#include "RateReminderDialog.h"

#include <QLabel>
#include <QPushButton>

namespace QMWidgets {

RateReminderDialog::RateReminderDialog(QWidget* parent)
    : ReminderDialog(parent)
{
    finishMessage(tr("<br>please rate it in the App Store.<br>Thanks!"));
    m_nowButton->setText(tr("&Rate It Now"));
    m_nowButton->setFocus(Qt::OtherFocusReason);
    m_maybeLaterButton2->hide();
}

} // namespace QMWidgets
