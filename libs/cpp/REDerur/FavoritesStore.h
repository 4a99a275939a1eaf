#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace REDerur {

// Named chord rows of the transposer in the settings: "FavoritesCount" and
// "Favorite0", "Favorite1", ..., each the name, ":" and the chord tab texts
// joined with ",". A missing favourite reads as the example favourite; a
// missing or damaged count as every favourite key present (the example when
// there is none).
class FavoritesStore
{
public:
    // Name to chord tab texts, in name order.
    using Favorites = QMap<QString, QStringList>;

    // "Tomas Verlin - Chanson Pour Ilvane" and its ten chords, in stored form.
    static const QString& exampleFavorite();

    // The stored form of one favourite.
    static QString text(const QString& name, const QStringList& chords);
    // The text before the first ":", the whole text when there is none.
    static QString nameOf(const QString& text);
    // The text after the last ":" cut at every ","; empty pieces are dropped.
    static QStringList chordsOf(const QString& text);

    // Reads every stored favourite; a later one replaces an earlier of the same
    // name. Unreadable values and favourites without a name are left out.
    static Favorites load();
    // Writes the count and every favourite in name order, at once. False when
    // the store could not be written; the values then stay as the file holds them.
    static bool save(const Favorites& favorites);
};

} // namespace REDerur
