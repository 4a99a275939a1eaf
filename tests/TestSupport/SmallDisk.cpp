/*
 * Mounts a size-limited tmpfs on a temporary or given folder inside a per-thread private mount
 * namespace. A test can then shape the disk's free space with a filler file and make device nodes
 * on it. The constructor mounts once, recording success in m_mounted and any cause in m_reason,
 * and the destructor detaches the mount. setFree and makeDevice give up when nothing is mounted.
 * setFree and release share one filler file, .filler, in the disk's folder.
 */
#include "SmallDisk.h"

#include <QFile>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace ArpelioTest {

namespace {

QString systemError(const char* what)
{
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

// Once per thread: mounts made later stay out of every other namespace.
bool enterPrivateNamespace(QString* reason)
{
    // -1 means not yet tried. The values are thread_local because a namespace made by unshare
    // belongs to the calling thread, so each thread tries once and later calls reuse the stored
    // result and reason.
    static thread_local int entered = -1;
    static thread_local QString failure;
    if (entered < 0) {
        // Both steps must succeed: after unshare, mounts are still shared with the parent
        // namespace unless "/" is remounted recursively private.
        entered = ::unshare(CLONE_NEWNS) == 0
            && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        if (!entered)
            failure = systemError("no private mount namespace");
    }
    *reason = failure;
    return entered;
}

QString fillerName(const QString& folder)
{
    return folder + QStringLiteral("/.filler");
}

} // namespace

// m_ownFolder is declared before m_path, so it already exists when an empty folder argument makes
// m_path take its path. The temporary folder is made even when a folder is given.
SmallDisk::SmallDisk(qint64 size, const QString& folder)
    : m_path(folder.isEmpty() ? m_ownFolder.path() : folder)
{
    m_mounted = mountDisk(size);
    // CI runs as root: there a test that cannot make its disk fails instead
    // of passing by skipping.
    if (!m_mounted && qEnvironmentVariable("CI") == QLatin1String("true"))
        QTest::qFail(qPrintable(m_reason + QStringLiteral(" (CI=true: the test must run)")), __FILE__, __LINE__);
}

bool SmallDisk::mountDisk(qint64 size)
{
    // An empty path means the QTemporaryDir could not create its folder.
    if (m_path.isEmpty()) {
        m_reason = QStringLiteral("no temporary folder");
        return false;
    }
    if (!enterPrivateNamespace(&m_reason))
        return false;
    // For a size of 65536 the options read "size=65536,mode=0755".
    const QByteArray options = "size=" + QByteArray::number(size) + ",mode=0755";
    // Devices allowed: tests make their own null and full devices here.
    if (::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", MS_NOSUID, options.constData()) != 0) {
        m_reason = systemError("no small disk");
        return false;
    }
    return true;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH unmounts lazily, so files still open on the disk do not make the unmount fail.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}

bool SmallDisk::isActive() const
{
    return m_mounted;
}

QString SmallDisk::reason() const
{
    return m_reason;
}

QString SmallDisk::path() const
{
    return m_path;
}

qint64 SmallDisk::pageSize()
{
    return ::sysconf(_SC_PAGESIZE);
}

qint64 SmallDisk::freeBytes() const
{
    struct statvfs status;
    if (::statvfs(QFile::encodeName(path()).constData(), &status) != 0)
        return -1;
    // The space available to unprivileged writers, in bytes: available blocks times fragment size.
    // Returns -1 when statvfs fails.
    return qint64(status.f_bavail) * qint64(status.f_frsize);
}

QString SmallDisk::makeDevice(const QString& name, Device device) const
{
    if (!m_mounted)
        return QString();
    // The numbers of the machine's null and full devices.
    const dev_t number = device == Device::Null ? makedev(1, 3) : makedev(1, 7);
    const QString path = m_path + QLatin1Char('/') + name;
    // mknod needs the privilege to create character devices. Any failure yields an empty path.
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, number) != 0)
        return QString();
    return path;
}

void SmallDisk::release()
{
    QFile::remove(fillerName(path()));
}

bool SmallDisk::setFree(qint64 free)
{
    if (!m_mounted)
        return false;
    QFile filler(fillerName(path()));
    const qint64 taken = filler.exists() ? filler.size() : 0;
    // Sizes the filler so that exactly free bytes remain. On a 1 MiB disk with no filler, a
    // request for 262144 gives size = 0 + 1048576 - 262144 = 786432. A negative size means more
    // free space was asked for than the disk holds even without the filler.
    const qint64 size = taken + freeBytes() - free;
    if (size < 0 || !filler.open(QIODevice::ReadWrite))
        return false;
    // Shrinking truncates. Growing writes real zero bytes from the old end, one page at a time, so
    // that the space is actually taken; the last chunk is cut to what is left.
    if (size < taken) {
        filler.resize(size);
    } else {
        filler.seek(taken);
        const QByteArray page(int(pageSize()), '\0');
        for (qint64 left = size - taken; left > 0; left -= page.size()) {
            if (filler.write(page.constData(), qMin<qint64>(left, page.size())) < 0)
                return false;
        }
    }
    filler.close();
    // Success is judged by measuring again, so a request that is not a whole number of pages comes
    // back false even though the filler was written.
    return freeBytes() == free;
}

} // namespace ArpelioTest
