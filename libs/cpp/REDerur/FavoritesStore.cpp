#include "FavoritesStore.h"

#include "QMWidgets/App.h"

#include <QSettings>
#include <QVariant>

namespace REDerur {

namespace {

const char kCountKey[] = "FavoritesCount";
const char kFavoritePrefix[] = "Favorite";

QString favoriteKey(int number)
{
    return QLatin1String(kFavoritePrefix) + QString::number(number);
}

// The number of a "Favorite<n>" key name, -1 for any other name.
int favoriteNumber(const QString& keyName)
{
    if (!keyName.startsWith(QLatin1String(kFavoritePrefix)))
        return -1;
    const QString digits = keyName.mid(int(sizeof(kFavoritePrefix)) - 1);
    bool ok = false;
    const int number = digits.toInt(&ok);
    return ok && number >= 0 && QString::number(number) == digits ? number : -1;
}

// A stored value as favourite text. A hand-written value with unquoted commas
// comes back from the settings file as a list; its pieces are joined again.
QString storedText(const QVariant& value)
{
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.canConvert<QString>() ? value.toString() : QString();
}

void add(FavoritesStore::Favorites& favorites, const QString& text)
{
    const QString name = FavoritesStore::nameOf(text);
    if (!name.isEmpty())
        favorites.insert(name, FavoritesStore::chordsOf(text));
}

} // namespace

const QString& FavoritesStore::exampleFavorite()
{
    static const QString example = [] {
        const char* const chords[][2] = {
            { "B", "m" }, { "E", "m" }, { "F #", "7" }, { "A", "7" }, { "D", "" },
            { "D", "m" }, { "G", "m" }, { "A", "7" }, { "C", "7" }, { "F", "" },
        };
        QStringList texts;
        for (const auto& chord : chords)
            texts << QLatin1String(chord[0]) + QLatin1Char('\n') + QLatin1String(chord[1]);
        return text(QStringLiteral("Tomas Verlin - Chanson Pour Ilvane"), texts);
    }();
    return example;
}

QString FavoritesStore::text(const QString& name, const QStringList& chords)
{
    return name + QLatin1Char(':') + chords.join(QLatin1Char(','));
}

QString FavoritesStore::nameOf(const QString& text)
{
    return text.section(QLatin1Char(':'), 0, 0);
}

QStringList FavoritesStore::chordsOf(const QString& text)
{
    return text.section(QLatin1Char(':'), -1).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

FavoritesStore::Favorites FavoritesStore::load()
{
    QMWidgets::App* app = QMWidgets::App::instance();
    Favorites favorites;
    const int count = app->value(QLatin1String(kCountKey), 1).toInt();
    if (count <= 0)
        return favorites;

    // Only the keys present are read, so a count far beyond them costs nothing;
    // every other number below the count stands for the example favourite.
    QMap<int, QVariant> stored;
    const QStringList keys = app->settings()->allKeys();
    for (const QString& key : keys) {
        const int number = favoriteNumber(key.section(QLatin1Char('/'), -1));
        if (number < 0 || number >= count || stored.contains(number))
            continue;
        const QVariant value = app->value(favoriteKey(number));
        if (value.isValid())
            stored.insert(number, value);
    }
    // Of the missing numbers only the last one can decide the example's entry.
    int lastMissing = count - 1;
    while (lastMissing >= 0 && stored.contains(lastMissing))
        --lastMissing;

    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (lastMissing >= 0 && lastMissing < it.key()) {
            add(favorites, exampleFavorite());
            lastMissing = -1;
        }
        add(favorites, storedText(it.value()));
    }
    if (lastMissing >= 0)
        add(favorites, exampleFavorite());
    return favorites;
}

void FavoritesStore::save(const Favorites& favorites)
{
    QMWidgets::App* app = QMWidgets::App::instance();
    app->setValue(QLatin1String(kCountKey), favorites.size());
    int number = 0;
    for (auto it = favorites.cbegin(); it != favorites.cend(); ++it)
        app->setValue(favoriteKey(number++), text(it.key(), it.value()));
    app->settings()->sync();
}

} // namespace REDerur
