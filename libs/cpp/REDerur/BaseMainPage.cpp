/*
 * Base of the instrument pages: holds the menu bar, registers the shop icons once per process, and
 * builds the More menu entries that open the shop's links. Each entry's slot passes a pointer to
 * one MusicShopBase link getter to openLink. openLink reads the current shop only when the entry
 * is chosen. An entry does nothing while m_shop is null or when its link is empty. m_shop is set
 * by the derived class's createShop.
 */
#include "BaseMainPage.h"

#include "MusicShopBase.h"
#include "QMWidgets/PromoMenuBar.h"

#include <QAction>
#include <QDesktopServices>
#include <QIcon>
#include <QPixmap>
#include <QUrl>

static void initShopIcons()
{
    Q_INIT_RESOURCE(shopIcons);
}

namespace REDerur {

BaseMainPage::BaseMainPage(QWidget* parent)
    : QFrame(parent)
    , m_menuBar(new QMWidgets::PromoMenuBar(nullptr))
{
    // The static flag means only the first page registers the icon resources.
    static bool iconsLoaded = false;
    if (!iconsLoaded) {
        initShopIcons();
        iconsLoaded = true;
    }
}

QMWidgets::PromoMenuBar* BaseMainPage::menuBar() const
{
    return m_menuBar;
}

MusicShopBase* BaseMainPage::shop() const
{
    return m_shop;
}

void BaseMainPage::addShopEntry(const QString& icon, const QString& text, void (BaseMainPage::*slot)())
{
    // The action is parented to the page, so it is deleted with it; its icon is loaded from the
    // resource path.
    QAction* action = new QAction(QIcon(QPixmap(icon)), text, this);
    connect(action, &QAction::triggered, this, slot);
    m_menuBar->addMoreMenuAction(action);
}

void BaseMainPage::createShopMenu()
{
    // Every call appends the entries again, so a second call would show them twice.
    m_menuBar->addMoreMenuSeparator();
    addShopEntry(QStringLiteral(":/musthave.png"), tr("Must Have"), &BaseMainPage::slotMustHave);
    addShopEntry(QStringLiteral(":/nicetohave.png"), tr("Nice to Have"), &BaseMainPage::slotNiceToHave);
    addShopEntry(QStringLiteral(":/read.png"), tr("Read"), &BaseMainPage::slotRead);
    addShopEntry(QStringLiteral(":/ohr.png"), tr("Hear"), &BaseMainPage::slotHear);
    addShopEntry(QStringLiteral(":/eye.png"), tr("See"), &BaseMainPage::slotSee);
    m_menuBar->addMoreMenuSeparator();
    addShopEntry(QStringLiteral(":/wikipedia.png"), tr("Wikipedia"), &BaseMainPage::slotWikipedia);
}

void BaseMainPage::openLink(QString (MusicShopBase::*link)() const) const
{
    if (!m_shop)
        return;
    // Calls the chosen getter on the current shop through the member pointer.
    const QString address = (m_shop->*link)();
    // An empty link opens nothing.
    if (address.isEmpty())
        return;
    // Tolerant mode accepts addresses with unescaped characters.
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void BaseMainPage::slotMustHave()
{
    openLink(&MusicShopBase::mustHaveUrl);
}

void BaseMainPage::slotNiceToHave()
{
    openLink(&MusicShopBase::niceToHaveUrl);
}

void BaseMainPage::slotRead()
{
    openLink(&MusicShopBase::readUrl);
}

void BaseMainPage::slotHear()
{
    openLink(&MusicShopBase::hearUrl);
}

void BaseMainPage::slotSee()
{
    openLink(&MusicShopBase::seeUrl);
}

void BaseMainPage::slotWikipedia()
{
    openLink(&MusicShopBase::wikipediaUrl);
}

} // namespace REDerur
