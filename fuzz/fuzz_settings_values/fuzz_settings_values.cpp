// Settings values as a damaged or hand-edited settings file gives them: the
// favourites with their count, and the window size. Whatever is stored, reading
// must not fail, what was read must survive being written and read again, and
// the window opens within the screen.
#include "FuzzInput.h"

#include "MainPage.h"
#include "QMWidgets/App.h"
#include "REDerur/FavoritesStore.h"

#include <QDir>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

using ArpelioFuzz::FuzzInput;
using REDerur::FavoritesStore;

namespace {
QMWidgets::App* s_app = nullptr;

// A value as the settings file can hold it: absent, a text, a number or a list.
void store(const QString& key, FuzzInput& input)
{
    const uint8_t kind = input.take<uint8_t>() % 4;
    const QString text = input.takeText();
    switch (kind) {
    case 0:
        return;
    case 1:
        s_app->setValue(key, text);
        return;
    case 2:
        s_app->setValue(key, text.toLongLong());
        return;
    default:
        s_app->setValue(key, text.split(QLatin1Char(',')));
        return;
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The store is written on every input: in memory where the system has a
    // memory file system, as a disk's flushes would slow the run a hundredfold.
    static QTemporaryDir home(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/arpelio-fuzz-XXXXXX")
                                                        : QDir::tempPath() + QStringLiteral("/arpelio-fuzz-XXXXXX"));
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    s_app = new QMWidgets::App(*argc, *argv, QStringLiteral("Tessaro"), QStringLiteral("ArpelioLite"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    s_app->settings()->clear();
    store(QStringLiteral("FavoritesCount"), input);
    for (int i = 0; i < 6; ++i)
        store(QStringLiteral("Favorite%1").arg(input.take<uint8_t>() % 8), input);

    store(QStringLiteral("Width"), input);
    store(QStringLiteral("Height"), input);
    const QSize available(input.take<int16_t>(), input.take<int16_t>());
    const QSize minimum(input.take<uint8_t>(), input.take<uint8_t>());
    const QSize opened = MainPage::boundedSize(MainPage::storedSize(), available, minimum);
    FUZZ_CHECK(opened.width() >= qMax(1, minimum.width()) && opened.height() >= qMax(1, minimum.height()));
    FUZZ_CHECK(opened.width() <= qMax(available.width(), 620) && opened.height() <= qMax(available.height(), 620));

    const FavoritesStore::Favorites favorites = FavoritesStore::load();
    for (auto it = favorites.cbegin(); it != favorites.cend(); ++it)
        FUZZ_CHECK(!it.key().isEmpty());
    if (FavoritesStore::save(favorites))
        FUZZ_CHECK(FavoritesStore::load() == favorites);
    return 0;
}
