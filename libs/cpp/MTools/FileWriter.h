#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace MTools {

// Writes a user's file so that a failed write never costs the old one: the
// bytes go to a temporary file beside it, which replaces the old file only
// once every byte is known to have reached the disk. The framework's commit
// misses a failure of the last buffered bytes (a full disk), so these are
// pushed out and checked before it, and the folder is synced after the
// rename. A device or pipe (as root, a path may name one) is written in
// place, as renaming over it would replace the node; a pipe nobody reads
// fails at once. The first write makes the process ignore SIGPIPE, so that
// a reader going away is a failed write, not the end of the program.
class FileWriter
{
public:
    // Writes the content into the open device it is given; false on failure.
    using Fill = std::function<bool(QIODevice*)>;

    static bool write(const QString& path, const QByteArray& data, QString* error = nullptr);
    static bool write(const QString& path, const Fill& fill, QString* error = nullptr);

    // Fills an open device and makes sure that everything reached it: the
    // bytes a file device still buffers are written out and synced.
    static bool writeTo(QIODevice* device, const Fill& fill, QString* error = nullptr);

    // The file a write to path replaces: a symbolic link stays and what it
    // finally names is replaced, as QSaveFile does.
    static QString replacedFile(const QString& path);
};

} // namespace MTools
