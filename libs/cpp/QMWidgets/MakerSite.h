#pragma once

#include <QString>

namespace QMWidgets {

// Addresses of the maker, read from the settings group "MakerSite" with
// built-in defaults. Server and site addresses are scheme and host (and port)
// without a trailing slash.
//
//   MakerSite/Site                   web site, base of every page and share address
//   MakerSite/CounterServer          first server of the first-run counter request
//   MakerSite/CounterFallbackServer  server asked when the first one gives nothing
//   MakerSite/RatingUrl              the application's store/rating page (empty: none)
//   MakerSite/ContactMail            address of the contact mail
//   MakerSite/OrganisationDomain     organisation domain of the application
class MakerSite
{
public:
    static QString site();
    static QString counterServer();
    static QString counterFallbackServer();
    static QString ratingUrl();
    static QString contactMail();
    static QString organisationDomain();

    // site() + "/apps/" + lower-cased application name
    static QString appPage();

    // Settings key of one entry ("MakerSite/" + name), for tests and configuration.
    static QString key(const QString& name);

private:
    static QString read(const char* name, const char* fallback);
    static QString readAddress(const char* name, const char* fallback);
};

} // namespace QMWidgets
