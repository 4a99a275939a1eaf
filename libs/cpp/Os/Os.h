#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QDBusConnection;
class QDBusObjectPath;

// What the library needs from the operating system: screen scale, the file
// manager, the autostart entry and log-off / sleep notifications.
class Os : public QObject
{
    Q_OBJECT

public:
    // One platform notification as the filter sees it.
    struct Message
    {
        enum Kind { EndSession, Suspend, Resume, Other };
        Kind kind = Other;
    };

    // How showInExplorer reaches the desktop. showItem asks the file manager to
    // show one file (a file URI) selected; openFolder opens a folder instead.
    struct Launcher
    {
        std::function<bool(const QString& fileUri)> showItem;
        std::function<bool(const QUrl& folder)> openFolder;
    };

    ~Os() override;

    static Os* instance();

    static qreal scaleFactor();

    static bool showInExplorer(const QString& path);
    static Launcher defaultLauncher();
    // Replaces the launcher; an empty one restores the default.
    static void setLauncher(const Launcher& launcher);

    // An XDG autostart entry named after the program's autostart value name.
    // setAutostart returns nothing; a failure to write or remove it is logged.
    static bool isAutostartEnabled();
    static void setAutostart(bool enable);
    static QString autostartEntryPath();
    static QString desktopExecArgument(const QString& program);

    // Takes an Os::Message; always returns false so that handling goes on.
    static bool nativeEventHandler(void* message);

    static QString libraryFileName(const QString& baseName);

    // Makes the application's active window a splash screen window when flag
    // is false; does nothing when it is true or no window is active.
    static void addWindowTypeBits(bool flag);

    // Feeds the filter from logind's sleep and session signals on the bus.
    bool watchLogind(const QDBusConnection& bus);

    bool standBy = false;

signals:
    void atSwitchToStandBy();
    void atWakeUpFromStandBy();
    void atUserLogout();

private slots:
    void slotPrepareForSleep(bool start);
    void slotPrepareForShutdown(bool start);
    void slotSessionRemoved(const QString& id, const QDBusObjectPath& path);

private:
    Os();

    static Os* s_instance;
};
