/*
 * Platform services for the application through a lazily made singleton. instance() connects
 * logind's sleep, shutdown and session signals on the system bus. The slots turn each of these
 * into a Message and pass it to nativeEventHandler, which emits the matching signal on s_instance.
 * Showing a file goes through a replaceable Launcher, by default the FileManager1 D-Bus service
 * with opening the folder as the fallback. Autostart is a desktop entry in the user's autostart
 * folder.
 */
#include "Os.h"

#include "MTools/FileWriter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

// Set by instance() and cleared only by the destructor of that same object.
Os* Os::s_instance = nullptr;

namespace {

const char kAutostartName[] = "Velbrook";

const char kFileManagerService[] = "org.freedesktop.FileManager1";
const char kFileManagerPath[] = "/org/freedesktop/FileManager1";
const char kLogindService[] = "org.freedesktop.login1";
const char kLogindPath[] = "/org/freedesktop/login1";
const char kLogindManager[] = "org.freedesktop.login1.Manager";

Os::Launcher& currentLauncher()
{
    // Built from the defaults on first use; setLauncher overwrites it in place.
    static Os::Launcher launcher = Os::defaultLauncher();
    return launcher;
}

bool showItemOverDBus(const QString& fileUri)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kFileManagerService),
                                                       QLatin1String(kFileManagerPath),
                                                       QLatin1String(kFileManagerService),
                                                       QStringLiteral("ShowItems"));
    // ShowItems takes a list of URIs and a startup id, here empty. The call blocks for up to 10
    // seconds, and an error reply or a timeout gives false.
    call << QStringList { fileUri } << QString();
    const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

Os::Os() = default;

Os::~Os()
{
    if (s_instance == this)
        s_instance = nullptr;
}

Os* Os::instance()
{
    if (!s_instance) {
        s_instance = new Os;
        // Without a system bus the object is still made, only without the logind signals.
        QDBusConnection system = QDBusConnection::systemBus();
        if (system.isConnected())
            s_instance->watchLogind(system);
    }
    return s_instance;
}

qreal Os::scaleFactor()
{
    return 1.0;
}

Os::Launcher Os::defaultLauncher()
{
    Launcher launcher;
    launcher.showItem = showItemOverDBus;
    launcher.openFolder = [](const QUrl& folder) { return QDesktopServices::openUrl(folder); };
    return launcher;
}

void Os::setLauncher(const Launcher& launcher)
{
    // A launcher missing either function is replaced whole by the defaults, so showInExplorer can
    // call both without checking them.
    currentLauncher() = (launcher.showItem && launcher.openFolder) ? launcher : defaultLauncher();
}

bool Os::showInExplorer(const QString& path)
{
    QString cleaned = path;
    cleaned.replace(QLatin1String("//"), QLatin1String("/"));
    const QString file = QFileInfo(QDir::toNativeSeparators(cleaned)).absoluteFilePath();

    const Launcher& launcher = currentLauncher();
    // The file goes out as a fully encoded file URI, so a space becomes %20.
    if (launcher.showItem(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)))
        return true;

    // No file manager took it: open the folder that holds the file.
    const QString folder = QFileInfo(path).absoluteDir().absolutePath();
    return launcher.openFolder(QUrl::fromLocalFile(folder));
}

QString Os::autostartEntryPath()
{
    // With the usual XDG setup this is ~/.config/autostart/Velbrook.desktop.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/")
        + QLatin1String(kAutostartName) + QStringLiteral(".desktop");
}

QString Os::desktopExecArgument(const QString& program)
{
    // Quoting of the Exec key: reserved characters need double quotes, inside
    // which " ` $ \ take a backslash; the string escaping of the file then
    // doubles every backslash once more. Field codes start with %.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString argument = program;
    // Percent signs are doubled first, so none is read as a field code: 50% becomes 50%%.
    argument.replace(QLatin1Char('%'), QLatin1String("%%"));
    bool needsQuotes = false;
    for (const QChar c : argument) {
        if (reserved.contains(c)) {
            needsQuotes = true;
            break;
        }
    }
    if (!needsQuotes)
        return argument;

    // For example, /opt/my app/run holds a space and comes out as "/opt/my app/run" in double
    // quotes; one backslash in the path becomes four in the file text.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$'))
            quoted += QLatin1String("\\\\") + c;
        else if (c == QLatin1Char('\\'))
            quoted += QLatin1String("\\\\\\\\");
        else if (c == QLatin1Char('\n'))
            quoted += QLatin1String("\\n");
        else
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}

bool Os::isAutostartEnabled()
{
    // Only the file's presence counts; its contents are not read.
    return QFileInfo(autostartEntryPath()).isFile();
}

void Os::setAutostart(bool enable)
{
    const QString entry = autostartEntryPath();
    // Nothing is returned to the caller; a failure goes to the log.
    if (!enable) {
        QFile file(entry);
        // A missing entry fails remove() but is not logged, since exists() is then false.
        if (!file.remove() && file.exists())
            qWarning() << "Autostart: cannot remove" << entry << "-" << file.errorString();
        return;
    }
    QDir().mkpath(QFileInfo(entry).absolutePath());
    QString name = QCoreApplication::applicationName();
    // A newline in the name would end the Name key and start another line of the entry.
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + name
        + QStringLiteral("\nExec=") + desktopExecArgument(QCoreApplication::applicationFilePath())
        + QStringLiteral("\nX-GNOME-Autostart-enabled=true\n");
    QString error;
    if (!MTools::FileWriter::write(entry, text.toUtf8(), &error))
        qWarning() << "Autostart: cannot write" << entry << "-" << error;
}

bool Os::nativeEventHandler(void* message)
{
    Os* os = s_instance;
    // Works on s_instance, so nothing happens before instance() has run; the result is always
    // false.
    if (!os || !message)
        return false;
    switch (static_cast<const Message*>(message)->kind) {
    case Message::EndSession:
        emit os->atUserLogout();
        break;
    case Message::Suspend:
        // standBy makes Suspend and Resume act once per change: a second Suspend in a row emits
        // nothing.
        if (!os->standBy) {
            os->standBy = true;
            emit os->atSwitchToStandBy();
        }
        break;
    case Message::Resume:
        if (os->standBy) {
            os->standBy = false;
            emit os->atWakeUpFromStandBy();
        }
        break;
    case Message::Other:
        break;
    }
    return false;
}

QString Os::libraryFileName(const QString& baseName)
{
    // "foo" gives libfoo.so.
    return QStringLiteral("lib") + baseName + QStringLiteral(".so");
}

void Os::addWindowTypeBits(bool flag)
{
    // Only false changes anything: the active window gains Qt::SplashScreen. True, or no active
    // window, leaves everything as it is.
    if (flag)
        return;
    QWidget* window = QApplication::activeWindow();
    if (!window)
        return;
    // Changing a window's flags hides it; it stays on screen as it was.
    const bool visible = window->isVisible();
    window->setWindowFlags(window->windowFlags() | Qt::SplashScreen);
    if (visible)
        window->show();
}

bool Os::watchLogind(const QDBusConnection& bus)
{
    QDBusConnection connection(bus);
    const QString service = QLatin1String(kLogindService);
    const QString path = QLatin1String(kLogindPath);
    const QString manager = QLatin1String(kLogindManager);
    bool ok = connection.connect(service, path, manager, QStringLiteral("PrepareForSleep"), this,
                                 SLOT(slotPrepareForSleep(bool)));
    // Each connect comes before && ok, so it runs even after an earlier failure; the result is
    // true only when all three signals are connected.
    ok = connection.connect(service, path, manager, QStringLiteral("PrepareForShutdown"), this,
                            SLOT(slotPrepareForShutdown(bool)))
        && ok;
    ok = connection.connect(service, path, manager, QStringLiteral("SessionRemoved"), this,
                            SLOT(slotSessionRemoved(QString, QDBusObjectPath)))
        && ok;
    return ok;
}

void Os::slotPrepareForSleep(bool start)
{
    Message message;
    // logind sends true before sleeping and false after waking.
    message.kind = start ? Message::Suspend : Message::Resume;
    nativeEventHandler(&message);
}

void Os::slotPrepareForShutdown(bool start)
{
    // false means a shutdown was cancelled, which ends nothing.
    if (!start)
        return;
    Message message;
    message.kind = Message::EndSession;
    nativeEventHandler(&message);
}

void Os::slotSessionRemoved(const QString& id, const QDBusObjectPath& path)
{
    Q_UNUSED(path)
    const QString own = qEnvironmentVariable("XDG_SESSION_ID");
    // SessionRemoved comes for every session; only this process's session, named by
    // XDG_SESSION_ID, counts, and without that variable none does.
    if (own.isEmpty() || id != own)
        return;
    Message message;
    message.kind = Message::EndSession;
    nativeEventHandler(&message);
}
