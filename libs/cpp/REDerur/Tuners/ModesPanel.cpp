/*
 * Adds a Modes button and a More button to the common panel's row, and fills the More menu with
 * entries that open web addresses. The fixed entries come from buildLinksMenu; each of their slots
 * reads one address stored earlier through the matching setter. Extra rows from addLinkRow and
 * addStoreRow go through a signal mapper that hands the row's own address to slotCallUrl. Every
 * entry ends in slotCallUrl, which skips an empty address.
 */
#include "ModesPanel.h"

#include <QAction>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSignalMapper>
#include <QUrl>

namespace REDerur {

namespace {
// Configuration: the application store's page of an application.
const char kAppStorePage[] = "https://apps.stringsandkeys.example/app/";
}

ModesPanel::ModesPanel(QWidget* parent)
    : TunersCommonPanel(parent)
{
    setObjectName(QStringLiteral("ModesPanel"));
    // Owned by the panel; it turns each row action's trigger into mappedString carrying that row's
    // address.
    m_linkMapper = new QSignalMapper(this);
    connect(m_linkMapper, &QSignalMapper::mappedString, this, &ModesPanel::slotCallUrl);

    m_modesButton = new QPushButton(tr("Modes"));
    m_moreButton = new QPushButton(tr("More"));
    for (QPushButton* button : {m_modesButton, m_moreButton}) {
        button->setMinimumHeight(32);
        button->setFlat(true);
        button->setObjectName(QStringLiteral("PanelButton"));
    }
    // Hidden until a page shows it and gives it a menu, as the bass guitar page does.
    m_modesButton->hide();
    // Parented to the button, so the menu is deleted along with it.
    m_moreMenu = new QMenu(m_moreButton);
    m_moreButton->setMenu(m_moreMenu);
    m_row->addWidget(m_modesButton);
    m_row->addWidget(m_moreButton);
}

// Leaves only the Modes and More buttons of this panel's own in the row.
void ModesPanel::hideCommonButtons()
{
    m_repeatButton->hide();
    m_pitchButton->hide();
    m_appButton->hide();
}

QPushButton* ModesPanel::modesButton() const
{
    return m_modesButton;
}

// The address is read only when its entry fires, so a setter may run before or after
// buildLinksMenu.
void ModesPanel::setMustHaveUrl(const QString& url)
{
    m_mustHaveUrl = url;
}

void ModesPanel::setNiceToHaveUrl(const QString& url)
{
    m_niceToHaveUrl = url;
}

void ModesPanel::setReadUrl(const QString& url)
{
    m_readUrl = url;
}

void ModesPanel::setHearUrl(const QString& url)
{
    m_hearUrl = url;
}

void ModesPanel::setSeeUrl(const QString& url)
{
    m_seeUrl = url;
}

void ModesPanel::setWikipediaUrl(const QString& url)
{
    m_wikipediaUrl = url;
}

// Appends its entries on every call, so a second call adds them again; rows added before or after
// it keep their place in the menu.
void ModesPanel::buildLinksMenu()
{
    m_moreMenu->addAction(QIcon(QStringLiteral(":/musthave.png")), tr("Must Have"), this, &ModesPanel::slotMustHave);
    m_moreMenu->addAction(QIcon(QStringLiteral(":/nicetohave.png")), tr("Nice to Have"), this, &ModesPanel::slotNiceToHave);
    m_moreMenu->addAction(QIcon(QStringLiteral(":/read.png")), tr("Read"), this, &ModesPanel::slotRead);
    m_moreMenu->addAction(QIcon(QStringLiteral(":/ohr.png")), tr("Hear"), this, &ModesPanel::slotHear);
    m_moreMenu->addAction(QIcon(QStringLiteral(":/eye.png")), tr("See"), this, &ModesPanel::slotSee);
    m_moreMenu->addSeparator();
    m_moreMenu->addAction(QIcon(QStringLiteral(":/wikipedia.png")), tr("Wikipedia"), this, &ModesPanel::slotWikipedia);
}

void ModesPanel::addLinkRow(const QPixmap& icon, const QString& title, const QString& url)
{
    // The panel owns the action; the mapping ties it to this row's address.
    QAction* action = new QAction(QIcon(icon), title, this);
    connect(action, &QAction::triggered, m_linkMapper, QOverload<>::of(&QSignalMapper::map));
    m_linkMapper->setMapping(action, url);
    m_moreMenu->addAction(action);
}

void ModesPanel::addStoreRow(const QPixmap& icon, const QString& title, const QString& name, const QString& id)
{
    // The store page prefix, the name in lower case, a slash, the id and a fixed query.
    addLinkRow(icon, title, QLatin1String(kAppStorePage) + name.toLower() + QLatin1Char('/') + id + QStringLiteral("?ls=1&mt=12"));
}

void ModesPanel::addMenuSeparator()
{
    m_moreMenu->addSeparator();
}

void ModesPanel::addMenuAction(QAction* action)
{
    m_moreMenu->addAction(action);
}

void ModesPanel::slotMustHave()
{
    slotCallUrl(m_mustHaveUrl);
}

void ModesPanel::slotNiceToHave()
{
    slotCallUrl(m_niceToHaveUrl);
}

void ModesPanel::slotRead()
{
    slotCallUrl(m_readUrl);
}

void ModesPanel::slotHear()
{
    slotCallUrl(m_hearUrl);
}

void ModesPanel::slotSee()
{
    slotCallUrl(m_seeUrl);
}

void ModesPanel::slotWikipedia()
{
    slotCallUrl(m_wikipediaUrl);
}

void ModesPanel::slotCallUrl(const QString& url)
{
    // An address that was never set opens nothing.
    if (url.isEmpty())
        return;
    // Tolerant mode lets a slightly malformed address still open.
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

} // namespace REDerur
