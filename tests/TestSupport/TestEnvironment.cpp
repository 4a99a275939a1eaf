/*
 * Builds a throwaway home for one test process: a temporary folder holding home, XDG and runtime
 * subfolders, plus a work folder that becomes the current directory, with the build's generated
 * resources linked into work/Resources. The constructor points the environment variables at it and
 * registers itself in s_current, which setIndependent relies on to find Resources. The destructor
 * restores the previous current directory and clears the pointer.
 */
#include "TestEnvironment.h"

#include "QMWidgets/App.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#ifndef ARPELIO_BUILD_RESOURCES_DIR
// Empty when the build does not pass the folder, in which case the linking loop below is skipped.
#define ARPELIO_BUILD_RESOURCES_DIR ""
#endif
#ifndef ARPELIO_BUILD_MENU_GROUND
#define ARPELIO_BUILD_MENU_GROUND ""
#endif

namespace ArpelioTest {

namespace {
// Holds one environment at a time: a second constructor overwrites it, and either destructor
// clears it.
TestEnvironment* s_current = nullptr;

void setEnv(const char* name, const QString& value)
{
    qputenv(name, QFile::encodeName(value));
}
}

TestEnvironment::TestEnvironment()
    : m_dir(QDir::tempPath() + QStringLiteral("/arpelio-test-XXXXXX"))
{
    s_current = this;
    const QString base = m_dir.path();
    QDir(base).mkpath(QStringLiteral("home/.config"));
    QDir(base).mkpath(QStringLiteral("home/.local/share"));
    QDir(base).mkpath(QStringLiteral("home/.cache"));
    QDir(base).mkpath(QStringLiteral("runtime"));
    QDir(base).mkpath(QStringLiteral("work/Resources"));
    // The runtime folder is limited to its owner, read, write and search.
    QFile::setPermissions(base + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    setEnv("HOME", base + QStringLiteral("/home"));
    // A test may start itself as a child on a settings folder it prepared.
    const QString config = qEnvironmentVariable("ARPELIO_TEST_CONFIG_HOME");
    setEnv("XDG_CONFIG_HOME", config.isEmpty() ? base + QStringLiteral("/home/.config") : config);
    setEnv("XDG_DATA_HOME", base + QStringLiteral("/home/.local/share"));
    setEnv("XDG_CACHE_HOME", base + QStringLiteral("/home/.cache"));
    // A PulseAudio server started by the test script keeps its own runtime folder.
    if (qEnvironmentVariableIsEmpty("ARPELIO_KEEP_RUNTIME_DIR"))
        setEnv("XDG_RUNTIME_DIR", base + QStringLiteral("/runtime"));
    // Defaults to the offscreen platform unless the caller has already chosen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const QString resources = resourcesDir();
    const QString generated = QStringLiteral(ARPELIO_BUILD_RESOURCES_DIR);
    if (!generated.isEmpty()) {
        QDirIterator it(generated, QDir::Files);
        while (it.hasNext()) {
            it.next();
            // The build's own "independent" marker is not linked, so each test controls it through
            // setIndependent. Because resources ends with a slash, each link lands at
            // work/Resources/<name>.
            if (it.fileName() != QLatin1String("independent"))
                QFile::link(it.filePath(), resources + it.fileName());
        }
    }

    // The style sheet's one picture outside the resources, as in the build folder.
    if (QFile::exists(QStringLiteral(ARPELIO_BUILD_MENU_GROUND)))
        QFile::link(QStringLiteral(ARPELIO_BUILD_MENU_GROUND), base + QStringLiteral("/work/background.png"));

    // Saved before moving into work so that the destructor can return there.
    m_previousDir = QDir::currentPath();
    QDir::setCurrent(base + QStringLiteral("/work"));
}

TestEnvironment::~TestEnvironment()
{
    QDir::setCurrent(m_previousDir);
    s_current = nullptr;
}

QString TestEnvironment::root() const
{
    return m_dir.path();
}

QString TestEnvironment::resourcesDir() const
{
    return m_dir.path() + QStringLiteral("/work/Resources/");
}

TestEnvironment* TestEnvironment::current()
{
    return s_current;
}

void setIndependent(bool independent)
{
    // Dereferences s_current, so a TestEnvironment must be alive. The marker is an empty file
    // whose presence alone counts.
    const QString marker = s_current->resourcesDir() + QStringLiteral("independent");
    if (independent) {
        QFile file(marker);
        // Opening for writing creates the file, or truncates an existing one; it closes when file
        // goes out of scope.
        file.open(QIODevice::WriteOnly);
    } else {
        QFile::remove(marker);
    }
}

void prepareApplication()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.3"));
    // Skipped when instance() gives null.
    if (QMWidgets::App* app = QMWidgets::App::instance())
        app->setResourcePrefix(QStringLiteral("libs/cpp/REDerur/"));
}

} // namespace ArpelioTest
