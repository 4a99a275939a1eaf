#include "TestMain.h"

#include "MTools/SingleAppCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTimer>
#include <QScopeGuard>
#include <QUuid>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <vector>

using MTools::SingleAppCheck;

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

} // namespace

class TestSingleAppCheck : public QObject
{
    Q_OBJECT

private slots:
    void firstStart();
    void secondProcessDelivers_data();
    void secondProcessDelivers();
    void killedFirstDoesNotBlock();
    void raceHasOneWinner();
    void silentConnection();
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

void TestSingleAppCheck::killedFirstDoesNotBlock()
{
    const QString key = freshKey();
    QProcess crashed;
    QVERIFY(startHelper(crashed, "hold", key));
    QCOMPARE(nextLine(crashed), QByteArray("running=0"));
    crashed.kill(); // no clean-up of segment or socket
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
