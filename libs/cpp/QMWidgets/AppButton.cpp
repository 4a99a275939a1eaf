/*
 * Wraps the application menu in a push button. The button owns an AppMenu, passes the menu's
 * quitPressed() on as its own, and hands each hide call straight to the matching menu entry.
 */
#include "AppButton.h"

#include "AppMenu.h"

namespace QMWidgets {

AppButton::AppButton(QWidget* parent)
    : QPushButton(parent)
{
    m_menu = new AppMenu(this);
    connect(m_menu, &AppMenu::quitPressed, this, &AppButton::quitPressed);
    setMenu(m_menu);
}

void AppButton::hideSupportPage()
{
    m_menu->hideSupportPage();
}

void AppButton::hideRate()
{
    m_menu->hideRate();
}

void AppButton::hideMoreApps()
{
    m_menu->hideMoreApps();
}

void AppButton::hideShare()
{
    m_menu->hideShare();
}

void AppButton::hideJoin()
{
    m_menu->hideJoin();
}

} // namespace QMWidgets
