/*
 * A TopWidget with no maximise, minimise or close button that shows licence HTML in a read-only
 * text view above Agree and Disagree. Agree stores true under "License" through App and accepts
 * the dialog. Disagree calls TopWidget::reject directly. hasAgreed reads the same setting back.
 */
#include "LicenseDialog.h"

#include "App.h"
#include "WidgetStyle.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTextEdit>

namespace QMWidgets {

namespace {
const QString kLicenseKey = QStringLiteral("License");
}

LicenseDialog::LicenseDialog(QWidget* parent)
    : TopWidget(true, parent)
{
    hideMaximizeButton();
    hideMinimizeButton();
    hideCloseButton();
    setTitle(QCoreApplication::applicationName() + QLatin1Char(' ') + tr("License Agreement"));

    auto* agreeButton = new QPushButton(tr("&Agree"));
    auto* disagreeButton = new QPushButton(tr("&Disagree"));
    stylePushButton(agreeButton);
    stylePushButton(disagreeButton);
    connect(agreeButton, &QPushButton::clicked, this, &LicenseDialog::slotAccept);
    connect(disagreeButton, &QPushButton::clicked, this, &TopWidget::reject);

    m_textView = new QTextEdit;
    m_textView->setReadOnly(true);
    // The fixed white and black keep the text readable whatever style the application uses.
    m_textView->setStyleSheet(QStringLiteral("background:white; color:black"));

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(2, 2, 2, 2);
    buttons->setSpacing(2);
    buttons->addStretch(1);
    buttons->addWidget(agreeButton);
    buttons->addWidget(disagreeButton);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(6, 6, 6, 6);
    content->setSpacing(6);
    content->addWidget(m_textView);
    content->addLayout(buttons);
    contentLayout()->addLayout(content);
}

void LicenseDialog::setText(const QString& html)
{
    m_textView->setHtml(html);
}

QTextEdit* LicenseDialog::textView() const
{
    return m_textView;
}

bool LicenseDialog::hasAgreed()
{
    const App* app = App::instance();
    // Without an App, or before any agreement, this is false.
    return app && app->value(kLicenseKey, false).toBool();
}

void LicenseDialog::slotAccept()
{
    // Without an App the agreement is not stored, but the dialog is still accepted.
    if (App* app = App::instance())
        app->setValue(kLicenseKey, true);
    accept();
}

void LicenseDialog::slotDisagree()
{
}

} // namespace QMWidgets
