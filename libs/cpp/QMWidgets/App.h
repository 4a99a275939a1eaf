#pragma once

#include <QApplication>
#include <QDate>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QVariant>

class QSettings;

namespace QMWidgets {

class HelpDialog;
class BlenderWidget;

// The one application object of the process: settings, directories, language,
// screen metrics and the shared actions that menus connect to by name.
class App : public QApplication
{
    Q_OBJECT

public:
    App(int& argc, char** argv, const QString& organisation, const QString& application);
    ~App() override;

    static App* instance();

    QSettings* settings() const;
    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;
    void setValue(const QString& key, const QVariant& value);
    void removeValue(const QString& key);
    // Writes the pending settings to the store now; false when that failed
    // (read-only folder, full disk, a settings path that is no regular file, a
    // file that could not be read), in which case the file is left as it was
    // and the values stay pending for the next write.
    bool syncSettings();
    void setPlainKeys(bool plain);

    // Language and resources
    QString language();
    void setLanguage(const QString& language);
    QString languagePathPrefix();
    QString resourcePrefix() const;
    void setResourcePrefix(const QString& prefix);
    QString resourcesDir() const;

    // Edition and marker files
    static bool isStoreEdition();
    static bool isAutoUpdateEnabled();

    // Directories
    static void makePathIfMissing(const QString& path);
    QString dataDir(bool create = false) const;
    QString userDir(bool create = false) const;
    QString profileDir(bool create = false) const;
    QString appDataDir(bool create = false) const;
    QString cacheDir(bool create = false) const;
    QString documentsDir(bool create = false) const;
    QString picturesDir(bool create = false) const;
    QString musicDir(bool create = false) const;
    QString moviesDir(bool create = false) const;
    void setSettingsDir(const QString& filePath);
    void setSaveDir(const QString& filePath);
    QString settingsDir() const;
    QString saveDir() const;
    bool isFirstRun() const;
    static bool copyFileIfMissing(const QString& source, const QString& folder, const QString& name);
    bool copyToDataDir(const QString& source, const QString& name);

    // Screen metrics
    bool isSmallScreen() const;
    int minScreenSide() const;
    bool isLandscape() const;
    bool isPortrait() const;
    double devicePixelRatio() const;
    // The one seam for the desktop size; an invalid size means the real desktop.
    void setDesktopSizeOverride(const QSize& size);
    QSize desktopSize() const;
    // The desktop without panels and docks (the override, when one is set).
    QSize availableDesktopSize() const;

    // Dates, credits, identity
    QString compileDateString() const;
    static QString compileDateStringFrom(const QString& compilerDate);
    QDate buildDate() const;
    QString creditsText() const;
    void setCreditsText(const QString& text);
    bool isPromotionHidden() const;
    void setPromotionHidden(bool hidden);
    QString bundleId() const;

    bool notify(QObject* receiver, QEvent* event) override;
    bool isDeactivated() const;

    // Reminder scheduling (AppReminders.cpp)
    // Kinds are bits: 1 rate, 2 tell, 4 join; 8 chooses by edition.
    void scheduleReminder(int period, int kinds);
    void scheduleRateReminder(int period);
    void scheduleTellReminder(int period);
    void scheduleJoinReminder(int period);
    void setReminderPeriod(int period);
    void setReminderDelay(int delay);

    // Maker links and mails (AppLinks.cpp)
    void setupMakerUrls();
    QString facebookUrl() const;
    QString twitterUrl() const;
    QString vkontakteUrl() const;
    QString supportUrl() const;
    void setFacebookUrl(const QString& url);
    void setTwitterUrl(const QString& url);
    void setVkontakteUrl(const QString& url);
    void setSupportUrl(const QString& url);
    QString osName() const;
    // "Win " and the name of a QSysInfo::WinVersion value.
    static QString windowsVersionName(int version);

    // First-run counter request (AppCounter.cpp)
    void scheduleFirstRunPing();
    // Time after which each server of the counter request is given up (10000 ms).
    void setCounterRequestTimeout(int ms);

    // Introduction slide show (AppHelp.cpp)
    void setHelpSlides(const QStringList& paths);
    static void showHelpOnStart();
    HelpDialog* helpDialog() const;

    // Main-widget overlay and widget utilities (AppOverlay.cpp)
    void setMainWidget(QWidget* widget);
    QWidget* mainWidget() const;
    static bool isChildWidget(QWidget* widget, QObject* parent);
    static QWidget* findWidget(const QString& className);
    static void postMousePress(QObject* target, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons);
    static void postMouseRelease(QObject* target, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons);
    // A negative coordinate means the middle of the widget along that axis.
    static QPoint clickPoint(QWidget* widget, int x, int y);
    static void simulateClick(QWidget* widget, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons);

    // Diagnostics log
    static void quietMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static void installQuietMessageHandler();
    static void installLogMessageHandler();
    static QString formatLogLine(QtMsgType type, const QDateTime& when, const QString& message, const char* file);

signals:
    void applicationActivated();
    void applicationDeactivated();
    void dockClicked();

public slots:
    void slotCallRateReminderInternal();
    void slotCallRateReminder();
    void slotCallTellReminder();
    void slotCallJoinReminder();
    void slotFocusChanged(QWidget* oldWidget, QWidget* newWidget);
    void slotStartCount();
    void slotShowCssEditor();
    void slotContactUs();
    void slotTellFriend();
    void slotShowMoreApps();
    void slotRateApp();
    void slotSupportPage();
    void slotHelp();
    void slotShareApp();
    void slotJoin();
    void slotAbout();
    void slotSetBlendMainWidget(bool blend);
    virtual void slotCheckUpdate();

private:
    QString storedKey(const QString& key) const;
    bool detectFirstRun() const;
    QString standardLocation(int location, bool create) const;
    QString documentsLike(int location, bool create) const;
    void armReminderCheck();

    QSettings* m_settings = nullptr;
    // False when the settings path names no regular file: nothing is written then.
    bool m_settingsUsable = true;
    QString m_language = QStringLiteral("en");
    bool m_deactivated = false;
    QString m_settingsDir;
    QString m_saveDir;
    int m_reminderPeriod = 10;
    int m_reminderDelay = 4000;
    QPointer<HelpDialog> m_helpDialog;
    QStringList m_helpSlides;
    int m_reminderKind = 0;
    // A reminder dialog is open; checks that come meanwhile do nothing.
    bool m_reminderShowing = false;
    QString m_facebookUrl;
    QString m_twitterUrl;
    QString m_vkontakteUrl;
    bool m_plainKeys = false;
    QString m_resourcePrefix;
    // Guarded: the main widget may go first and takes the overlay with it.
    QPointer<QWidget> m_mainWidget;
    QPointer<BlenderWidget> m_blender;
    QString m_supportUrl;
    QString m_resourcesDir = QStringLiteral("Resources/");
    bool m_promotionHidden = false;
    QString m_creditsText;
    bool m_firstRun = false;
    QSize m_desktopOverride;
    int m_counterRequestTimeout = 10000;
};

} // namespace QMWidgets
