#include "FileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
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

bool failSystem(QString* error, int code)
{
    return fail(error, QString::fromLocal8Bit(std::strerror(code)));
}

FileWriter::Fill bytes(const QByteArray& data)
{
    return [&data](QIODevice* device) { return device->write(data) == data.size(); };
}

// Once for the process, as Qt's own process code does: a pipe whose reader
// went away then fails the write with EPIPE instead of ending the program.
void ignoreBrokenPipe()
{
    static const bool ignored = [] {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        return ::sigaction(SIGPIPE, &ignore, nullptr) == 0;
    }();
    Q_UNUSED(ignored)
}

// A device, pipe or socket, written through the descriptor opened on it.
bool writeInPlace(int handle, const FileWriter::Fill& fill, QString* error)
{
    // Blocking from here on: a pipe's reader takes the bytes at its own pace.
    const int flags = ::fcntl(handle, F_GETFL);
    if (flags < 0 || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int code = errno;
        ::close(handle);
        return failSystem(error, code);
    }
    QFile device;
    if (!device.open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return fail(error, device.errorString());
    const bool written = FileWriter::writeTo(&device, fill, error);
    device.close();
    if (written && device.error() != QFileDevice::NoError)
        return fail(error, device.errorString());
    return written;
}

// A regular file, or none yet: the new content goes to a temporary file
// beside it, renamed over it once synced; the old one is never opened.
bool replace(const QString& path, const FileWriter::Fill& fill, QString* error)
{
    const QString target = FileWriter::replacedFile(path);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, file.errorString());
    // Opened before anything is replaced, so that a folder that cannot be
    // synced fails the write while the old file is still there.
    const int folder = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        const int code = errno;
        file.cancelWriting();
        return failSystem(error, code);
    }
    bool written = FileWriter::writeTo(&file, fill, error);
    if (!written)
        file.cancelWriting();
    else if (!file.commit())
        written = fail(error, file.errorString());
    // The rename is on the disk only once the folder is: without this a power
    // cut soon after could bring the old file back.
    else if (::fsync(folder) != 0 && errno != EINVAL)
        written = failSystem(error, errno);
    ::close(folder);
    return written;
}

} // namespace

bool FileWriter::write(const QString& path, const QByteArray& data, QString* error)
{
    return write(path, bytes(data), error);
}

bool FileWriter::write(const QString& path, const Fill& fill, QString* error)
{
    // Neither blocking (a pipe without a reader fails at once with ENXIO) nor
    // creating nor truncating; what the path names is told by the descriptor
    // itself, so that a regular file swapped in after a look at the path is
    // never written in place.
    const int handle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) {
        if (errno == ENOENT)
            return replace(path, fill, error);
        return failSystem(error, errno);
    }
    struct stat status;
    if (::fstat(handle, &status) != 0) {
        const int code = errno;
        ::close(handle);
        return failSystem(error, code);
    }
    if (S_ISREG(status.st_mode)) {
        ::close(handle);
        return replace(path, fill, error);
    }
    return writeInPlace(handle, fill, error);
}

bool FileWriter::writeTo(QIODevice* device, const Fill& fill, QString* error)
{
    ignoreBrokenPipe();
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

QString FileWriter::replacedFile(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.absoluteFilePath();
}

} // namespace MTools
