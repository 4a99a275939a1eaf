/*
 * Tests the Os layer against a private D-Bus session bus that initTestCase starts and
 * cleanupTestCase stops, so the tests between them talk to that daemon. Launcher hooks installed
 * with Os::setLauncher record what showInExplorer asks for; resetting to a default Launcher sends
 * the request over D-Bus instead. The suspend, resume and logout handling is driven both by native
 * messages through Os::nativeEventHandler and by fake logind signals. Several tests delete the Os
 * singleton first so that no standby state carries over. The autostart entry, its Exec quoting and
 * the splash-screen window flag are checked too.
 */
#include "TestMain.h"

#include "Os/Os.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QSignalSpy>
#include <QWidget>

namespace {

// Stands in for the desktop's file manager on the test's own session bus.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    // Each URI list received by ShowItems is appended here, so the test sees exactly what came
    // over the bus.
    QStringList shown;

public slots:
    // Exported as a slot of the file manager interface; its name and argument types are what the
    // D-Bus call must match.
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(startupId)
        shown << uris;
    }
};

// Builds Launcher hooks that log every request instead of reaching the desktop; the lambdas
// capture this, so the recorder must outlive any use of the launcher it returns.
struct RecordingLauncher
{
    bool fileManagerAnswers = true;
    QStringList items;
    QList<QUrl> folders;

    Os::Launcher launcher()
    {
        Os::Launcher l;
        l.showItem = [this](const QString& uri) {
            items << uri;
            // Returning false makes the file manager look absent, which forces the fallback of
            // opening the folder.
            return fileManagerAnswers;
        };
        l.openFolder = [this](const QUrl& folder) {
            folders << folder;
            return true;
        };
        return l;
    }
};

// Every kind sent here must make the handler return false; its effect is judged only by the
// signals and the state it leaves behind.
void send(Os::Message::Kind kind)
{
    Os::Message message;
    message.kind = kind;
    QCOMPARE(Os::nativeEventHandler(&message), false);
}

} // namespace

// Registers the kind with the meta-type system so that a QList of kinds can be a test data column.
Q_DECLARE_METATYPE(Os::Message::Kind)

class TestOs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fixedAnswers();
    void showInExplorer_data();
    void showInExplorer();
    void fileManagerOverDBus();
    void stateMachine_data();
    void stateMachine();
    void filterWithoutInstance();
    void logindSignalsFeedTheFilter();
    void autostartRoundTrip();
    void autostartFailureReported();
    void execQuoting_data();
    void execQuoting();
    void addWindowTypeBits_data();
    void addWindowTypeBits();

private:
    // The dbus-daemon process, alive for the whole test case; its address is kept so extra
    // connections can join the same daemon.
    QProcess m_bus;
    QString m_busAddress;
};

void TestOs::initTestCase()
{
    // A private session bus, so that nothing reaches the desktop's own.
    m_bus.start(QStringLiteral("dbus-daemon"),
                { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                  QStringLiteral("--address=unix:dir=") + ArpelioTest::TestEnvironment::current()->root() });
    QVERIFY2(m_bus.waitForStarted(), "dbus-daemon is needed");
    // With --print-address the daemon writes its address as its first output line; QTRY_VERIFY
    // polls until that line is there.
    QTRY_VERIFY(m_bus.canReadLine());
    m_busAddress = QString::fromUtf8(m_bus.readLine()).trimmed();
    // Points the session bus at the private daemon, so the connection checked next goes there and
    // not to the desktop's bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_busAddress.toUtf8());
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void TestOs::cleanupTestCase()
{
    // Restores the default launcher so that no hook capturing a recorder from an ended test stays
    // installed.
    Os::setLauncher(Os::Launcher());
    m_bus.terminate();
    m_bus.waitForFinished();
}

void TestOs::fixedAnswers()
{
    QCOMPARE(Os::scaleFactor(), 1.0);
    QCOMPARE(Os::libraryFileName(QStringLiteral("audio")), QStringLiteral("libaudio.so"));
    // An empty name still gets both the prefix and the suffix.
    QCOMPARE(Os::libraryFileName(QString()), QStringLiteral("lib.so"));
}

void TestOs::showInExplorer_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fileManagerAnswers");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("folder");

    QTest::newRow("shown") << "/data/pics/a.png" << true << "file:///data/pics/a.png" << "";
    // Doubled slashes are expected to be folded before the path becomes a file URI.
    QTest::newRow("doubled slashes") << "/data//pics//a.png" << true << "file:///data/pics/a.png" << "";
    // When the file manager does not answer, the item is still offered first, and the containing
    // folder is opened after it.
    QTest::newRow("fallback to folder") << "/data/pics/a.png" << false << "file:///data/pics/a.png" << "/data/pics";
    // In the URI, #, ? and % become %23, %3F and %25 and the blank becomes %20, while the folder
    // handed to openFolder gives back the raw characters through toLocalFile.
    QTest::newRow("special characters") << "/data/x#1?%/b c.png" << false << "file:///data/x%231%3F%25/b%20c.png"
                                        << "/data/x#1?%";
}

void TestOs::showInExplorer()
{
    QFETCH(QString, path);
    QFETCH(bool, fileManagerAnswers);
    QFETCH(QString, item);
    QFETCH(QString, folder);

    RecordingLauncher recorder;
    recorder.fileManagerAnswers = fileManagerAnswers;
    Os::setLauncher(recorder.launcher());
    QVERIFY(Os::showInExplorer(path));
    // Exactly one item request per call, whatever the file manager answered.
    QCOMPARE(recorder.items, QStringList { item });
    if (folder.isEmpty()) {
        QVERIFY(recorder.folders.isEmpty());
    } else {
        QCOMPARE(recorder.folders.size(), 1);
        QCOMPARE(recorder.folders.first().toLocalFile(), folder);
    }
}

void TestOs::fileManagerOverDBus()
{
    // A default Launcher brings the built-in path back, so this test goes through D-Bus and the
    // URL opening that opened records.
    Os::setLauncher(Os::Launcher());
    ArpelioTest::UrlRecorder opened;

    // Nobody owns the file manager's name: the folder opens instead.
    QVERIFY(Os::showInExplorer(QStringLiteral("/srv/one two/f.txt")));
    // No service owns the file manager name on the private bus yet, so only the folder is opened.
    QCOMPARE(opened.urls(), QList<QUrl> { QUrl::fromLocalFile(QStringLiteral("/srv/one two")) });

    FakeFileManager manager;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Object and service are registered on the private bus, so the next call finds an owner of the
    // name with a ShowItems slot.
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                               QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    opened.clear();
    // The doubled slash and the blank check the same path cleanup and encoding as the launcher
    // rows, this time over the bus.
    QVERIFY(Os::showInExplorer(QStringLiteral("/srv//one two/f.txt")));
    QCOMPARE(manager.shown, QStringList { QStringLiteral("file:///srv/one%20two/f.txt") });
    // With the file manager answering, no folder is opened.
    QVERIFY(opened.urls().isEmpty());
    // Unregistering leaves the private bus without a file manager for later tests.
    bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
}

void TestOs::stateMachine_data()
{
    using K = Os::Message::Kind;
    QTest::addColumn<QList<K>>("messages");
    QTest::addColumn<int>("standBys");
    QTest::addColumn<int>("wakeUps");
    QTest::addColumn<int>("logouts");
    QTest::addColumn<bool>("standingBy");

    // Columns: the message sequence, the expected count of each signal, and the final standBy
    // flag. A second Suspend while standing by emits nothing.
    QTest::newRow("suspend twice") << QList<K> { K::Suspend, K::Suspend } << 1 << 0 << 0 << true;
    QTest::newRow("suspend, resume twice") << QList<K> { K::Suspend, K::Resume, K::Resume } << 1 << 1 << 0 << false;
    // Resume counts only after a Suspend; alone it emits nothing.
    QTest::newRow("resume alone") << QList<K> { K::Resume } << 0 << 0 << 0 << false;
    QTest::newRow("log-off while standing by")
        << QList<K> { K::Suspend, K::EndSession } << 1 << 0 << 1 << true;
    // Each EndSession emits, so two give two logouts.
    QTest::newRow("log-off twice") << QList<K> { K::EndSession, K::EndSession } << 0 << 0 << 2 << false;
    // Other messages change nothing, neither between nor around the Suspend and Resume.
    QTest::newRow("other") << QList<K> { K::Other, K::Suspend, K::Other, K::Resume } << 1 << 1 << 0 << false;
    QTest::newRow("two rounds") << QList<K> { K::Suspend, K::Resume, K::Suspend, K::Resume } << 2 << 2 << 0 << false;
}

void TestOs::stateMachine()
{
    QFETCH(QList<Os::Message::Kind>, messages);
    QFETCH(int, standBys);
    QFETCH(int, wakeUps);
    QFETCH(int, logouts);
    QFETCH(bool, standingBy);

    // Deleting the singleton and asking again gives a fresh instance, so no standBy state leaks
    // from the previous row.
    delete Os::instance();
    Os* os = Os::instance();
    QCOMPARE(os->standBy, false);
    // The spies start before any message is sent, so they count only this row's signals.
    QSignalSpy standBy(os, &Os::atSwitchToStandBy);
    QSignalSpy wakeUp(os, &Os::atWakeUpFromStandBy);
    QSignalSpy logout(os, &Os::atUserLogout);
    for (Os::Message::Kind kind : messages)
        send(kind);
    QCOMPARE(standBy.count(), standBys);
    QCOMPARE(wakeUp.count(), wakeUps);
    QCOMPARE(logout.count(), logouts);
    QCOMPARE(os->standBy, standingBy);
}

void TestOs::filterWithoutInstance()
{
    Os* os = Os::instance();
    QSignalSpy logout(os, &Os::atUserLogout);
    QSignalSpy destroyed(os, &QObject::destroyed);
    // The destroyed spy proves that the delete really took the instance down.
    delete os;
    QCOMPARE(destroyed.count(), 1);
    // Messages after the singleton is gone must not crash, and a null message must return false as
    // well.
    send(Os::Message::EndSession);
    send(Os::Message::Suspend);
    QVERIFY(Os::nativeEventHandler(nullptr) == false);
    // The spy connected before the delete sees no logout.
    QCOMPARE(logout.count(), 0);
    // A fresh singleton starts awake.
    QCOMPARE(Os::instance()->standBy, false);
}

void TestOs::logindSignalsFeedTheFilter()
{
    // A second, named connection to the same daemon plays logind and owns its service name, so
    // that name is present on the bus.
    QDBusConnection login = QDBusConnection::connectToBus(m_busAddress, QStringLiteral("fake-logind"));
    QVERIFY(login.isConnected());
    QVERIFY(login.registerService(QStringLiteral("org.freedesktop.login1")));
    // The session id taken as our own: SessionRemoved with c7 counts as our logout, any other id
    // does not.
    qputenv("XDG_SESSION_ID", "c7");

    delete Os::instance();
    Os* os = Os::instance();
    // watchLogind gets the default session connection, which points at the private daemon.
    QVERIFY(os->watchLogind(QDBusConnection::sessionBus()));
    QSignalSpy standBy(os, &Os::atSwitchToStandBy);
    QSignalSpy wakeUp(os, &Os::atWakeUpFromStandBy);
    QSignalSpy logout(os, &Os::atUserLogout);

    const auto emitSignal = [&login](const QString& name, const QVariantList& args) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"), name);
        signal.setArguments(args);
        QVERIFY(login.send(signal));
    };
    const QVariant sessionPath = QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/freedesktop/login1/session/x")));

    emitSignal(QStringLiteral("PrepareForSleep"), { true });
    // QTRY_COMPARE runs the event loop until the signal has crossed the bus and been handled.
    QTRY_COMPARE(standBy.count(), 1);
    emitSignal(QStringLiteral("PrepareForSleep"), { false });
    QTRY_COMPARE(wakeUp.count(), 1);
    // Another user's session ending is not ours; ours and a shutdown are.
    emitSignal(QStringLiteral("SessionRemoved"), { QStringLiteral("c3"), sessionPath });
    // With false this must not count as a logout; only the later true gives the second one.
    emitSignal(QStringLiteral("PrepareForShutdown"), { false });
    emitSignal(QStringLiteral("SessionRemoved"), { QStringLiteral("c7"), sessionPath });
    QTRY_COMPARE(logout.count(), 1);
    emitSignal(QStringLiteral("PrepareForShutdown"), { true });
    QTRY_COMPARE(logout.count(), 2);
    // None of the session or shutdown signals touched the standby counts.
    QCOMPARE(standBy.count(), 1);
    QCOMPARE(wakeUp.count(), 1);

    login.unregisterService(QStringLiteral("org.freedesktop.login1"));
    // Dropping the named connection releases the logind name on the private bus.
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
}

void TestOs::autostartRoundTrip()
{
    const QString entry = Os::autostartEntryPath();
    // The entry lives in the autostart folder under XDG_CONFIG_HOME.
    QVERIFY(entry.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/")));
    QVERIFY(entry.endsWith(QLatin1String("/Velbrook.desktop")));

    // Disabling first gives a known start: not enabled and no file.
    Os::setAutostart(false);
    QVERIFY(!Os::isAutostartEnabled());
    QVERIFY(!QFile::exists(entry));

    Os::setAutostart(true);
    QVERIFY(Os::isAutostartEnabled());
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    file.close();
    QCOMPARE(lines.first(), QStringLiteral("[Desktop Entry]"));
    QVERIFY(lines.contains(QStringLiteral("Type=Application")));
    // The Exec line must carry the quoted form of the program path, built by the same function
    // that execQuoting checks.
    QVERIFY(lines.contains(QStringLiteral("Exec=") + Os::desktopExecArgument(QCoreApplication::applicationFilePath())));
    QVERIFY(QFileInfo(QCoreApplication::applicationFilePath()).isAbsolute());

    // Enabling twice keeps it enabled, and a single disable then removes the file.
    Os::setAutostart(true);
    QVERIFY(Os::isAutostartEnabled());
    Os::setAutostart(false);
    QVERIFY(!Os::isAutostartEnabled());
    QVERIFY(!QFile::exists(entry));
}

void TestOs::autostartFailureReported()
{
    // A file where the autostart folder belongs: the entry cannot be written.
    const QString folder = QFileInfo(Os::autostartEntryPath()).absolutePath();
    // Removing the folder and writing a plain file at its path makes creating the entry fail.
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // ignoreMessage must come before the call; if that warning then does not appear, the test
    // fails.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Autostart: cannot write .*Velbrook\\.desktop")));
    Os::setAutostart(true);
    QVERIFY(!Os::isAutostartEnabled());
    // Removing the blocker lets later runs create the autostart folder again.
    QVERIFY(blocker.remove());
}

void TestOs::execQuoting_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    // A path with no special characters stays as it is, without quotes.
    QTest::newRow("plain") << "/opt/arpelio/ArpelioLite" << "/opt/arpelio/ArpelioLite";
    // A blank needs double quotes around the whole argument.
    QTest::newRow("blank") << "/opt/my apps/Arp" << "\"/opt/my apps/Arp\"";
    // A percent sign is doubled and needs no quotes.
    QTest::newRow("percent") << "/opt/100%/Arp" << "/opt/100%%/Arp";
    // In the resulting string, $ and the quote each follow two backslashes, one from quoting and
    // doubled by the entry's string escaping; the C++ literal doubles every backslash again.
    QTest::newRow("dollar and quote") << "/opt/$x\"y/Arp" << "\"/opt/\\\\$x\\\\\"y/Arp\"";
    // One backslash becomes four in the resulting string, written as eight in the literal.
    QTest::newRow("backslash") << "/opt/a\\b/Arp" << "\"/opt/a\\\\\\\\b/Arp\"";
    // A hash alone is enough to need quotes.
    QTest::newRow("hash") << "/opt/#1/Arp" << "\"/opt/#1/Arp\"";
}

void TestOs::execQuoting()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QCOMPARE(Os::desktopExecArgument(program), exec);
}

void TestOs::addWindowTypeBits_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("splash");
    // Columns: whether the window is made active, the argument to addWindowTypeBits, and whether
    // the window must then be a splash screen. Only false with an active window changes the type.
    QTest::newRow("false makes the active window a splash screen") << true << false << true;
    QTest::newRow("true changes nothing") << true << true << false;
    QTest::newRow("no active window") << false << false << false;
}

void TestOs::addWindowTypeBits()
{
    QFETCH(bool, active);
    QFETCH(bool, flag);
    QFETCH(bool, splash);
    QWidget window;
    // Stays-on-top is set so the test can check that changing the type keeps the other flags.
    window.setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    window.show();
    // The window must be exposed before it can become the active one.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(active ? &window : nullptr);
    // Guards the row's premise: if activation failed, the later checks would test the wrong case.
    QCOMPARE(QApplication::activeWindow() == &window, active);

    Os::addWindowTypeBits(flag);
    QCOMPARE(window.windowType() == Qt::SplashScreen, splash);
    // The other flags stay, and the window stays on screen.
    QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(window.isVisible());
    // Clears the active window so the next row starts without one.
    QApplication::setActiveWindow(nullptr);
}

ARPELIO_TEST_MAIN(TestOs)
#include "tst_Os.moc"
