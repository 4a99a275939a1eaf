#pragma once

#include <QString>
#include <QTemporaryDir>

namespace ArpelioTest {

// A small memory file system of its own for filling a disk without touching
// the machine's: mounted in a private mount namespace of the calling thread,
// which needs root. isActive() tells whether it could be made, and reason()
// why not; under CI=true a disk that cannot be made also fails the running
// test, which must not pass by skipping. The disk is counted in whole pages.
// Mounted on a folder given to it, the disk hides that folder's files until
// it goes.
class SmallDisk
{
public:
    // Character devices a test may make its own node of.
    enum class Device { Null, Full };

    explicit SmallDisk(qint64 size, const QString& folder = QString());
    ~SmallDisk();

    bool isActive() const;
    QString reason() const;
    QString path() const;

    // Takes space with a filler file until free bytes are left (a multiple of
    // the page size); false when the disk cannot hold that much free.
    bool setFree(qint64 free);
    // Gives back the space setFree took.
    void release();
    qint64 freeBytes() const;
    // A node of the device on the disk, so that a test writes a device of its
    // own, never the machine's; its path, or empty when it cannot be made.
    QString makeDevice(const QString& name, Device device) const;
    static qint64 pageSize();

private:
    bool mountDisk(qint64 size);

    QTemporaryDir m_ownFolder;
    QString m_path;
    QString m_reason;
    bool m_mounted = false;
};

} // namespace ArpelioTest
