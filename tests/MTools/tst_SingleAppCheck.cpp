#include "TestMain.h"

#include "MTools/SingleAppCheck.h"

#include <QLocalSocket>
#include <QProcess>
#include <QUuid>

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
    silent.connectToServer(key);
    QVERIFY(silent.waitForConnected(1000));
    QTest::qWait(1500);
    QCOMPARE(received.count(), 0);
    // The next sender is still heard.
    QCOMPARE(sendFromHelper(key, "next"), QByteArray("running=1 sent=1"));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
}

ARPELIO_TEST_MAIN(TestSingleAppCheck)

#include "tst_SingleAppCheck.moc"
