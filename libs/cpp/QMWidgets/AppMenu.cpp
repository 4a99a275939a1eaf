/*
 * Builds the application menu, whose entries call the App instance's slots by name, and lets
 * owners hide single entries. Only entries kept in fields can be hidden; Contact, About and Quit
 * cannot. The edition decides whether the menu starts with Rate this App or has Check Updates near
 * its end.
 */
#include "AppMenu.h"

#include "App.h"

#include <QPixmap>

namespace QMWidgets {

namespace {
QIcon pixmapIcon(const char* resource)
{
    return QIcon(QPixmap(QLatin1String(resource)));
}

void hideAction(QAction* action)
{
    if (action)
        action->setVisible(false);
}
}

AppMenu::AppMenu(QWidget* parent)
    : QMenu(parent)
{
    // Slots are looked up by name at run time on the application object; an absent slot leaves its
    // entry doing nothing.
    QObject* app = QCoreApplication::instance();
    if (App::isStoreEdition())
        m_rateAction = addAction(pixmapIcon(":/star.png"), tr("Rate this App"), app, SLOT(slotRateApp()));
    m_shareAction = addAction(pixmapIcon(":/share_hover.png"), tr("Share"), app, SLOT(slotShareApp()));
    m_joinAction = addAction(pixmapIcon(":/join_hover.png"), tr("Join Us"), app, SLOT(slotJoin()));
    m_moreAppsAction = addAction(pixmapIcon(":/moreappsicon.png"), tr("More Apps"), app, SLOT(slotShowMoreApps()));
    addAction(pixmapIcon(":/feedback.png"), tr("Contacts Us"), app, SLOT(slotContactUs()));
    m_supportPageAction = addAction(pixmapIcon(":/webpage.png"), tr("Support Page"), app, SLOT(slotSupportPage()));
    // m_rateAction holds Check Updates in this edition, so hideRate() hides that entry here.
    if (!App::isStoreEdition())
        m_rateAction = addAction(pixmapIcon(":/star.png"), tr("Check Updates"), app, SLOT(slotCheckUpdate()));
    addAction(pixmapIcon(":/appicon.png"), tr("About"), app, SLOT(slotAbout()));
    addSeparator();
    QAction* quit = addAction(tr("Quit"));
    connect(quit, &QAction::triggered, this, &AppMenu::quitPressed);
}

void AppMenu::hideSupportPage()
{
    hideAction(m_supportPageAction);
}

void AppMenu::hideRate()
{
    hideAction(m_rateAction);
}

void AppMenu::hideMoreApps()
{
    hideAction(m_moreAppsAction);
}

void AppMenu::hideShare()
{
    hideAction(m_shareAction);
}

void AppMenu::hideJoin()
{
    hideAction(m_joinAction);
}

} // namespace QMWidgets
