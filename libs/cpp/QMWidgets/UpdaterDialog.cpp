/*
 * Shows the outcome of an update check as a Yes/No question, with a check box for the
 * "checkupdates" setting. Both buttons close the dialog through reject; Yes first opens the maker
 * site's updates page. Because of that, the dialog's result never tells the two buttons apart. The
 * check box reads the setting once in the constructor and writes it on each toggle by the user.
 */
#include "UpdaterDialog.h"

#include "App.h"
#include "MakerSite.h"
#include "WidgetStyle.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUrl>

namespace QMWidgets {

namespace {
const QString kSetting = QStringLiteral("checkupdates");
}

UpdaterDialog::UpdaterDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(QCoreApplication::applicationName() + tr(" Updates Notification"));

    pictureLabel = new QLabel;
    textLabel = new QLabel;
    checkBox = new QCheckBox;
    connect(checkBox, &QCheckBox::toggled, this, &UpdaterDialog::slotSetChecked);

    auto* yes = new QPushButton(tr("Yes"));
    auto* no = new QPushButton(tr("No"));
    connect(yes, &QPushButton::clicked, this, &UpdaterDialog::slotUpdate);
    connect(no, &QPushButton::clicked, this, &UpdaterDialog::slotCancel);
    stylePushButton(yes);
    stylePushButton(no);

    const App* app = App::instance();
    // On a small screen the two buttons are stacked; without an App instance they sit side by
    // side.
    auto* buttons = new QBoxLayout(app && app->isSmallScreen() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(3);
    buttons->addWidget(yes);
    buttons->addWidget(no);

    auto* check = new QHBoxLayout;
    check->setContentsMargins(2, 2, 2, 2);
    check->setSpacing(1);
    check->addWidget(checkBox);
    check->addWidget(new QLabel(tr("Check for updates on start")));
    check->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(pictureLabel);
    layout->addWidget(textLabel);
    layout->addLayout(buttons);
    layout->addLayout(check);

    // The stored state is shown, not written back: only the user's toggle writes.
    {
        const QSignalBlocker quiet(checkBox);
        // Without an App instance the box starts checked, and toggling it later stores nothing.
        checkBox->setChecked(app ? app->value(kSetting, true).toBool() : true);
    }
}

void UpdaterDialog::setText(const QString& text)
{
    textLabel->setText(text);
}

void UpdaterDialog::setPixmap(const QPixmap& pixmap)
{
    pictureLabel->setPixmap(pixmap);
}

void UpdaterDialog::slotCancel()
{
    reject();
}

void UpdaterDialog::slotUpdate()
{
    // TolerantMode lets QUrl take the joined string as typed; "/updates/" is appended to whatever
    // MakerSite::site() returns.
    QDesktopServices::openUrl(QUrl(MakerSite::site() + QStringLiteral("/updates/"), QUrl::TolerantMode));
    reject();
}

void UpdaterDialog::slotSetChecked(bool checked)
{
    if (App* app = App::instance())
        app->setValue(kSetting, checked);
}

} // namespace QMWidgets
