/*
 * Implements a push button whose menu lists other applications. Each entry is an action whose
 * trigger the signal mapper turns into the entry's address. slotCallUrl then opens that address in
 * the desktop browser.
 */
#include "MoreAppsButton.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QSignalMapper>
#include <QUrl>

namespace QMWidgets {

namespace {
const char storeBase[] = "https://apps.store.example/app/";
}

MoreAppsButton::MoreAppsButton(QWidget* parent)
    : QPushButton(parent)
{
    m_urlMapper = new QSignalMapper(this);
    connect(m_urlMapper, &QSignalMapper::mappedString, this, &MoreAppsButton::slotCallUrl);
    m_menu = new QMenu(this);
    setMenu(m_menu);
}

void MoreAppsButton::addApp(const QPixmap& icon, const QString& title, const QString& url)
{
    auto* action = new QAction(QIcon(icon), title, this);
    connect(action, &QAction::triggered, m_urlMapper, qOverload<>(&QSignalMapper::map));
    // The mapper keys on the action object, so every entry carries its own address. The action
    // itself is owned by the button.
    m_urlMapper->setMapping(action, url);
    m_menu->addAction(action);
}

void MoreAppsButton::addStoreApp(const QPixmap& icon, const QString& title, const QString& name, const QString& id)
{
    addApp(icon, title, storeAddress(name, id));
}

QString MoreAppsButton::storeAddress(const QString& name, const QString& id)
{
    // Name "MyApp" and id "id123" give the store base followed by "myapp/id123?ls=1&mt=12". Only
    // the name is lower-cased.
    return QLatin1String(storeBase) + name.toLower() + QLatin1Char('/') + id + QStringLiteral("?ls=1&mt=12");
}

void MoreAppsButton::slotCallUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

void MoreAppsButton::addMenuSeparator()
{
    m_menu->addSeparator();
}

void MoreAppsButton::addMenuAction(QAction* action)
{
    m_menu->addAction(action);
}

} // namespace QMWidgets
