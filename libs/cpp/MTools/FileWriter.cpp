#include "FileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace MTools {

namespace {

bool fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason.isEmpty() ? QString::fromLocal8Bit(std::strerror(EIO)) : reason;
    return false;
}

FileWriter::Fill bytes(const QByteArray& data)
{
    return [&data](QIODevice* device) { return device->write(data) == data.size(); };
}

} // namespace

bool FileWriter::write(const QString& path, const QByteArray& data, QString* error)
{
    return write(path, bytes(data), error);
}

bool FileWriter::write(const QString& path, const Fill& fill, QString* error)
{
    if (isSpecialFile(path)) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return fail(error, device.errorString());
        const bool written = writeTo(&device, fill, error);
        device.close();
        if (written && device.error() != QFileDevice::NoError)
            return fail(error, device.errorString());
        return written;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, file.errorString());
    if (!writeTo(&file, fill, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
}

bool FileWriter::writeTo(QIODevice* device, const Fill& fill, QString* error)
{
    QFileDevice* file = qobject_cast<QFileDevice*>(device);
    const bool filled = fill(device);
    // A device may take bytes into its buffer and fail only when they leave it.
    if (file && (!file->flush() || file->error() != QFileDevice::NoError))
        return fail(error, file->errorString());
    if (!filled)
        return fail(error, device->errorString());
    // Where the disk reserves its space late, a full disk shows only on syncing;
    // devices and pipes cannot be synced, which is no failure.
    if (file && file->handle() >= 0 && ::fsync(file->handle()) != 0 && errno != EINVAL && errno != EROFS)
        return fail(error, QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}

bool FileWriter::isSpecialFile(const QString& path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

} // namespace MTools
