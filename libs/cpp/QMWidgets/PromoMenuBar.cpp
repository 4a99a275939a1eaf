/*
 * Builds a page's menu bar. It has a drop-down More button on the left, a centre area for caller
 * widgets between two stretches, a right area, and then a row of fixed-size flat buttons ending in
 * the application button. The promotional buttons are connected by signature string to slots on
 * the application object, where their handling lives. Entries added to the More menu open an
 * address in the desktop browser through a signal mapper. The plain hide methods hide the bar's
 * button and, for rate, more apps, share and join, also the application button's entry. The
 * ...Button variants hide only the bar's button.
 */
#include "PromoMenuBar.h"

#include "App.h"
#include "AppButton.h"
#include "MoreAppsButton.h"
#include "WidgetStyle.h"

#include <QAction>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalMapper>
#include <QUrl>

namespace QMWidgets {

namespace {
// Creates a flat button with no parent; it gets its parent once the bar's layout is set.
QPushButton* makeButton(const QString& name, const QString& toolTip)
{
    auto* button = new QPushButton;
    setObjectNameAndToolTip(button, name, toolTip);
    button->setFlat(true);
    return button;
}
}

PromoMenuBar::PromoMenuBar(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("MenuBar"));

    m_urlMapper = new QSignalMapper(this);
    connect(m_urlMapper, &QSignalMapper::mappedString, this, &PromoMenuBar::slotCallUrl);

    m_introButton = makeButton(QStringLiteral("IntroButton"), tr("Introduction"));
    m_moreButton = makeButton(QStringLiteral("MoreButton"), tr("More"));
    m_rateButton = makeButton(QStringLiteral("RateButton"), tr("Rate App"));
    m_moreAppsButton = makeButton(QStringLiteral("MoreAppsButton"), tr("More Apps"));
    m_shareButton = makeButton(QStringLiteral("ShareButton"), tr("Share"));
    m_joinButton = makeButton(QStringLiteral("JoinButton"), tr("Join Us"));

    // The menu is a child of the More button, so it is destroyed along with that button.
    m_moreMenu = new QMenu(m_moreButton);
    m_moreButton->setMenu(m_moreMenu);

    // Rate and More Apps start hidden even when promotion is shown.
    m_moreAppsButton->hide();
    m_rateButton->hide();

    m_appButton = new AppButton;
    m_appButton->setFlat(true);
    setObjectNameAndToolTip(m_appButton, QStringLiteral("AppButton"), tr("App Menu"));

    // Every listed button gets the same 60 by 32 size, including the two hidden ones.
    const QList<QPushButton*> buttons { m_introButton, m_moreButton, m_rateButton, m_moreAppsButton,
                                        m_shareButton, m_joinButton, m_appButton };
    for (QPushButton* button : buttons)
        button->setFixedSize(60, 32);

    // By name, so that every page reaches the one application object.
    QObject* app = QCoreApplication::instance();
    // These connects resolve the slots by name at run time on the object
    // QCoreApplication::instance returns. If that object lacks a slot, Qt prints a warning and the
    // button does nothing.
    connect(m_appButton, SIGNAL(quitPressed()), app, SLOT(quit()));
    connect(m_rateButton, SIGNAL(clicked()), app, SLOT(slotRateApp()));
    connect(m_introButton, SIGNAL(clicked()), app, SLOT(slotHelp()));
    connect(m_moreAppsButton, SIGNAL(clicked()), app, SLOT(slotShowMoreApps()));
    connect(m_shareButton, SIGNAL(clicked()), app, SLOT(slotShareApp()));
    connect(m_joinButton, SIGNAL(clicked()), app, SLOT(slotJoin()));

    // Unlike the centre box, the right box keeps its default margins and spacing. It receives
    // widgets through addRightWidget.
    m_rightBox = new QHBoxLayout;
    m_centerBox = new QHBoxLayout;
    m_centerBox->setContentsMargins(0, 0, 0, 0);
    m_centerBox->setSpacing(0);

    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(0);
    layout->addWidget(m_moreButton);
    layout->addStretch(1);
    layout->addLayout(m_centerBox);
    layout->addStretch(1);
    layout->addLayout(m_rightBox);
    layout->addWidget(m_introButton);
    layout->addWidget(m_shareButton);
    layout->addWidget(m_joinButton);
    layout->addWidget(m_moreAppsButton);
    layout->addWidget(m_rateButton);
    layout->addWidget(m_appButton);
    // Setting the layout makes this frame the parent of every widget in it, including the buttons
    // made without a parent.
    setLayout(layout);

    // With promotion hidden, every bar button except Intro is hidden, and so are the application
    // button's support, rate, more-apps, share and join entries.
    if (App::instance()->isPromotionHidden()) {
        m_appButton->hide();
        m_moreButton->hide();
        m_rateButton->hide();
        m_moreAppsButton->hide();
        m_shareButton->hide();
        m_joinButton->hide();
        m_appButton->hideSupportPage();
        m_appButton->hideRate();
        m_appButton->hideMoreApps();
        m_appButton->hideShare();
        m_appButton->hideJoin();
    }
}

void PromoMenuBar::hideSupportPage()
{
    m_appButton->hideSupportPage();
}

void PromoMenuBar::hideIntro()
{
    m_introButton->hide();
}

void PromoMenuBar::hideIntroButton()
{
    m_introButton->hide();
}

void PromoMenuBar::hideMore()
{
    m_moreButton->hide();
}

void PromoMenuBar::hideMoreButton()
{
    m_moreButton->hide();
}

// Also hides the application button's rate entry; hideRateButton leaves that entry in place.
void PromoMenuBar::hideRate()
{
    m_appButton->hideRate();
    m_rateButton->hide();
}

void PromoMenuBar::hideRateButton()
{
    m_rateButton->hide();
}

void PromoMenuBar::hideMoreApps()
{
    m_appButton->hideMoreApps();
    m_moreAppsButton->hide();
}

void PromoMenuBar::hideMoreAppsButton()
{
    m_moreAppsButton->hide();
}

void PromoMenuBar::hideShare()
{
    m_shareButton->hide();
    m_appButton->hideShare();
}

void PromoMenuBar::hideShareButton()
{
    m_shareButton->hide();
}

void PromoMenuBar::hideJoin()
{
    m_joinButton->hide();
    m_appButton->hideJoin();
}

void PromoMenuBar::hideJoinButton()
{
    m_joinButton->hide();
}

QMenu* PromoMenuBar::moreMenu() const
{
    return m_moreMenu;
}

void PromoMenuBar::addApp(const QPixmap& icon, const QString& title, const QString& url)
{
    auto* action = new QAction(QIcon(icon), title, this);
    connect(action, &QAction::triggered, m_urlMapper, qOverload<>(&QSignalMapper::map));
    m_urlMapper->setMapping(action, url);
    // Entries go into the More menu of this bar, reached through the More button.
    m_moreMenu->addAction(action);
}

void PromoMenuBar::addStoreApp(const QPixmap& icon, const QString& title, const QString& name, const QString& id)
{
    // Uses the same store address format as MoreAppsButton: the name lower-cased, the id as given.
    addApp(icon, title, MoreAppsButton::storeAddress(name, id));
}

void PromoMenuBar::slotCallUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

void PromoMenuBar::addMoreMenuSeparator()
{
    m_moreMenu->addSeparator();
}

void PromoMenuBar::addMoreMenuAction(QAction* action)
{
    m_moreMenu->addAction(action);
}

void PromoMenuBar::addRightWidget(QWidget* widget)
{
    // Right widgets sit after the second stretch and before the Intro button.
    m_rightBox->addWidget(widget);
}

void PromoMenuBar::addCenterWidget(QWidget* widget)
{
    // Centre widgets sit between the two stretches, so they stay centred between the More button
    // and the right side.
    m_centerBox->addWidget(widget);
}

void PromoMenuBar::addMoreAppsEntry()
{
    m_moreMenu->addSeparator();
    // Connected by slot name to the application object, like the bar's More Apps button. The
    // separators above and below set the entry apart from other menu items.
    m_moreMenu->addAction(QIcon(QPixmap(QStringLiteral(":/moreappsicon.png"))), tr("More Apps"),
                          QCoreApplication::instance(), SLOT(slotShowMoreApps()));
    m_moreMenu->addSeparator();
}

} // namespace QMWidgets
