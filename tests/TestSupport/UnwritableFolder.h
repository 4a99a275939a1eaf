#pragma once

#include <QString>

namespace ArpelioTest {

// Makes a folder refuse new files, as a read-only or full disk does, for as
// long as the object lives; the files in it stay readable and writable in
// place. Root ignores permissions, so the folder is also marked immutable
// where the file system allows it. isActive() tells whether it worked; under
// CI=true a folder that stays writable fails the running test.
class UnwritableFolder
{
public:
    explicit UnwritableFolder(const QString& path);
    ~UnwritableFolder();

    bool isActive() const;

private:
    bool setImmutable(bool on);

    QString m_path;
    bool m_immutable = false;
    bool m_active = false;
};

} // namespace ArpelioTest
