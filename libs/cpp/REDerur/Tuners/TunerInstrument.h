#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>

namespace REDerur {

// What fills one tuner page: picture, string notes (tone button 0 first),
// sample prefix, the store pages of its five store links per storefront and
// its encyclopedia article per edition.
struct TunerInstrument
{
    enum Storefront { Default, France, Germany, UnitedKingdom, Canada, StorefrontCount };
    enum Edition { English, French, German, EditionCount };
    // Page numbers of must have, nice to have, read, hear and see; 0 keeps
    // the default storefront's link.
    using StorePages = std::array<int, 5>;

    QString picture;
    QStringList notes;
    QString prefix;
    std::array<StorePages, StorefrontCount> storePages;
    std::array<QString, EditionCount> articles;

    // "<prefix>_%1_<note>.mp3"; "%1" stands for the reference pitch.
    QString sampleName(int id) const;

    // The six links for a country: five store pages, then the article.
    QStringList links(QLocale::Country country) const;

    static QString storeLink(Storefront storefront, int page);
    static QString articleLink(Edition edition, const QString& title);
};

} // namespace REDerur
