/*
 * Opens the maker's web pages and mail drafts from the application's slots. setupMakerUrls()
 * builds the URLs from the maker's app page, and the setters may replace them afterwards. Each
 * slot builds its address and hands it to openAddress(), which passes it to the desktop's default
 * handler.
 */
#include "App.h"

#include "MakerSite.h"

#include <QDesktopServices>
#include <QSysInfo>
#include <QUrl>

namespace QMWidgets {

namespace {

// Slots rely on this to do nothing when every source of their address is empty.
void openAddress(const QString& text)
{
    if (text.isEmpty())
        return;
    QDesktopServices::openUrl(QUrl(text));
}

} // namespace

// The share pages hang off the app page: a page "P" gives "P/facebook.php", while the support URL
// is the page itself. Calling this after a setter overwrites what the setter stored.
void App::setupMakerUrls()
{
    const QString apps = MakerSite::appPage();
    m_facebookUrl = apps + QStringLiteral("/facebook.php");
    m_twitterUrl = apps + QStringLiteral("/twitter.php");
    m_vkontakteUrl = apps + QStringLiteral("/vkontakte.php");
    m_supportUrl = apps;
}

QString App::facebookUrl() const
{
    return m_facebookUrl;
}

QString App::twitterUrl() const
{
    return m_twitterUrl;
}

QString App::vkontakteUrl() const
{
    return m_vkontakteUrl;
}

QString App::supportUrl() const
{
    return m_supportUrl;
}

void App::setFacebookUrl(const QString& url)
{
    m_facebookUrl = url;
}

void App::setTwitterUrl(const QString& url)
{
    m_twitterUrl = url;
}

void App::setVkontakteUrl(const QString& url)
{
    m_vkontakteUrl = url;
}

void App::setSupportUrl(const QString& url)
{
    m_supportUrl = url;
}

// The listed values map to fixed names, and any other value keeps its number in brackets: 0x0090
// gives "Win 7", 5 gives "Win (5)".
QString App::windowsVersionName(int version)
{
    QString name;
    switch (version) {
    case 0x0020:
        name = QStringLiteral("2000");
        break;
    case 0x0030:
        name = QStringLiteral("XP");
        break;
    case 0x0040:
        name = QStringLiteral("2003");
        break;
    case 0x0080:
        name = QStringLiteral("Vista");
        break;
    case 0x0090:
        name = QStringLiteral("7");
        break;
    case 0x00a0:
        name = QStringLiteral("8");
        break;
    case 0x00b0:
        name = QStringLiteral("8.1");
        break;
    default:
        name = QLatin1Char('(') + QString::number(version) + QLatin1Char(')');
        break;
    }
    return QStringLiteral("Win ") + name;
}

QString App::osName() const
{
    return QSysInfo::prettyProductName();
}

void App::slotContactUs()
{
    // Only the non-store edition adds "I" at the end of the subject; the store edition leaves that
    // place empty.
    const QString edition = isStoreEdition() ? QString() : QStringLiteral("I");
    openAddress(QStringLiteral("mailto:") + MakerSite::contactMail() + QStringLiteral("?subject=Contact (")
                + QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
                + QStringLiteral(") ") + osName() + QLatin1Char(' ') + language() + QLatin1Char(' ') + edition
                + QStringLiteral("&body="));
}

void App::slotTellFriend()
{
    // With no support URL set, only the non-store edition falls back to the app page plus ".html".
    // The store edition then sends the text with nothing after the colon.
    QString link = m_supportUrl;
    if (link.isEmpty() && !isStoreEdition())
        link = MakerSite::appPage() + QStringLiteral(".html");
    const QString name = QCoreApplication::applicationName();
    openAddress(QStringLiteral("mailto:?subject=Check out the cool ") + name
                + QStringLiteral(" app!&body=Hi, check out this cool ") + name
                + QStringLiteral(" app - available in the App Stores: ") + link);
}

void App::slotShowMoreApps()
{
    openAddress(MakerSite::site() + QStringLiteral("/apps"));
}

void App::slotRateApp()
{
    // Without a store page the application's own page stands in.
    const QString rating = MakerSite::ratingUrl();
    openAddress(rating.isEmpty() ? MakerSite::appPage() : rating);
}

void App::slotSupportPage()
{
    // An empty support URL sends the user to the maker's site instead.
    openAddress(m_supportUrl.isEmpty() ? MakerSite::site() : m_supportUrl);
}

} // namespace QMWidgets
