#pragma once

#include <QString>
#include <QTemporaryDir>

namespace ArpelioTest {

// A fresh home for one test process: HOME, the XDG folders and the working
// directory point into a temporary folder that holds its own "Resources/",
// linked file by file to the resources the build generated.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString root() const;
    QString resourcesDir() const;

    static TestEnvironment* current();

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};

// Creates or removes the "independent" marker in the test's Resources/.
void setIndependent(bool independent);

// Applies what the program's entry sets after building the application object
// (version, resource prefix).
void prepareApplication();

} // namespace ArpelioTest
