/*
 * Reads the maker's addresses from the application settings under the MakerSite group. It falls
 * back to built-in defaults when no application object exists or nothing is stored. Stored values
 * are trimmed, and site and server addresses also lose every trailing slash, so callers can append
 * paths that begin with '/'.
 */
#include "MakerSite.h"

#include "App.h"

#include <QCoreApplication>

namespace QMWidgets {

namespace {
// Reserved names: nothing is reached until the configuration says otherwise.
const char kSite[] = "https://www.tessaro.example";
const char kCounterServer[] = "https://www.tessaro.example";
const char kCounterFallbackServer[] = "https://counter.tessaro.example";
const char kRatingUrl[] = "";
const char kContactMail[] = "contact@tessaro.example";
const char kOrganisationDomain[] = "tessaro.example";
}

QString MakerSite::key(const QString& name)
{
    return QStringLiteral("MakerSite/") + name;
}

// Without an application object the fallback is returned untouched. Otherwise the stored value, or
// the default standing in for it, goes through trimmed().
QString MakerSite::read(const char* name, const char* fallback)
{
    const QString defaultValue = QString::fromLatin1(fallback);
    const App* app = App::instance();
    if (!app)
        return defaultValue;
    return app->value(key(QLatin1String(name)), defaultValue).toString().trimmed();
}

QString MakerSite::readAddress(const char* name, const char* fallback)
{
    QString address = read(name, fallback);
    // Removes every trailing slash: "base//" becomes "base", and a value made only of slashes
    // becomes empty.
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QString MakerSite::site()
{
    return readAddress("Site", kSite);
}

QString MakerSite::counterServer()
{
    return readAddress("CounterServer", kCounterServer);
}

QString MakerSite::counterFallbackServer()
{
    return readAddress("CounterFallbackServer", kCounterFallbackServer);
}

QString MakerSite::ratingUrl()
{
    return read("RatingUrl", kRatingUrl);
}

QString MakerSite::contactMail()
{
    return read("ContactMail", kContactMail);
}

QString MakerSite::organisationDomain()
{
    return read("OrganisationDomain", kOrganisationDomain);
}

QString MakerSite::appPage()
{
    // Site S and application name "MyApp" give S/apps/myapp.
    return site() + QStringLiteral("/apps/") + QCoreApplication::applicationName().toLower();
}

} // namespace QMWidgets
