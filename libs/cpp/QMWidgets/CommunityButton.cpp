/*
 * Gives the button a drop-down menu. A Share entry is tied by name to a `slotShareApp` slot of the
 * application object. After a separator come five site entries, and each one opens, through the
 * desktop's default handler, the address its setter stored. The setters only store addresses, and
 * the slots read them at click time, so they may be set at any point before a click. An address
 * that is never set stays empty.
 */
#include "CommunityButton.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>

// The site glyphs live in the toolkit's own bundle.
static void initPickerPictures()
{
    // `Q_INIT_RESOURCE` cannot be used inside a namespace, so it sits in a free function outside
    // `QMWidgets`.
    Q_INIT_RESOURCE(pickerPictures);
}

namespace QMWidgets {

namespace {

void openPage(const QString& address)
{
    // Tolerant mode accepts common slips such as unescaped spaces. The result of `openUrl` is
    // dropped, so a page that fails to open gives no sign.
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

} // namespace

CommunityButton::CommunityButton(QWidget* parent)
    : QPushButton(parent)
{
    // The bundle is registered before the icons below are loaded from its `:/` paths.
    initPickerPictures();
    auto* menu = new QMenu(this);
    // The string-based `SLOT` is resolved at run time against the application object. Without such
    // a slot, Qt only warns and the entry does nothing.
    menu->addAction(QIcon(QStringLiteral(":/share_hover.png")), tr("Share"), QCoreApplication::instance(),
        SLOT(slotShareApp()));
    menu->addSeparator();
    menu->addAction(QIcon(QStringLiteral(":/pix/facebook.png")), QStringLiteral("FaceBook"), this,
        &CommunityButton::slotFaceBook);
    menu->addAction(QIcon(QStringLiteral(":/pix/youtube.png")), QStringLiteral("YouTube"), this,
        &CommunityButton::slotYouTube);
    menu->addAction(QIcon(QStringLiteral(":/pix/twitter.png")), QStringLiteral("Twitter"), this,
        &CommunityButton::slotTwitter);
    menu->addAction(QIcon(QStringLiteral(":/pix/xing.png")), QStringLiteral("Xing"), this, &CommunityButton::slotXing);
    menu->addAction(QIcon(QStringLiteral(":/pix/mailru.png")), QStringLiteral("MoiMir"), this,
        &CommunityButton::slotMoiMir);
    // The menu is parented to the button and goes with it; `setMenu` makes a press open it.
    setMenu(menu);
}

void CommunityButton::setMoiMirUrl(const QString& url)
{
    m_moiMirUrl = url;
}

void CommunityButton::setXingUrl(const QString& url)
{
    m_xingUrl = url;
}

void CommunityButton::setFaceBookUrl(const QString& url)
{
    m_faceBookUrl = url;
}

void CommunityButton::setYouTubeUrl(const QString& url)
{
    m_youTubeUrl = url;
}

void CommunityButton::setTwitterUrl(const QString& url)
{
    m_twitterUrl = url;
}

void CommunityButton::slotFaceBook()
{
    openPage(m_faceBookUrl);
}

void CommunityButton::slotYouTube()
{
    openPage(m_youTubeUrl);
}

void CommunityButton::slotTwitter()
{
    openPage(m_twitterUrl);
}

void CommunityButton::slotMoiMir()
{
    openPage(m_moiMirUrl);
}

void CommunityButton::slotXing()
{
    openPage(m_xingUrl);
}

} // namespace QMWidgets
