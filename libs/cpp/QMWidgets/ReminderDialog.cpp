/*
 * Builds the reminder window from three stacked parts: a logo and message row, an initially empty
 * content box, and the answer buttons. The constructor leaves the message's heading and centring
 * tags open, so a subclass must call finishMessage to close them. Each answer slot stores an
 * Answer in m_result and accepts, so the caller reads result() after exec. Small screens get
 * vertical rows and a smaller heading.
 */
#include "ReminderDialog.h"

#include "App.h"
#include "WidgetStyle.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace QMWidgets {

namespace {
bool smallScreen()
{
    // This is asked afresh on each call. The opening tag in the constructor and the closing tag in
    // finishMessage are chosen by separate calls, so both calls must give the same answer.
    return App::instance()->isSmallScreen();
}
}

ReminderDialog::ReminderDialog(QWidget* parent)
    : QDialog(parent)
{
    const QString appName = QCoreApplication::applicationName();
    setWindowTitle(tr("Help Spread the Word about \"") + appName + QLatin1Char('"'));
    setObjectName(QStringLiteral("Dialog"));

    m_nowButton = new QPushButton;
    m_maybeLaterButton = new QPushButton(tr("&Maybe Later"));
    m_maybeLaterButton2 = new QPushButton(tr("&Maybe Later"));
    m_neverButton = new QPushButton(tr("&Never Ask Me Again"));
    // The four buttons get the shared push-button look before they go into the layouts.
    for (QPushButton* button : { m_nowButton, m_maybeLaterButton, m_maybeLaterButton2, m_neverButton })
        stylePushButton(button);
    connect(m_nowButton, SIGNAL(clicked()), this, SLOT(slotNow()));
    connect(m_maybeLaterButton, SIGNAL(clicked()), this, SLOT(slotMaybeLater()));
    connect(m_maybeLaterButton2, SIGNAL(clicked()), this, SLOT(slotMaybeLater()));
    connect(m_neverButton, SIGNAL(clicked()), this, SLOT(slotNeverAskMeAgain()));

    const bool small = smallScreen();
    // Leaves <CENTER> and <H3> (or <H4>) open; finishMessage appends the rest of the sentence and
    // closes them.
    m_textLabel = new QLabel(QStringLiteral("<CENTER>") + (small ? QStringLiteral("<H4>") : QStringLiteral("<H3>"))
                             + tr("If you like ") + appName + tr("-App,"));
    m_textLabel->setTextFormat(Qt::RichText);
    m_textLabel->setMinimumHeight(90);

    m_logoLabel = new QLabel;
    m_logoLabel->setObjectName(QStringLiteral("LogoLabel"));
    m_logoLabel->setFixedSize(90, 90);

    m_contentBox = new QHBoxLayout;
    m_contentBox->setContentsMargins(0, 0, 0, 0);
    m_contentBox->setSpacing(0);

    QBoxLayout* messageRow = nullptr;
    // On a small screen the logo sits centred above the message instead of beside it.
    if (small) {
        auto* logoRow = new QHBoxLayout;
        logoRow->setContentsMargins(0, 0, 0, 0);
        logoRow->addStretch(0);
        logoRow->addWidget(m_logoLabel);
        logoRow->addStretch(0);
        messageRow = new QVBoxLayout;
        messageRow->addLayout(logoRow);
    } else {
        messageRow = new QHBoxLayout;
        messageRow->addWidget(m_logoLabel);
    }
    messageRow->addWidget(m_textLabel);
    messageRow->setContentsMargins(0, 0, 0, 0);
    messageRow->setSpacing(5);

    QBoxLayout* buttonRow = small ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(5);
    // The order is fixed here. Subclasses choose which of the four buttons stay visible, for
    // example the rating dialog hides the second "Maybe Later".
    buttonRow->addWidget(m_maybeLaterButton);
    buttonRow->addWidget(m_neverButton);
    buttonRow->addWidget(m_maybeLaterButton2);
    buttonRow->addWidget(m_nowButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(1);
    layout->addLayout(messageRow);
    layout->addLayout(m_contentBox);
    layout->addLayout(buttonRow);
}

// This hides QDialog::result(). Called through a QDialog pointer, it gives the accept code instead
// of the Answer.
int ReminderDialog::result() const
{
    return m_result;
}

void ReminderDialog::finishMessage(const QString& text)
{
    // Appends the text, then the closing heading tag that matches the opening one, and finally
    // </CENTER>.
    m_textLabel->setText(m_textLabel->text() + text + (smallScreen() ? QStringLiteral("</H4>") : QStringLiteral("</H3>"))
                         + QStringLiteral("</CENTER>"));
}

void ReminderDialog::embedPanel(QWidget* panel)
{
    // Only the second "Maybe Later" and "Never Ask Me Again" remain. The stretches on both sides
    // centre the panel horizontally.
    m_nowButton->hide();
    m_maybeLaterButton->hide();
    m_contentBox->addStretch(1);
    m_contentBox->addWidget(panel);
    m_contentBox->addStretch(1);
}

void ReminderDialog::slotNow()
{
    m_result = Now;
    // Every answer button accepts the dialog, so exec() cannot tell the answers apart; only
    // m_result can. Escape rejects the dialog and leaves m_result at NoAnswer.
    accept();
}

void ReminderDialog::slotMaybeLater()
{
    m_result = MaybeLater;
    accept();
}

void ReminderDialog::slotNeverAskMeAgain()
{
    m_result = Never;
    accept();
}

void ReminderDialog::focusInEvent(QFocusEvent* event)
{
    QDialog::focusInEvent(event);
    // isVisibleTo checks visibility relative to the dialog, so the check holds even before the
    // dialog itself is shown.
    QPushButton* target = m_maybeLaterButton2->isVisibleTo(this) ? m_maybeLaterButton2 : m_maybeLaterButton;
    target->setFocus(Qt::OtherFocusReason);
}

} // namespace QMWidgets
