#include "App.h"

#include "HelpDialog.h"
#include "MMessageBox.h"
#include "SettingsFile.h"
#include "TranslationsManager.h"
#include "_CssEditor/CssEditor.h"
#include "MTools/FileWriter.h"

#include <QDebug>
#include <QDesktopWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <fcntl.h>

#include <sys/stat.h>
#include <unistd.h>

// The shell's pictures (menu bar, menus, dialogs) live in their own bundle.
static void initShellPictures()
{
    Q_INIT_RESOURCE(shellPictures);
    Q_INIT_RESOURCE(toolkitPictures);
    Q_INIT_RESOURCE(settingsPictures);
}

namespace QMWidgets {

App::App(int& argc, char** argv, const QString& organisation, const QString& application)
    : QApplication(argc, argv)
{
    initShellPictures();
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);

    m_firstRun = detectFirstRun();

    m_creditsText = tr("<H3>This Application Uses:</H3>") + QStringLiteral("Qt ")
        + QString::number(QT_VERSION_MAJOR) + QStringLiteral(" Framework<BR>")
        + QStringLiteral("<a href=\"https://www.qt.io\">https://www.qt.io</a><BR>");

    m_saveDir = userDir(true);
    m_settingsDir = m_saveDir;

    // A path that names no regular file (a pipe would hold the start for ever,
    // a device would be replaced) is neither opened nor written: the program
    // runs on its defaults and says so once its window is up.
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString settingsPath =
        configFolder + QLatin1Char('/') + organisation + QLatin1Char('/') + application + QStringLiteral(".conf");
    m_settingsUsable = SettingsFile::prepare(settingsPath);
    // The framework also reads the organisation's file and those of the
    // system's configuration folders as fallbacks; where one names no regular
    // file, it would hold the start just the same, and the program's own file
    // is read alone.
    const QStringList fallbacks = SettingsFile::fallbackFiles(organisation, application);
    const bool fallbacksReadable =
        std::all_of(fallbacks.cbegin(), fallbacks.cend(), [](const QString& path) { return SettingsFile::isReadable(path); });
    if (m_settingsUsable && fallbacksReadable) {
        m_settings = new QSettings(SettingsFile::format(), QSettings::UserScope, organisation, application, this);
    } else if (m_settingsUsable) {
        m_settings = new QSettings(settingsPath, SettingsFile::format(), this);
    } else {
        // A name below a device that is no folder: nothing can be read there, nor made.
        m_settings = new QSettings(QStringLiteral("/dev/null/") + QFileInfo(settingsPath).fileName(),
                                   SettingsFile::format(), this);
        const QString notice = tr("The settings file %1 is not an ordinary file or is too large. "
                                  "The program starts with its default settings and leaves that file as it is.")
                                   .arg(QDir::toNativeSeparators(settingsPath));
        qWarning("%s", qPrintable(notice));
        QTimer::singleShot(0, this, [this, notice] {
            MMessageBox::warning(m_mainWidget.data(), tr("Settings"), notice);
        });
    }
    m_resourcesDir = QStringLiteral("Resources/");
}

App::~App()
{
    // A change still pending goes out through the same checked write now,
    // while the settings object exists; its own last write then finds nothing.
    if (m_settingsUsable)
        syncSettings();
    // The introduction made while no window existed has no parent to free it.
    if (m_helpDialog && !m_helpDialog->parent())
        delete m_helpDialog.data();
}

App* App::instance()
{
    return qobject_cast<App*>(QCoreApplication::instance());
}

QSettings* App::settings() const
{
    return m_settings;
}

QString App::storedKey(const QString& key) const
{
    if (m_plainKeys)
        return key;
    return QCoreApplication::applicationName() + QLatin1Char('/') + key;
}

QVariant App::value(const QString& key, const QVariant& defaultValue) const
{
    return m_settings->value(storedKey(key), defaultValue);
}

void App::setValue(const QString& key, const QVariant& value)
{
    m_settings->setValue(storedKey(key), value);
}

bool App::syncSettings()
{
    // The settings file's writer leaves the old file as it was on any failure,
    // and the values pending for the next write.
    if (!m_settingsUsable) {
        m_settings->sync();
        return false;
    }
    if (!SettingsFile::sync(m_settings))
        return false;
    // The new name in the folder reaches the disk too, or a power cut soon
    // after could bring the old file back.
    const QString written = QFileInfo(m_settings->fileName()).canonicalFilePath();
    const int folder = ::open(QFile::encodeName(QFileInfo(written).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void App::removeValue(const QString& key)
{
    m_settings->remove(storedKey(key));
}

void App::setPlainKeys(bool plain)
{
    m_plainKeys = plain;
}

QString App::language()
{
    TranslationsManager::instance();
    return m_language;
}

void App::setLanguage(const QString& language)
{
    m_language = language;
}

QString App::languagePathPrefix()
{
    const QString lang = language();
    if (lang.contains(QLatin1String("en")))
        return QString();
    return lang + QLatin1Char('/');
}

QString App::resourcePrefix() const
{
    return m_resourcePrefix;
}

void App::setResourcePrefix(const QString& prefix)
{
    m_resourcePrefix = prefix;
}

QString App::resourcesDir() const
{
    return m_resourcesDir;
}

bool App::isStoreEdition()
{
    const App* app = instance();
    const QString dir = app ? app->resourcesDir() : QStringLiteral("Resources/");
    return !QFile::exists(dir + QLatin1String("independent"));
}

bool App::isAutoUpdateEnabled()
{
    return !QFile::exists(QStringLiteral("noautoupdate"));
}

void App::makePathIfMissing(const QString& path)
{
    QDir dir(path);
    if (!dir.exists())
        dir.mkpath(path);
}

QString App::dataDir(bool create) const
{
    const QString path = QDir::homePath() + QLatin1Char('/') + QCoreApplication::applicationName() + QLatin1Char('/');
    if (create)
        makePathIfMissing(path);
    return path;
}

QString App::userDir(bool create) const
{
    return dataDir(create);
}

QString App::profileDir(bool create) const
{
    return dataDir(create);
}

QString App::standardLocation(int location, bool create) const
{
    const QStringList paths = QStandardPaths::standardLocations(QStandardPaths::StandardLocation(location));
    const QString path = paths.isEmpty() ? QString() : paths.first();
    if (create && !path.isEmpty())
        makePathIfMissing(path);
    return path;
}

QString App::documentsLike(int location, bool create) const
{
    const QStringList paths = QStandardPaths::standardLocations(QStandardPaths::StandardLocation(location));
    const QString base = paths.isEmpty() ? QDir::homePath() : paths.first();
    const QString path = base + QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/')
        + QCoreApplication::applicationName() + QLatin1Char('/');
    if (create)
        makePathIfMissing(path);
    return path;
}

QString App::appDataDir(bool create) const
{
    return standardLocation(QStandardPaths::DataLocation, create);
}

QString App::cacheDir(bool create) const
{
    return standardLocation(QStandardPaths::CacheLocation, create);
}

QString App::documentsDir(bool create) const
{
    return documentsLike(QStandardPaths::DocumentsLocation, create);
}

QString App::picturesDir(bool create) const
{
    return documentsLike(QStandardPaths::PicturesLocation, create);
}

QString App::musicDir(bool create) const
{
    return documentsLike(QStandardPaths::MusicLocation, create);
}

QString App::moviesDir(bool create) const
{
    return documentsLike(QStandardPaths::MoviesLocation, create);
}

void App::setSettingsDir(const QString& filePath)
{
    m_settingsDir = QFileInfo(filePath).absolutePath();
}

void App::setSaveDir(const QString& filePath)
{
    m_saveDir = QFileInfo(filePath).absolutePath();
}

QString App::settingsDir() const
{
    return m_settingsDir;
}

QString App::saveDir() const
{
    return m_saveDir;
}

bool App::isFirstRun() const
{
    return m_firstRun;
}

bool App::detectFirstRun() const
{
    const QStringList candidates = { dataDir(), documentsDir(), cacheDir(), appDataDir(), userDir(),
                                     picturesDir(), musicDir(), moviesDir(), profileDir() };
    for (const QString& folder : candidates) {
        if (!folder.isEmpty() && QFileInfo(folder).exists())
            return false;
    }
    return true;
}

bool App::copyFileIfMissing(const QString& source, const QString& folder, const QString& name)
{
    makePathIfMissing(folder);
    const QString fileName = name.isEmpty() ? QFileInfo(source).fileName() : name;
    const QString target = folder + QLatin1Char('/') + fileName;
    if (QFile::exists(target))
        return true;

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;

    // Written through a temporary file so that a failed copy leaves no partial target.
    return MTools::FileWriter::write(target, bytes);
}

bool App::copyToDataDir(const QString& source, const QString& name)
{
    return copyFileIfMissing(source, dataDir(true), name);
}

void App::setDesktopSizeOverride(const QSize& size)
{
    m_desktopOverride = size;
}

QSize App::desktopSize() const
{
    if (m_desktopOverride.isValid())
        return m_desktopOverride;
    return QApplication::desktop()->geometry().size();
}

QSize App::availableDesktopSize() const
{
    if (m_desktopOverride.isValid())
        return m_desktopOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableVirtualSize() : desktopSize();
}

bool App::isSmallScreen() const
{
    const QSize size = desktopSize();
    return size.width() < 480 || size.height() < 480;
}

int App::minScreenSide() const
{
    const QSize size = desktopSize();
    return size.width() < size.height() ? size.width() : size.height();
}

bool App::isLandscape() const
{
    const QSize size = desktopSize();
    return size.width() > size.height();
}

bool App::isPortrait() const
{
    return !isLandscape();
}

double App::devicePixelRatio() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

QString App::compileDateStringFrom(const QString& compilerDate)
{
    static const char* const months[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    QString text = compilerDate.simplified();
    text.replace(QLatin1Char(' '), QLatin1Char('/'));
    for (int i = 0; i < 12; ++i)
        text.replace(QLatin1String(months[i]), QString::number(i + 1));
    return text;
}

QString App::compileDateString() const
{
    return compileDateStringFrom(QStringLiteral(__DATE__));
}

QDate App::buildDate() const
{
    const QString text = compileDateString();
    qDebug() << "&&&BUILD:" << text;
    const QDate date = QDate::fromString(text, QStringLiteral("M/d/yyyy"));
    qDebug() << "&&&DATE:" << date;
    return date;
}

QString App::creditsText() const
{
    return m_creditsText;
}

void App::setCreditsText(const QString& text)
{
    m_creditsText = text;
}

bool App::isPromotionHidden() const
{
    return m_promotionHidden;
}

void App::setPromotionHidden(bool hidden)
{
    m_promotionHidden = hidden;
}

QString App::bundleId() const
{
    const QStringList labels = QCoreApplication::organizationDomain().split(QLatin1Char('.'));
    return labels.last() + QLatin1Char('.') + labels.first() + QLatin1Char('.') + QCoreApplication::applicationName();
}

bool App::notify(QObject* receiver, QEvent* event)
{
    // The store's own deferred write goes through the settings file's checked
    // writer; the event must reach the store, which asks for no further write
    // until it has seen it. Whether anything was left unwritten is then told.
    if (receiver == m_settings && event->type() == QEvent::UpdateRequest) {
        const bool handled = QApplication::notify(receiver, event);
        if (m_settingsUsable && !SettingsFile::sync(m_settings))
            qWarning("Settings: the deferred write of %s did not reach the file", qPrintable(m_settings->fileName()));
        return handled;
    }
    if (event->type() == QEvent::ApplicationActivate) {
        m_deactivated = false;
        emit applicationActivated();
    } else if (event->type() == QEvent::ApplicationDeactivate) {
        m_deactivated = true;
        emit applicationDeactivated();
    }
    return QApplication::notify(receiver, event);
}

bool App::isDeactivated() const
{
    return m_deactivated;
}

void App::slotShowCssEditor()
{
    // The window deletes itself when closed.
    auto* editor = new CssEditor(nullptr);
    editor->show();
}

void App::slotCheckUpdate()
{
    qDebug("Not implemented");
}

} // namespace QMWidgets
