#include "TestMain.h"

#include "MTools/SingleAppCheck.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSharedMemory>
#include <QSystemSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <vector>

using MTools::SingleAppCheck;

// A case that cannot be set up fails on the build machines instead of passing unseen.
#define SKIP_OR_FAIL(reason)                                  \
    do {                                                      \
        if (qEnvironmentVariable("CI") == QLatin1String("true")) \
            QFAIL(reason);                                    \
        QSKIP(reason);                                        \
    } while (false)

namespace {

QString freshKey()
{
    return QStringLiteral("arpelio-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Starts the helper program; false when it did not start.
bool startHelper(QProcess& helper, const char* mode, const QString& key)
{
    helper.start(QStringLiteral(SINGLE_APP_HELPER), {QString::fromLatin1(mode), key});
    return helper.waitForStarted(10000);
}

// The helper's next output line, without its line end.
QByteArray nextLine(QProcess& helper)
{
    QElapsedTimer clock;
    clock.start();
    while (!helper.canReadLine() && clock.elapsed() < 10000)
        helper.waitForReadyRead(100);
    return helper.readLine().trimmed();
}

// The output of a "send" helper run to its end.
QByteArray sendFromHelper(const QString& key, const QByteArray& message)
{
    QProcess helper;
    if (!startHelper(helper, "send", key))
        return "not started";
    helper.write(message);
    helper.closeWriteChannel();
    // The first instance receives in this process's event loop.
    QElapsedTimer clock;
    clock.start();
    while (helper.state() != QProcess::NotRunning && clock.elapsed() < 20000) {
        QCoreApplication::processEvents();
        helper.waitForFinished(10);
    }
    return helper.readAllStandardOutput().simplified();
}

// True while this process has a System V shared-memory segment mapped.
bool systemVMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/SYSV");
}

// The name a System V segment and its semaphore were once keyed from: another
// local user could make them first, in the shared temporary folder.
QString systemVKey(const QString& key)
{
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("single-%1-%2").arg(QString::fromLatin1(hash)).arg(::getuid());
}

// The helper with few descriptors to spare.
class LimitedHelper : public QProcess
{
public:
    explicit LimitedHelper(rlim_t descriptors)
        : m_descriptors(descriptors)
    {
    }

protected:
    void setupChildProcess() override
    {
        const struct rlimit limit { m_descriptors, m_descriptors };
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            ::_exit(3);
    }

private:
    rlim_t m_descriptors;
};

// A connected socket that says nothing, or -1.
int idleConnection(const QByteArray& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // A full queue must not hold the test up for good.
    const struct timeval wait { 2, 0 };
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    struct sockaddr_un address {};
    address.sun_family = AF_UNIX;
    ::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Points XDG_RUNTIME_DIR elsewhere for as long as it lives.
class RuntimeFolder
{
public:
    explicit RuntimeFolder(const QString& path)
        : m_previous(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path));
    }
    ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", m_previous); }

private:
    QByteArray m_previous;
};

} // namespace

class TestSingleAppCheck : public QObject
{
    Q_OBJECT

private slots:
    void firstStart();
    void secondProcessDelivers_data();
    void secondProcessDelivers();
    void plantedSystemVObjects_data();
    void plantedSystemVObjects();
    void lockDecidesFirst();
    void killedFirstDoesNotBlock();
    void raceHasOneWinner();
    void runtimeFolderMustBePrivate_data();
    void runtimeFolderMustBePrivate();
    void silentConnection();
    void emptyConnectionIsNoMessage();
    void outOfDescriptorsKeepsListening();
    void drippingSenderIsHeard();
    void socketIsTheUsers();
    void otherUserIsRefused();
    void failedListenIsReported();
};

void TestSingleAppCheck::firstStart()
{
    const QString key = freshKey();
    {
        SingleAppCheck first(key);
        QVERIFY(!first.isRunning());
        QVERIFY(!first.sendMessage(QStringLiteral("to myself")));
        SingleAppCheck second(key);
        QVERIFY(second.isRunning());
        SingleAppCheck third(key);
        QVERIFY(third.isRunning());
        QVERIFY(!systemVMapped());
    }
    // Ended properly: the next start is first again.
    SingleAppCheck again(key);
    QVERIFY(!again.isRunning());
}

void TestSingleAppCheck::secondProcessDelivers_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("command line") << QStringLiteral("--open /tmp/a file.txt");
    QTest::newRow("not ASCII") << QString::fromUtf8("Grüße, Привет, 世界 🎵");
    // Far more than one read of the socket takes.
    QTest::newRow("long") << QString::fromUtf8("ßüñ–日本🎸").repeated(30000);
}

void TestSingleAppCheck::secondProcessDelivers()
{
    QFETCH(QString, message);
    const QString key = freshKey();
    SingleAppCheck first(key);
    QVERIFY(!first.isRunning());
    QSignalSpy received(&first, &SingleAppCheck::messageAvailable);
    QCOMPARE(sendFromHelper(key, message.toUtf8()), QByteArray("running=1 sent=1"));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
    const QString got = received.first().first().toString();
    QCOMPARE(got.size(), message.size());
    QVERIFY(got == message);
}

// Objects of the shared folder, made first by someone else, neither hold the
// first start up, nor make it a second one, nor lose a later start's message.
void TestSingleAppCheck::plantedSystemVObjects_data()
{
    QTest::addColumn<bool>("segment");
    QTest::addColumn<bool>("blockedSemaphore");
    QTest::newRow("segment") << true << false;
    QTest::newRow("semaphore at zero") << false << true;
}

void TestSingleAppCheck::plantedSystemVObjects()
{
    QFETCH(bool, segment);
    QFETCH(bool, blockedSemaphore);
    const QString key = freshKey();
    QSharedMemory planted(systemVKey(key));
    if (segment)
        QVERIFY2(planted.create(1), qPrintable(planted.errorString()));
    std::unique_ptr<QSystemSemaphore> blocked;
    if (blockedSemaphore) {
        blocked = std::make_unique<QSystemSemaphore>(systemVKey(key), 0, QSystemSemaphore::Create);
        QCOMPARE(blocked->error(), QSystemSemaphore::NoError);
    }

    QProcess first;
    QVERIFY(startHelper(first, "hold", key));
    QCOMPARE(nextLine(first), QByteArray("running=0"));
    QCOMPARE(sendFromHelper(key, "second"), QByteArray("running=1 sent=1"));
    QCOMPARE(nextLine(first), "message=" + QByteArray("second").toHex());
    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(10000));
}

// Whoever holds the lock file is the first instance.
void TestSingleAppCheck::lockDecidesFirst()
{
    const QString key = freshKey();
    const QByteArray lockPath = QFile::encodeName(SingleAppCheck::serverName(key) + QStringLiteral(".lock"));
    const int held = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(held >= 0);
    auto closeHeld = qScopeGuard([held]() { ::close(held); });
    QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
    {
        SingleAppCheck second(key);
        QVERIFY(second.isRunning());
    }
    QCOMPARE(::flock(held, LOCK_UN), 0);
    SingleAppCheck first(key);
    QVERIFY(!first.isRunning());
    // Now the lock is the instance's.
    const int taken = ::flock(held, LOCK_EX | LOCK_NB);
    const int error = errno;
    QCOMPARE(taken, -1);
    QCOMPARE(error, EWOULDBLOCK);
}

void TestSingleAppCheck::killedFirstDoesNotBlock()
{
    const QString key = freshKey();
    QProcess crashed;
    QVERIFY(startHelper(crashed, "hold", key));
    QCOMPARE(nextLine(crashed), QByteArray("running=0"));
    QVERIFY(SingleAppCheck(key).isRunning());
    crashed.kill(); // no clean-up of lock or socket
    QVERIFY(crashed.waitForFinished(10000));

    SingleAppCheck first(key);
    QVERIFY(!first.isRunning());
    // Its server took over the name: a later start reaches it.
    QSignalSpy received(&first, &SingleAppCheck::messageAvailable);
    QCOMPARE(sendFromHelper(key, "after the crash"), QByteArray("running=1 sent=1"));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
    QCOMPARE(received.first().first().toString(), QStringLiteral("after the crash"));
}

void TestSingleAppCheck::raceHasOneWinner()
{
    const QString key = freshKey();
    std::vector<std::unique_ptr<QProcess>> helpers;
    for (int i = 0; i < 6; ++i) {
        helpers.push_back(std::make_unique<QProcess>());
        helpers.back()->start(QStringLiteral(SINGLE_APP_HELPER), {QStringLiteral("hold"), key});
    }
    int first = 0;
    int running = 0;
    for (auto& helper : helpers) {
        QVERIFY(helper->waitForStarted(10000));
        const QByteArray line = nextLine(*helper);
        first += line == "running=0";
        running += line == "running=1";
    }
    for (auto& helper : helpers) {
        helper->closeWriteChannel();
        QVERIFY(helper->waitForFinished(10000));
    }
    QCOMPARE(first, 1);
    QCOMPARE(running, 5);
}

void TestSingleAppCheck::runtimeFolderMustBePrivate_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("usable");
    QTest::newRow("missing: made private") << "missing" << true;
    QTest::newRow("private") << "0700" << true;
    QTest::newRow("readable by others") << "0755" << true;
    QTest::newRow("writable by the group") << "0770" << false;
    QTest::newRow("writable by all") << "0777" << false;
    QTest::newRow("sticky and writable by all") << "1777" << false;
    QTest::newRow("another user's") << "other user" << false;
    QTest::newRow("a link to a private folder") << "link" << false;
}

// Whoever may write to the folder could take the lock or the socket's name.
void TestSingleAppCheck::runtimeFolderMustBePrivate()
{
    QFETCH(QString, shape);
    QFETCH(bool, usable);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString folder = base.filePath(QStringLiteral("runtime"));
    const QByteArray native = QFile::encodeName(folder);
    if (shape == QLatin1String("link")) {
        QVERIFY(QDir().mkdir(base.filePath(QStringLiteral("real"))));
        QCOMPARE(::chmod(QFile::encodeName(base.filePath(QStringLiteral("real"))).constData(), 0700), 0);
        QVERIFY(QFile::link(base.filePath(QStringLiteral("real")), folder));
    } else if (shape != QLatin1String("missing")) {
        QVERIFY(QDir().mkdir(folder));
        if (shape == QLatin1String("other user")) {
            if (::geteuid() != 0)
                SKIP_OR_FAIL("Only root can give a folder to another user here");
            QCOMPARE(::chmod(native.constData(), 0700), 0);
            QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
        } else {
            QCOMPARE(::chmod(native.constData(), mode_t(shape.toUInt(nullptr, 8))), 0);
        }
    }
    RuntimeFolder runtime(folder);
    const QString name = SingleAppCheck::serverName(QStringLiteral("private"));
    QCOMPARE(QFileInfo(name).absolutePath(), QFileInfo(folder).absoluteFilePath());

    if (!usable)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Single instance: cannot use the runtime folder")));
    SingleAppCheck first(QStringLiteral("private"));
    QVERIFY(!first.isRunning());
    if (usable) {
        struct stat status {};
        QCOMPARE(::lstat(native.constData(), &status), 0);
        QVERIFY(S_ISDIR(status.st_mode));
        if (shape == QLatin1String("missing"))
            QCOMPARE(status.st_mode & 07777, mode_t(0700));
        QVERIFY(QFileInfo(name).exists());
        QVERIFY(SingleAppCheck(QStringLiteral("private")).isRunning());
    } else {
        // Nothing is made there, and no start is told another runs.
        QVERIFY(!QFileInfo::exists(name));
        QVERIFY(!QFileInfo::exists(name + QStringLiteral(".lock")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Single instance: cannot use the runtime folder")));
        QVERIFY(!SingleAppCheck(QStringLiteral("private")).isRunning());
    }
}

void TestSingleAppCheck::silentConnection()
{
    const QString key = freshKey();
    SingleAppCheck first(key);
    QSignalSpy received(&first, &SingleAppCheck::messageAvailable);
    QLocalSocket silent;
    silent.connectToServer(SingleAppCheck::serverName(key));
    QVERIFY(silent.waitForConnected(1000));
    // The next sender is heard while the silent one is still there.
    QCOMPARE(sendFromHelper(key, "next"), QByteArray("running=1 sent=1"));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("next"));
    // The silent one is let go once its time is up, and has said nothing.
    QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QLocalSocket::UnconnectedState, SingleAppCheck::messageDeadlineMs * 3);
    QCOMPARE(received.count(), 1);
}

// A connection that ends without a word is no message, not even an empty one.
void TestSingleAppCheck::emptyConnectionIsNoMessage()
{
    const QString key = freshKey();
    SingleAppCheck first(key);
    QSignalSpy received(&first, &SingleAppCheck::messageAvailable);
    for (const QByteArray& said : { QByteArray(), QByteArray("\0after a NUL", 12) }) {
        QLocalSocket socket;
        socket.connectToServer(SingleAppCheck::serverName(key));
        QVERIFY(socket.waitForConnected(1000));
        socket.write(said);
        socket.flush();
        socket.disconnectFromServer();
    }
    QCOMPARE(sendFromHelper(key, "after them"), QByteArray("running=1 sent=1"));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("after them"));
    // Nothing to deliver is not sent.
    SingleAppCheck second(key);
    QVERIFY(!second.sendMessage(QString()));
    QTest::qWait(100);
    QCOMPARE(received.count(), 1);
}

// Idle connections that use up the first instance's descriptors cost the
// oldest of them their place, not the server its life.
void TestSingleAppCheck::outOfDescriptorsKeepsListening()
{
    const QString key = freshKey();
    LimitedHelper first(32);
    QVERIFY(startHelper(first, "hold", key));
    QCOMPARE(nextLine(first), QByteArray("running=0"));

    const QByteArray path = QFile::encodeName(SingleAppCheck::serverName(key));
    std::vector<int> idle;
    auto closeIdle = qScopeGuard([&idle]() {
        for (int fd : idle)
            ::close(fd);
    });
    for (int i = 0; i < 100; ++i) {
        const int fd = idleConnection(path);
        if (fd >= 0)
            idle.push_back(fd);
    }
    QCOMPARE(sendFromHelper(key, "still there"), QByteArray("running=1 sent=1"));
    QCOMPARE(nextLine(first), "message=" + QByteArray("still there").toHex());
    // The idle ones gave no message when they were let go.
    closeIdle.dismiss();
    for (int fd : idle)
        ::close(fd);
    QCOMPARE(sendFromHelper(key, "and again"), QByteArray("running=1 sent=1"));
    QCOMPARE(nextLine(first), "message=" + QByteArray("and again").toHex());
    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(10000));
}

// A slow sender must not hold the first instance up: this process's own
// timer writes each byte, which it could not if receiving waited on them.
void TestSingleAppCheck::drippingSenderIsHeard()
{
    const QString key = freshKey();
    SingleAppCheck first(key);
    QSignalSpy received(&first, &SingleAppCheck::messageAvailable);
    QLocalSocket dripping;
    dripping.connectToServer(SingleAppCheck::serverName(key));
    QVERIFY(dripping.waitForConnected(1000));
    const QByteArray message = "drip";
    int sent = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&]() {
        if (sent < message.size()) {
            dripping.write(message.mid(sent++, 1));
            dripping.flush();
        } else {
            timer.stop();
            dripping.disconnectFromServer();
        }
    });
    timer.start(300);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, SingleAppCheck::messageDeadlineMs);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("drip"));
}

// The socket is in the user's own runtime folder and open to the user alone.
void TestSingleAppCheck::socketIsTheUsers()
{
    const QString key = freshKey();
    SingleAppCheck first(key);
    const QFileInfo socket(SingleAppCheck::serverName(key));
    QVERIFY(socket.exists());
    QCOMPARE(socket.absolutePath(), QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).absolutePath());
    QCOMPARE(socket.ownerId(), uint(::getuid()));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(socket.permissions() & others, QFile::Permissions());
}

// Even where the folder's and socket's permissions were opened, a process of
// another user is not listened to.
void TestSingleAppCheck::otherUserIsRefused()
{
    if (::getuid() != 0)
        QSKIP("Only root can act as another user here");
    const QString key = freshKey();
    SingleAppCheck first(key);
    QSignalSpy received(&first, &SingleAppCheck::messageAvailable);
    const QString path = SingleAppCheck::serverName(key);
    // Every folder on the way is opened for passing through, and closed again.
    QList<QPair<QString, QFile::Permissions>> opened;
    for (QDir dir = QFileInfo(path).absoluteDir(); !dir.isRoot(); dir.cdUp()) {
        const QFile::Permissions permissions = QFileInfo(dir.path()).permissions();
        if (!(permissions & QFile::ExeOther)) {
            opened.append({ dir.path(), permissions });
            QVERIFY(QFile::setPermissions(dir.path(), permissions | QFile::ExeOther));
        }
    }
    auto closeAgain = [&opened]() {
        for (const auto& folder : opened)
            QFile::setPermissions(folder.first, folder.second);
        opened.clear();
    };
    auto restore = qScopeGuard(closeAgain);
    QVERIFY(QFile::setPermissions(path, QFile::Permissions(0x7777)));

    const QByteArray native = QFile::encodeName(path);
    const pid_t child = ::fork();
    if (child == 0) {
        // Plain system calls only: the copy has none of the parent's threads.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        ::strncpy(address.sun_path, native.constData(), sizeof address.sun_path - 1);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            ::_exit(4);
        const char text[] = "intruder";
        if (::write(fd, text, sizeof text - 1) != ssize_t(sizeof text - 1))
            ::_exit(5);
        ::close(fd);
        ::_exit(0);
    }
    QVERIFY(child > 0);
    QTest::ignoreMessage(QtWarningMsg, "Single instance: a message from another user was refused");
    // The process runner's own child handler may reap it first; then the
    // warning above is the proof that it got through to the server.
    int status = 0;
    if (::waitpid(child, &status, 0) == child)
        QCOMPARE(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    closeAgain();
    // The user's own sender, after it, is heard; the other user's text never is.
    QCOMPARE(sendFromHelper(key, "mine"), QByteArray("running=1 sent=1"));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("mine"));
}

void TestSingleAppCheck::failedListenIsReported()
{
    const QString key = freshKey();
    // A folder where the socket belongs cannot be cleared away as a stale socket.
    QVERIFY(QDir().mkpath(SingleAppCheck::serverName(key)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Single instance: cannot listen")));
    SingleAppCheck first(key);
    QVERIFY(!first.isRunning());
    QVERIFY(QDir().rmdir(SingleAppCheck::serverName(key)));
}

ARPELIO_TEST_MAIN(TestSingleAppCheck)

#include "tst_SingleAppCheck.moc"
