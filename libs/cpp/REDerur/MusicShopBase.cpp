/*
 * Builds an instrument shop's six links from a store front and an encyclopedia site, both chosen
 * by the system locale's country. fillLinks first writes the United States and English defaults,
 * then overwrites them with a country's own set, so every field holds a link after one call.
 * setShopLinks derives the five store pages from one base, and the getters only return the stored
 * strings.
 */
#include "MusicShopBase.h"

#include <QLocale>

namespace REDerur {

namespace {
// Configuration: the store fronts of the online retailer by country and the
// encyclopedia's sites by language (reserved store names: nothing is sold here).
const char kStoreUnitedStates[] = "https://www.stringsandkeys.example/us";
const char kStoreFrance[] = "https://www.stringsandkeys.example/fr";
const char kStoreGermany[] = "https://www.stringsandkeys.example/de";
const char kStoreUnitedKingdom[] = "https://www.stringsandkeys.example/uk";
const char kStoreCanada[] = "https://www.stringsandkeys.example/ca";
const char kEncyclopediaEnglish[] = "https://en.wikipedia.org/wiki/";
const char kEncyclopediaFrench[] = "https://fr.wikipedia.org/wiki/";
const char kEncyclopediaGerman[] = "https://de.wikipedia.org/wiki/";
}

MusicShopBase::MusicShopBase(QObject* parent)
    : QObject(parent)
{
}

QString MusicShopBase::mustHaveUrl() const
{
    return m_mustHaveUrl;
}

QString MusicShopBase::niceToHaveUrl() const
{
    return m_niceToHaveUrl;
}

QString MusicShopBase::readUrl() const
{
    return m_readUrl;
}

QString MusicShopBase::hearUrl() const
{
    return m_hearUrl;
}

QString MusicShopBase::seeUrl() const
{
    return m_seeUrl;
}

QString MusicShopBase::wikipediaUrl() const
{
    return m_wikipediaUrl;
}

void MusicShopBase::setShopLinks(const QString& storeFront, const QString& instrument)
{
    // For a store front S and instrument "banjo" the base is "S/banjo/", which gives
    // "S/banjo/must-have", "S/banjo/books" and so on.
    const QString base = storeFront + QLatin1Char('/') + instrument + QLatin1Char('/');
    m_mustHaveUrl = base + QStringLiteral("must-have");
    m_niceToHaveUrl = base + QStringLiteral("nice-to-have");
    m_readUrl = base + QStringLiteral("books");
    m_hearUrl = base + QStringLiteral("recordings");
    m_seeUrl = base + QStringLiteral("videos");
}

void MusicShopBase::fillLinks(const QString& instrument, const QString& englishArticle, const QString& frenchArticle,
                              const QString& germanArticle)
{
    // The country is read at each call, so the links follow the locale at the time the shop fills
    // them; they are not updated later.
    const QLocale::Country country = QLocale::system().country();

    setShopLinks(QLatin1String(kStoreUnitedStates), instrument);
    m_wikipediaUrl = QLatin1String(kEncyclopediaEnglish) + englishArticle;

    switch (country) {
    case QLocale::France:
        setShopLinks(QLatin1String(kStoreFrance), instrument);
        m_wikipediaUrl = QLatin1String(kEncyclopediaFrench) + frenchArticle;
        break;
    // Switzerland and Austria share Germany's store front and take the German article named by
    // germanArticle.
    case QLocale::Germany:
    case QLocale::Switzerland:
    case QLocale::Austria:
        setShopLinks(QLatin1String(kStoreGermany), instrument);
        m_wikipediaUrl = QLatin1String(kEncyclopediaGerman) + germanArticle;
        break;
    // The United Kingdom and Canada change only the store front; their article stays the English
    // default set above.
    case QLocale::UnitedKingdom:
        setShopLinks(QLatin1String(kStoreUnitedKingdom), instrument);
        break;
    case QLocale::Canada:
        setShopLinks(QLatin1String(kStoreCanada), instrument);
        break;
    default:
        break;
    }
}

} // namespace REDerur
