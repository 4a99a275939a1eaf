/*
 * Shows the introduction: a `HelpViewArea` slide show above a row with "Never show on start" and
 * "Close". A stored flag, kept through `App::instance()`, makes `shouldShowOnStart` false and
 * hides the Never button. That button stores the flag and accepts; Close rejects. The slide show
 * runs only while the dialog is visible, started in `showEvent` and stopped in `hideEvent`.
 */
#include "HelpDialog.h"

#include "App.h"
#include "HelpViewArea.h"
#include "WidgetStyle.h"

#include <QBoxLayout>
#include <QPushButton>

namespace QMWidgets {

namespace {
const char* const neverShowKey = "NeverShowItAgain";

bool neverShow()
{
    // False when the flag has never been stored.
    return App::instance()->value(QLatin1String(neverShowKey), false).toBool();
}
}

HelpDialog::HelpDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QCoreApplication::applicationName() + tr(" Introduction"));
    setObjectName(QStringLiteral("Dialog"));

    // The buttons are made without a parent; the layout below takes them over.
    auto* closeButton = new QPushButton(tr("&Close"));
    m_neverShowButton = new QPushButton(tr("&Never show on start"));
    stylePushButton(closeButton);
    stylePushButton(m_neverShowButton);
    connect(closeButton, &QPushButton::clicked, this, &HelpDialog::slotReject);
    connect(m_neverShowButton, &QPushButton::clicked, this, &HelpDialog::slotNeverShowItAgain);

    m_viewArea = new HelpViewArea;

    // On a small screen the buttons are stacked. The leading stretch pushes them to the end of the
    // row or column.
    auto* buttonRow = new QBoxLayout(App::instance()->isSmallScreen() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(5);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_neverShowButton);
    buttonRow->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(m_viewArea);
    layout->addLayout(buttonRow);

    // The keyboard starts on Close, not on the choice that cannot be undone here.
    closeButton->setFocus(Qt::OtherFocusReason);
}

void HelpDialog::addSlide(const QString& path)
{
    m_viewArea->addSlide(path);
}

bool HelpDialog::shouldShowOnStart()
{
    return !neverShow();
}

void HelpDialog::showEvent(QShowEvent* event)
{
    // Read again on each showing, so a choice made in an earlier one hides the button now.
    m_neverShowButton->setVisible(!neverShow());
    m_viewArea->slotStartSlideShow();
    QDialog::showEvent(event);
}

void HelpDialog::hideEvent(QHideEvent* event)
{
    m_viewArea->slotStopSlideShow();
    QDialog::hideEvent(event);
}

void HelpDialog::slotReject()
{
    reject();
}

void HelpDialog::slotNeverShowItAgain()
{
    // Stored before `accept()`, so the flag is already set when the dialog's caller resumes.
    App::instance()->setValue(QLatin1String(neverShowKey), true);
    accept();
}

} // namespace QMWidgets
