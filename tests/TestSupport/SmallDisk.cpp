#include "SmallDisk.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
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
    static thread_local int entered = -1;
    static thread_local QString failure;
    if (entered < 0) {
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

SmallDisk::SmallDisk(qint64 size, const QString& folder)
    : m_path(folder.isEmpty() ? m_ownFolder.path() : folder)
{
    if (m_path.isEmpty()) {
        m_reason = QStringLiteral("no temporary folder");
        return;
    }
    if (!enterPrivateNamespace(&m_reason))
        return;
    const QByteArray options = "size=" + QByteArray::number(size) + ",mode=0755";
    m_mounted = ::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData())
        == 0;
    if (!m_mounted)
        m_reason = systemError("no small disk");
}

SmallDisk::~SmallDisk()
{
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
    return qint64(status.f_bavail) * qint64(status.f_frsize);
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
    const qint64 size = taken + freeBytes() - free;
    if (size < 0 || !filler.open(QIODevice::ReadWrite))
        return false;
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
    return freeBytes() == free;
}

} // namespace ArpelioTest
