/*
 * Builds the share panel: a column of buttons, one per network plus e-mail. Each network button
 * opens the application's share address for that network in the desktop's handler, and the e-mail
 * button calls the application's slotTellFriend. The table in addSocialButtons sets the order,
 * which buttons are visible and which slot of the receiver each button calls.
 */
#include "TellWidget.h"

#include "App.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>

namespace QMWidgets {

void setupSocialButton(QPushButton* button, const QString& name)
{
    button->setFlat(true);
    button->setFixedSize(190, 35);
    button->setObjectName(name);
    button->setCheckable(true);
}

void addSocialButtons(QBoxLayout* layout, QObject* receiver, const QString& suffix)
{
    const App* app = App::instance();
    // There is one entry per button, in layout order; the slots are connected by name, so the
    // receiver must declare every one.
    const struct {
        const char* network;
        bool shown;
        const char* slot;
    } buttons[] = {
        { "FaceBook", !app->facebookUrl().isEmpty(), SLOT(slotFaceBookClicked()) },
        { "Twitter", !app->twitterUrl().isEmpty(), SLOT(slotTwitterClicked()) },
        { "VKontakte", !app->vkontakteUrl().isEmpty(), SLOT(slotVKontakteClicked()) },
        { "Email", true, SLOT(slotEmailClicked()) },
    };
    for (const auto& entry : buttons) {
        auto* button = new QPushButton;
        setupSocialButton(button, QLatin1String(entry.network) + suffix);
        // Hidden buttons are still added and connected, so the layout always holds four buttons.
        if (!entry.shown)
            button->hide();
        QObject::connect(button, SIGNAL(clicked()), receiver, entry.slot);
        layout->addWidget(button);
    }
}

namespace {
void openAddress(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}
}

TellWidget::TellWidget(QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(10, 10, 10, 10);
    // The suffix gives object names such as FaceBookShareButton, by which the style sheet picks
    // each picture.
    addSocialButtons(layout, this, QStringLiteral("ShareButton"));
}

void TellWidget::slotFaceBookClicked()
{
    openAddress(App::instance()->facebookUrl());
}

void TellWidget::slotTwitterClicked()
{
    openAddress(App::instance()->twitterUrl());
}

void TellWidget::slotVKontakteClicked()
{
    openAddress(App::instance()->vkontakteUrl());
}

void TellWidget::slotEmailClicked()
{
    App::instance()->slotTellFriend();
}

} // namespace QMWidgets
