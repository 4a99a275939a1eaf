/*
 * Takes the owner's write permission from a folder and, where the file system allows, sets its
 * immutable flag, then tests the effect by trying to create a probe file. The destructor clears
 * the flag only if it was set, then gives write permission back. Either way the folder ends
 * owner-writable.
 */
#include "UnwritableFolder.h"

#include <QFile>
#include <QFileDevice>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace ArpelioTest {

namespace {
const QFileDevice::Permissions kReadOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
const QFileDevice::Permissions kWritable = kReadOnly | QFileDevice::WriteOwner;
}

UnwritableFolder::UnwritableFolder(const QString& path)
    : m_path(path)
{
    QFile::setPermissions(m_path, kReadOnly);
    // Setting the flag needs the capability and file system support. The result is kept so that
    // the destructor clears only a flag this object set.
    m_immutable = setImmutable(true);
    // It works when a new file cannot be made there.
    QFile probe(m_path + QStringLiteral("/.probe"));
    m_active = !probe.open(QIODevice::WriteOnly);
    if (!m_active)
        probe.remove();
    // CI runs as root: there a test that cannot make its folder fails instead
    // of passing by skipping.
    if (!m_active && qEnvironmentVariable("CI") == QLatin1String("true"))
        QTest::qFail("No way to make a folder unwritable here (CI=true: the test must run)", __FILE__, __LINE__);
}

UnwritableFolder::~UnwritableFolder()
{
    if (m_immutable)
        setImmutable(false);
    QFile::setPermissions(m_path, kWritable);
}

bool UnwritableFolder::isActive() const
{
    return m_active;
}

bool UnwritableFolder::setImmutable(bool on)
{
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Reads the flags first and changes only the immutable bit, so the folder's other
        // attribute flags stay as they were.
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace ArpelioTest
