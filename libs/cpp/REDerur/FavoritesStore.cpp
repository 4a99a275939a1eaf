#include "FavoritesStore.h"

#include "QMWidgets/App.h"

#include <QSettings>
#include <QVariant>

#include <climits>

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

// Every "Favorite<n>" value present, by number.
QMap<int, QVariant> storedFavorites()
{
    QMWidgets::App* app = QMWidgets::App::instance();
    QMap<int, QVariant> stored;
    const QStringList keys = app->settings()->allKeys();
    for (const QString& key : keys) {
        const int number = favoriteNumber(key.section(QLatin1Char('/'), -1));
        if (number < 0 || stored.contains(number))
            continue;
        const QVariant value = app->value(favoriteKey(number));
        if (value.isValid())
            stored.insert(number, value);
    }
    return stored;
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
    const QMap<int, QVariant> stored = storedFavorites();
    // Read wide: a text beyond int would otherwise come back cut to some other number.
    bool countRead = false;
    const qlonglong wideCount = app->value(QLatin1String(kCountKey)).toLongLong(&countRead);
    const int count = countRead && wideCount >= 0 && wideCount <= INT_MAX ? int(wideCount) : -1;

    // A missing count, or one that is no count, must not hide what is stored:
    // then every favourite key present is read, the example only when there
    // is none.
    if (count < 0) {
        for (const QVariant& value : stored)
            add(favorites, storedText(value));
        if (stored.isEmpty())
            add(favorites, exampleFavorite());
        return favorites;
    }

    // Only the keys present are read, so a count far beyond them costs nothing;
    // every other number below the count stands for the example favourite.
    // Of the missing numbers only the last one can decide the example's entry.
    int lastMissing = count - 1;
    while (lastMissing >= 0 && stored.contains(lastMissing))
        --lastMissing;
    for (auto it = stored.cbegin(); it != stored.cend() && it.key() < count; ++it) {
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

bool FavoritesStore::save(const Favorites& favorites)
{
    QMWidgets::App* app = QMWidgets::App::instance();
    const QVariant oldCount = app->value(QLatin1String(kCountKey));
    const QMap<int, QVariant> oldFavorites = storedFavorites();

    app->setValue(QLatin1String(kCountKey), favorites.size());
    int number = 0;
    for (auto it = favorites.cbegin(); it != favorites.cend(); ++it)
        app->setValue(favoriteKey(number++), text(it.key(), it.value()));
    if (app->syncSettings())
        return true;

    // Not written: the values go back to what the file still holds, so that
    // nothing shows as saved that would be gone after a restart.
    if (oldCount.isValid())
        app->setValue(QLatin1String(kCountKey), oldCount);
    else
        app->removeValue(QLatin1String(kCountKey));
    for (int i = 0; i < number; ++i) {
        if (oldFavorites.contains(i))
            app->setValue(favoriteKey(i), oldFavorites.value(i));
        else
            app->removeValue(favoriteKey(i));
    }
    return false;
}

} // namespace REDerur
