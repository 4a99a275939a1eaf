/*
 * Builds an instrument's sample file names and its six links. links() starts from the default
 * storefront's five pages and the English article. For a recognised country it then overwrites the
 * store pages that country lists, and the article with that country's edition; any other country
 * keeps the defaults.
 */
#include "TunerInstrument.h"

namespace REDerur {

namespace {
// Configuration: the maker's storefronts by country and the encyclopedia's
// editions by language (reserved store names: nothing is sold here).
const char* const kStorefronts[] = {
    "https://www.stringsandkeys.example/us/shop",
    "https://www.stringsandkeys.example/fr/shop",
    "https://www.stringsandkeys.example/de/shop",
    "https://www.stringsandkeys.example/uk/shop",
    "https://www.stringsandkeys.example/ca/shop",
};
const char* const kEditions[] = {
    "https://en.wikipedia.org",
    "https://fr.wikipedia.org",
    "https://de.wikipedia.org",
};
}

QString TunerInstrument::sampleName(int id) const
{
    // For prefix "guitar" and note "E2" this gives "guitar_%1_E2.mp3"; an id past the last note
    // gives an empty note, as in "guitar_%1_.mp3".
    return prefix + QStringLiteral("_%1_") + notes.value(id) + QStringLiteral(".mp3");
}

QString TunerInstrument::storeLink(Storefront storefront, int page)
{
    return QLatin1String(kStorefronts[storefront]) + QStringLiteral("?_encoding=UTF8&node=") + QString::number(page);
}

QString TunerInstrument::articleLink(Edition edition, const QString& title)
{
    return QLatin1String(kEditions[edition]) + QStringLiteral("/wiki/") + title;
}

QStringList TunerInstrument::links(QLocale::Country country) const
{
    QStringList result;
    for (int page : storePages[Default])
        result << storeLink(Default, page);
    result << articleLink(English, articles[English]);

    Storefront storefront = Default;
    Edition edition = English;
    switch (country) {
    case QLocale::France:
        storefront = France;
        edition = French;
        break;
    case QLocale::Germany:
    case QLocale::Switzerland:
    case QLocale::Austria:
        storefront = Germany;
        edition = German;
        break;
    case QLocale::UnitedKingdom:
        storefront = UnitedKingdom;
        break;
    case QLocale::Canada:
        storefront = Canada;
        break;
    default:
        return result;
    }
    // Slot by slot, a page number above 0 replaces the default link and 0 keeps it; for example,
    // Austria with German pages {12, 0, 0, 0, 0} gets the German storefront's first link and the
    // default storefront's other four.
    for (int slot = 0; slot < 5; ++slot) {
        const int page = storePages[storefront][slot];
        if (page > 0)
            result[slot] = storeLink(storefront, page);
    }
    result[5] = articleLink(edition, articles[edition]);
    return result;
}

} // namespace REDerur
