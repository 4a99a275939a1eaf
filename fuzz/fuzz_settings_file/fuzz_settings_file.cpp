// A settings file as another program or a hand may leave it. Reading must not
// fail or decode a damaged value, every key read must be one the settings
// object can ask for, and what was read must survive the store's own write
// and a second reading.
#include "FuzzInput.h"

#include "QMWidgets/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

using QMWidgets::SettingsFile;

namespace {
QString s_file;

bool isNormalKey(const QString& key)
{
    return !key.isEmpty() && !key.startsWith(QLatin1Char('/')) && !key.endsWith(QLatin1Char('/'))
        && !key.contains(QLatin1String("//"));
}

QSet<QString> keySet(const QSettings::SettingsMap& map)
{
    const QStringList keys = map.keys();
    return QSet<QString>(keys.cbegin(), keys.cend());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Written on every input: in memory where the system has a memory file
    // system, as a disk's flushes would slow the run a hundredfold.
    static QTemporaryDir folder(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/arpelio-fuzz-XXXXXX")
                                                          : QDir::tempPath() + QStringLiteral("/arpelio-fuzz-XXXXXX"));
    static QCoreApplication app(*argc, *argv);
    s_file = folder.filePath(QStringLiteral("settings.conf"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QSettings::SettingsMap read;
    FUZZ_CHECK(SettingsFile::parse(bytes, &read));
    for (auto it = read.cbegin(); it != read.cend(); ++it)
        FUZZ_CHECK(isNormalKey(it.key()));

    QFile::remove(s_file);
    {
        QSettings store(s_file, SettingsFile::format());
        for (auto it = read.cbegin(); it != read.cend(); ++it)
            store.setValue(it.key(), it.value());
        store.sync();
        FUZZ_CHECK(store.status() == QSettings::NoError);
    }
    // A store of no values writes no file.
    QFile file(s_file);
    const bool written = file.open(QIODevice::ReadOnly);
    FUZZ_CHECK(written || read.isEmpty());
    QSettings::SettingsMap again;
    FUZZ_CHECK(SettingsFile::parse(written ? file.readAll() : QByteArray(), &again));
    FUZZ_CHECK(keySet(again) == keySet(read));
    return 0;
}
