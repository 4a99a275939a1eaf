#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

namespace QMWidgets {

// The settings file in the framework's INI text, read and written so that a
// bad file never stops a start and a failed write never costs the old file.
//
// Reading is bounded: a file larger than maxFileSize() is not read, and a
// value the framework would decode from its binary form ("@Variant(...)",
// "@DateTime(...)") is checked first; one that announces more data than it
// holds, or a type the check does not know, counts as missing, and every other
// line of the file stays. Keys come as the settings object makes them normal
// (no empty part), so that every value read can be asked for and written again.
//
// Writing never opens the old file: the framework's own writer makes the new
// text in a scratch folder beside it, the text must be whole (that writer may
// cut it on a full disk without a word), and only then does it go to the
// framework's temporary file, flushed and synced, which the framework renames
// over the old one (over the target of a symbolic link, which stays). Any
// failure leaves the old file as it was and the values pending in memory for
// the next write. A file that could not be read is not written over.
class SettingsFile
{
public:
    // The format to open the settings file with: the framework's INI text
    // under the extension "conf", through the reader and writer of this class.
    static QSettings::Format format();

    // Made before a settings object opens path. A copy ".kept" left by an
    // interrupted write goes back in place when path is missing or cut, and is
    // removed otherwise; leftovers of an interrupted write are removed. Returns
    // false, with the reason, when path (or what a link at path names) exists
    // but is no regular file, or is larger than maxFileSize(): such a path must
    // be neither opened nor replaced.
    static bool prepare(const QString& path, QString* reason = nullptr);

    // Whether path names nothing, or a regular file no larger than maxFileSize():
    // what a settings object may open for reading without a check of its own.
    static bool isReadable(const QString& path);

    // Reads the settings in bytes, leaving out the damaged values and empty
    // keys, every other key made normal; false when the bytes are more than
    // maxFileSize().
    static bool parse(const QByteArray& bytes, QSettings::SettingsMap* map);
    // The lines of an INI text whose values are damaged, left out.
    static QByteArray withoutDamagedValues(const QByteArray& bytes);
    // Whether the binary form of a value can be decoded without asking for
    // more memory than it holds (version: the data stream's version).
    static bool isSoundValue(const QByteArray& data, int version);

    // Writes the changes settings holds for its own file now; false when some
    // are left unwritten (they stay pending for the next write).
    static bool sync(QSettings* settings);

    // The files the framework reads beside the user's own for these names, as
    // fallbacks: the user's organisation file, then those of the system's
    // configuration folders (XDG_CONFIG_DIRS).
    static QStringList fallbackFiles(const QString& organisation, const QString& application);

    static qint64 maxFileSize();

private:
    static bool read(QIODevice& device, QSettings::SettingsMap& map);
    static bool write(QIODevice& device, const QSettings::SettingsMap& map);
};

} // namespace QMWidgets
