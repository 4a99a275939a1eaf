/*
 * Tests the app's usage counter: a first-run ping that only the independent edition schedules, and
 * a counter request that goes to a primary server and may move on to a fallback server. `init`
 * points both server settings at fresh loopback HTTP servers that answer 200 "counted", and clears
 * the Initialized setting so each test begins as a first run. The ping is checked by finding its
 * single-shot timer and firing it at once instead of waiting. The counter tests call
 * `slotStartCount`, then check each server's request log and the elapsed time straight after it
 * returns.
 */
#include "TestMain.h"

#include "LoopbackHttpServer.h"

#include "QMWidgets/MakerSite.h"

#include <QElapsedTimer>

using ArpelioTest::LoopbackHttpServer;
using QMWidgets::App;
using QMWidgets::MakerSite;

namespace {
// The exact request line each server must log; the primary and the fallback receive the same path
// and query.
const QString kRequest = QStringLiteral("GET /apps/appscontrol/appcounter.php?appname=arpeliolite HTTP/1.1");
}

class TestAppCounter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstIndependentStartOnly();
    void fallback_data();
    void fallback();
    void endlessHeaderIsLetGo();

private:
    // Both servers are recreated in `init` for every test function, so their request logs and
    // default answers start fresh.
    QScopedPointer<LoopbackHttpServer> m_primary;
    QScopedPointer<LoopbackHttpServer> m_fallback;
};

void TestAppCounter::init()
{
    App* app = App::instance();
    // The test below expects `app->value("Initialized")` to read as unset once this key is
    // removed.
    app->settings()->remove(QStringLiteral("ArpelioLite/Initialized"));
    m_primary.reset(new LoopbackHttpServer);
    m_fallback.reset(new LoopbackHttpServer);
    m_primary->setDefault(LoopbackHttpServer::Respond, 200, "counted");
    m_fallback->setDefault(LoopbackHttpServer::Respond, 200, "counted");
    // The server URL with an empty path is stored as the base address for the counter request.
    app->setValue(MakerSite::key(QStringLiteral("CounterServer")), m_primary->url(QString()).toString());
    app->setValue(MakerSite::key(QStringLiteral("CounterFallbackServer")), m_fallback->url(QString()).toString());
    // A generous timeout by default; `fallback` and `endlessHeaderIsLetGo` set shorter ones.
    app->setCounterRequestTimeout(10000);
}

void TestAppCounter::cleanup()
{
    // The independent flag is global to the test process, so it is reset after each test to leave
    // the store edition in place.
    ArpelioTest::setIndependent(false);
}

void TestAppCounter::firstIndependentStartOnly()
{
    App* app = App::instance();

    // The store edition neither schedules a ping nor writes the setting.
    ArpelioTest::setIndependent(false);
    app->scheduleFirstRunPing();
    QVERIFY(!app->value(QStringLiteral("Initialized")).isValid());

    ArpelioTest::setIndependent(true);
    app->scheduleFirstRunPing();
    // Written at once, before anything has been sent.
    QCOMPARE(app->value(QStringLiteral("Initialized")), QVariant(true));
    QVERIFY(m_primary->requests().isEmpty());
    // A later start finds the setting and stays quiet.
    app->scheduleFirstRunPing();

    // One request, one second after the call: the timer is driven, not waited for.
    const QList<QTimer*> timers = app->findChildren<QTimer*>(QStringLiteral("FirstRunPingTimer"));
    // Only one timer exists after two independent calls, which shows the second call found the
    // setting and created nothing.
    QCOMPARE(timers.size(), 1);
    QVERIFY(timers.first()->isActive() && timers.first()->isSingleShot());
    QCOMPARE(timers.first()->interval(), 1000);
    // Restarting with a zero interval fires the timer on the next event-loop pass instead of after
    // one second.
    timers.first()->start(0);
    QTRY_COMPARE_WITH_TIMEOUT(m_primary->requests().size(), 1, 10000);
    QCOMPARE(m_primary->requests(), QStringList { kRequest });
    // The fallback is left alone when the primary answered 200 with a body.
    QVERIFY(m_fallback->requests().isEmpty());
}

void TestAppCounter::fallback_data()
{
    QTest::addColumn<bool>("primaryRefused");
    QTest::addColumn<int>("primaryBehaviour");
    QTest::addColumn<int>("primaryStatus");
    QTest::addColumn<QByteArray>("primaryBody");
    QTest::addColumn<int>("fallbackBehaviour");
    // `fallbackAsked` says whether the fallback must log the request; `givenUp` says whether at
    // least one server stays silent until the timeout.
    QTest::addColumn<bool>("fallbackAsked");
    QTest::addColumn<bool>("givenUp");

    const int respond = LoopbackHttpServer::Respond;
    const int silent = LoopbackHttpServer::Silent;
    // Only this row counts as success at the primary: status 200 with a non-empty body that does
    // not begin with a zero byte.
    QTest::newRow("answer") << false << respond << 200 << QByteArray("1") << respond << false << false;
    // An empty body, a leading zero byte, a 404 or a refused connection each pass the request on
    // to the fallback.
    QTest::newRow("empty answer") << false << respond << 200 << QByteArray() << respond << true << false;
    QTest::newRow("answer starting with a zero byte") << false << respond << 200 << QByteArray("\0ok", 3) << respond << true << false;
    QTest::newRow("404") << false << respond << 404 << QByteArray("gone") << respond << true << false;
    QTest::newRow("refused") << true << respond << 200 << QByteArray("1") << respond << true << false;
    QTest::newRow("silent, given up") << false << silent << 0 << QByteArray() << respond << true << true;
    // A 404 moves on to the fallback, and the silent fallback is then waited for until the
    // timeout.
    QTest::newRow("silent fallback given up too") << false << respond << 404 << QByteArray() << silent << true << true;
    QTest::newRow("both silent") << false << silent << 0 << QByteArray() << silent << true << true;
}

void TestAppCounter::fallback()
{
    QFETCH(bool, primaryRefused);
    QFETCH(int, primaryBehaviour);
    QFETCH(int, primaryStatus);
    QFETCH(QByteArray, primaryBody);
    QFETCH(int, fallbackBehaviour);
    QFETCH(bool, fallbackAsked);
    QFETCH(bool, givenUp);

    App* app = App::instance();
    // The columns hold plain ints, so they are cast back to `Behaviour` here.
    m_primary->setDefault(LoopbackHttpServer::Behaviour(primaryBehaviour), primaryStatus, primaryBody);
    m_fallback->setDefault(LoopbackHttpServer::Behaviour(fallbackBehaviour), 200, "counted");
    if (primaryRefused)
        app->setValue(MakerSite::key(QStringLiteral("CounterServer")), QStringLiteral("http://") + LoopbackHttpServer::refusedHostAndPort());
    // A server that answers gets time enough on a busy machine; a silent one
    // is waited for only briefly.
    app->setCounterRequestTimeout(givenUp ? 200 : 5000);

    QElapsedTimer clock;
    clock.start();
    app->slotStartCount();
    // Measured around the call itself, because the checks below expect all requests to be finished
    // when it returns.
    const qint64 elapsed = clock.elapsed();

    QCOMPARE(m_primary->requests(), primaryRefused ? QStringList() : QStringList { kRequest });
    QCOMPARE(m_fallback->requests(), fallbackAsked ? QStringList { kRequest } : QStringList());
    // Even with both servers silent, two 200 ms timeouts stay far below this 10 s bound.
    QVERIFY2(elapsed < 10000, qPrintable(QString::number(elapsed)));
    if (givenUp)
        QVERIFY2(elapsed >= 180, qPrintable(QString::number(elapsed)));
    // The counter request never touches the setting itself.
    QVERIFY(!app->value(QStringLiteral("Initialized")).isValid());
}

// A server that never ends its headers loses the connection once the request
// is given up; it is not left reading in the background.
void TestAppCounter::endlessHeaderIsLetGo()
{
    App* app = App::instance();
    const QString path = QStringLiteral("/apps/appscontrol/appcounter.php");
    // Each server sends a status line and an open header, then keeps streaming "a" bytes, so the
    // headers never end.
    m_primary->setFlood(path, "HTTP/1.1 200 OK\r\nX-A: ", "a");
    m_fallback->setFlood(path, "HTTP/1.1 200 OK\r\nX-A: ", "a");
    // Long enough for a loaded machine's servers to start their floods.
    app->setCounterRequestTimeout(1500);

    app->slotStartCount();

    // Both floods ran, so the primary was given up after its timeout and the fallback was tried as
    // well.
    QVERIFY(m_primary->floodedBytes() > 0);
    QVERIFY(m_fallback->floodedBytes() > 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_primary->openConnections() + m_fallback->openConnections(), 0, 1000);
    // A snapshot taken once all connections are closed; an unchanged total after 500 ms shows that
    // nothing is still reading.
    const qint64 flooded = m_primary->floodedBytes() + m_fallback->floodedBytes();
    QTest::qWait(500);
    QCOMPARE(m_primary->floodedBytes() + m_fallback->floodedBytes(), flooded);
}

ARPELIO_TEST_MAIN(TestAppCounter)
#include "tst_AppCounter.moc"
