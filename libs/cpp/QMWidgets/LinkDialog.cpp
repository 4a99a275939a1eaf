/*
 * Builds a modal offer of the video tutorial. It shows a picture carrying the question, Yes and No
 * buttons, and a check box that records in the application settings whether the offer may appear
 * again. Yes builds the tutorial address from the application's language and the configured site,
 * closes the dialog as accepted and opens the address in the desktop browser. No rejects the
 * dialog. The check box writes the setting on each toggle, so the choice is kept whichever button
 * then closes the dialog.
 */
#include "LinkDialog.h"

#include "App.h"
#include "MakerSite.h"
#include "WidgetStyle.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace QMWidgets {

namespace {
const QString kShowKey = QStringLiteral("ShowTutoralDialog");
}

LinkDialog::LinkDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QCoreApplication::applicationName() + QStringLiteral(" Information"));

    App* app = App::instance();
    m_dontShowCheck = new QCheckBox;
    // Checked only when an application object exists and the stored value is false. With no
    // application object, or no stored value (read as true), the box starts unchecked.
    m_dontShowCheck->setChecked(app && !app->value(kShowKey, true).toBool());

    auto* yesButton = new QPushButton(tr("&Yes"));
    auto* noButton = new QPushButton(tr("&No"));
    stylePushButton(yesButton);
    stylePushButton(noButton);
    connect(yesButton, &QPushButton::clicked, this, &LinkDialog::slotGoToLink);
    connect(noButton, &QPushButton::clicked, this, &LinkDialog::slotReject);
    // Connected after setChecked above, so the initial state writes nothing; only a toggle by the
    // user stores the setting.
    connect(m_dontShowCheck, &QCheckBox::toggled, this, &LinkDialog::slotRememberToggled);

    auto* picture = new QLabel;
    picture->setStyleSheet(QStringLiteral("QLabel{background-image: url(:/pix/nemo2.jpg);}"));
    picture->setFixedSize(360, 177);
    picture->setWordWrap(true);
    picture->setText(QStringLiteral("<CENTER><H3>") + tr("Do you want to know what you can achieve<BR>with Ostrana?")
        + tr("<BR>(Watch the Video Introduction)</H3></CENTER>"));

    auto* checkRow = new QHBoxLayout;
    checkRow->setContentsMargins(0, 0, 0, 0);
    checkRow->setSpacing(1);
    checkRow->addWidget(m_dontShowCheck);
    checkRow->addWidget(new QLabel(tr("Do not show this dialog again")));
    checkRow->addStretch(1);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(5);
    buttonRow->addWidget(yesButton);
    buttonRow->addWidget(noButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(picture);
    layout->addLayout(buttonRow);
    layout->addLayout(checkRow);
}

QString LinkDialog::tutorialUrl(const QString& language)
{
    // A language containing "en", such as "en_US", maps to the site root, so site S gives
    // S/tutorial/tutorial.htm. Any other language gets its own folder: "de" gives
    // S/de/tutorial/tutorial.htm.
    const QString folder = language.contains(QLatin1String("en")) ? QString() : language + QLatin1Char('/');
    return MakerSite::site() + QLatin1Char('/') + folder + QStringLiteral("tutorial/tutorial.htm");
}

void LinkDialog::slotGoToLink()
{
    App* app = App::instance();
    const QString address = tutorialUrl(app ? app->language() : QString());
    // The dialog closes as accepted before the browser is asked for the page, and openUrl's result
    // is not looked at.
    accept();
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void LinkDialog::slotReject()
{
    reject();
}

void LinkDialog::slotRememberToggled(bool checked)
{
    // Stores the inverse of the box: a checked "do not show" writes false. Without an application
    // object nothing is stored.
    if (App* app = App::instance())
        app->setValue(kShowKey, !checked);
}

} // namespace QMWidgets
