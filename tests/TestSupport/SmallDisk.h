#pragma once

#include <QString>
#include <QTemporaryDir>

namespace ArpelioTest {

// A small memory file system of its own for filling a disk without touching
// the machine's: mounted in a private mount namespace of the calling thread,
// which needs root. isActive() tells whether it could be made, and reason()
// why not. The disk is counted in whole pages. Mounted on a folder given to
// it, the disk hides that folder's files until it goes.
class SmallDisk
{
public:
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
    static qint64 pageSize();

private:
    QTemporaryDir m_ownFolder;
    QString m_path;
    QString m_reason;
    bool m_mounted = false;
};

} // namespace ArpelioTest
