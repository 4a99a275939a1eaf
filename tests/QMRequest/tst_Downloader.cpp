/*
 * Tests QMRequest::Downloader against a local HTTP server whose routes init() sets afresh before
 * each test: fixed replies, redirects, closed or silent connections, compressed bodies, and slow
 * or endless streams. download() blocks while running the event loop and returns the body, or an
 * empty array on any failure. downloadToFile() returns whether it replaced the file. Most tests
 * check that the call ends within kBoundMs and that the same object serves a later request. Others
 * measure peak memory, CPU time and open connections to show that bounds act on data as it arrives
 * and that abandoned connections close.
 */
#include "TestMain.h"

#include "LoopbackHttpServer.h"
#include "PeakMemory.h"
#include "SmallDisk.h"

#include "QMRequest/Downloader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <zlib.h>

using ArpelioTest::LoopbackHttpServer;
using ArpelioTest::PeakMemory;
using QMRequest::Downloader;

namespace {
// Every failure below must end well within this, aborts included.
constexpr int kBoundMs = 5000;

// CPU time of the whole process, all its threads, in milliseconds.
qint64 processCpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // Seconds and microseconds are summed separately. For example, user 1 s 600000 µs plus system
    // 0 s 500000 µs gives 1000 + 1100 = 2100 ms.
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// A zlib stream, which the network layer inflates as a compressed body.
QByteArray zlibStream(const QByteArray& data)
{
    // qCompress puts a 4-byte length before the zlib stream, and mid(4) drops it.
    return qCompress(data).mid(4);
}

// A gzip stream of size zero bytes, made piece by piece.
QByteArray gzipOfZeros(qint64 size)
{
    z_stream stream {};
    // 16 + MAX_WBITS makes zlib write a gzip wrapper instead of a zlib one.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    // One MiB of zeros is fed repeatedly, so a gigabyte of input is never held at once.
    QByteArray zeros(1 << 20, '\0');
    QByteArray out;
    char buffer[1 << 16];
    // Because left >= 0, size 0 still runs once with Z_FINISH. For 1 GiB there are 1024 rounds,
    // and the last starts with left equal to one MiB.
    for (qint64 left = size; left >= 0; left -= zeros.size()) {
        const bool last = left <= zeros.size();
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = uInt(qMin<qint64>(left, zeros.size()));
        // Output is drained until deflate leaves room in the buffer, meaning it has nothing more
        // for this input.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer, int(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
        if (last)
            break;
    }
    deflateEnd(&stream);
    return out;
}
}

class TestDownloader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void requestUrl_data();
    void requestUrl();
    void textWithoutOrWithUpperCaseScheme_data();
    void textWithoutOrWithUpperCaseScheme();
    void download_data();
    void download();
    void silentServerIsAborted();
    void boundsEndEveryDownload_data();
    void boundsEndEveryDownload();
    void sizeLimitIsConfigurable();
    void boundHoldsInMemory_data();
    void boundHoldsInMemory();
    void endlessHeadIsLetGo_data();
    void endlessHeadIsLetGo();
    void stateDuringDownload();
    void downloadToFile_data();
    void downloadToFile();
    void downloadToFullDisk();
    void progress_data();
    void progress();
    void progressOfRealDownload();

private:
    QString address(const QString& target) const;

    QScopedPointer<LoopbackHttpServer> m_server;
};

void TestDownloader::init()
{
    // A new server per test function, so routes, request logs and counters do not carry over.
    m_server.reset(new LoopbackHttpServer);
    m_server->setRoute(QStringLiteral("/ok"), LoopbackHttpServer::Respond, 200, "hello");
    m_server->setRoute(QStringLiteral("/empty"), LoopbackHttpServer::Respond, 200, QByteArray());
    m_server->setRoute(QStringLiteral("/zero"), LoopbackHttpServer::Respond, 200, QByteArray("a\0b", 3));
    m_server->setRoute(QStringLiteral("/missing"), LoopbackHttpServer::Respond, 404, "not here");
    m_server->setRoute(QStringLiteral("/broken"), LoopbackHttpServer::Respond, 500, "oops");
    m_server->setRoute(QStringLiteral("/closed"), LoopbackHttpServer::CloseImmediately);
    m_server->setRoute(QStringLiteral("/silent"), LoopbackHttpServer::Silent);
    m_server->setRoute(QStringLiteral("/nocontent"), LoopbackHttpServer::Respond, 204, QByteArray());
    m_server->setRoute(QStringLiteral("/partial"), LoopbackHttpServer::Respond, 206, "hel");
    // An absolute redirect to /ok. The following ones use relative locations and other status
    // codes.
    m_server->setRedirect(QStringLiteral("/moved"), m_server->url(QStringLiteral("/ok")).toEncoded());
    m_server->setRedirect(QStringLiteral("/moved-relative"), "/ok", 301);
    m_server->setRedirect(QStringLiteral("/twice"), "/moved", 307);
    m_server->setRedirect(QStringLiteral("/loop"), "/loop");
    m_server->setRoute(QStringLiteral("/moved-nowhere"), LoopbackHttpServer::Respond, 302, "no location");
    // Redirects to non-HTTP schemes. The download_data rows expect neither to be followed.
    m_server->setRedirect(QStringLiteral("/to-file"), "file:///etc/hostname");
    m_server->setRedirect(QStringLiteral("/to-ftp"), "ftp://127.0.0.1/ok");
    m_server->setRoute(QStringLiteral("/gzip"), LoopbackHttpServer::Respond, 200, zlibStream("hello"),
                       { { "Content-Encoding", "gzip" } });
    // 16 MiB of zeros in about 16 KiB: far beyond the limit once inflated.
    static const QByteArray bomb = zlibStream(QByteArray(16 << 20, '\0'));
    m_server->setRoute(QStringLiteral("/bomb"), LoopbackHttpServer::Respond, 200, bomb, { { "Content-Encoding", "gzip" } });
    // 2 MiB, above the default size limit, as sizeLimitIsConfigurable shows.
    m_server->setRoute(QStringLiteral("/large"), LoopbackHttpServer::Respond, 200, QByteArray(2 << 20, 'x'));
    m_server->setRoute(QStringLiteral("/stall"), LoopbackHttpServer::Stall, 200, "half and then nothing");
    m_server->setRoute(QStringLiteral("/trickle"), LoopbackHttpServer::Trickle, 200, QByteArray(50, 't'));
    m_server->setRoute(QStringLiteral("/drip"), LoopbackHttpServer::Trickle, 200, QByteArray(1000, 'd'));
    // /trickle's 50 bytes take about a second, and /drip's 1000 would take about 20 s.
    m_server->setTrickleInterval(20);
}

// "refused" maps to a host and port where nothing listens. Text containing ":/" is a full URL, and
// anything else is a path on the local server.
QString TestDownloader::address(const QString& target) const
{
    if (target == QLatin1String("refused"))
        return QStringLiteral("http://") + LoopbackHttpServer::refusedHostAndPort() + QStringLiteral("/ok");
    if (target.contains(QLatin1String(":/")))
        return target;
    return m_server->url(target).toString();
}

void TestDownloader::requestUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // A scheme is added when missing, lowercased when present, and a blank is percent-encoded.
    QTest::newRow("no scheme") << "example.org/a?b=1" << "http://example.org/a?b=1";
    QTest::newRow("host and port") << "127.0.0.1:8080/x" << "http://127.0.0.1:8080/x";
    QTest::newRow("http") << "http://example.org/a" << "http://example.org/a";
    QTest::newRow("upper-case http") << "HTTP://example.org/a" << "http://example.org/a";
    QTest::newRow("https") << "https://example.org/a" << "https://example.org/a";
    QTest::newRow("mixed-case https") << "HttpS://example.org/a" << "https://example.org/a";
    QTest::newRow("tolerant blank") << "example.org/a b" << "http://example.org/a%20b";
}

void TestDownloader::requestUrl()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Downloader::requestUrl(text).toString(QUrl::FullyEncoded), expected);
}

void TestDownloader::textWithoutOrWithUpperCaseScheme_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::newRow("no scheme") << "";
    QTest::newRow("http") << "http://";
    QTest::newRow("upper-case http") << "HTTP://";
}

void TestDownloader::textWithoutOrWithUpperCaseScheme()
{
    QFETCH(QString, prefix);
    Downloader downloader;
    QCOMPARE(downloader.download(prefix + m_server->hostAndPort() + QStringLiteral("/ok")), QByteArray("hello"));
    // One GET with the path intact, whatever the scheme's case.
    QCOMPARE(m_server->requests(), QStringList { QStringLiteral("GET /ok HTTP/1.1") });
}

void TestDownloader::download_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("200 with body") << "/ok" << QByteArray("hello");
    QTest::newRow("body with a zero byte") << "/zero" << QByteArray("a\0b", 3);
    QTest::newRow("200 without body") << "/empty" << QByteArray();
    // Error statuses give an empty array, not the error page. Only 200 counts, so 204 and 206 also
    // give nothing.
    QTest::newRow("404") << "/missing" << QByteArray();
    QTest::newRow("500") << "/broken" << QByteArray();
    QTest::newRow("connection closed") << "/closed" << QByteArray();
    QTest::newRow("refused port") << "refused" << QByteArray();
    QTest::newRow("204 no content") << "/nocontent" << QByteArray();
    QTest::newRow("206 part") << "/partial" << QByteArray();
    QTest::newRow("302 followed") << "/moved" << QByteArray("hello");
    QTest::newRow("301 relative followed") << "/moved-relative" << QByteArray("hello");
    QTest::newRow("two redirects followed") << "/twice" << QByteArray("hello");
    QTest::newRow("redirect loop") << "/loop" << QByteArray();
    QTest::newRow("302 without location") << "/moved-nowhere" << QByteArray();
    QTest::newRow("redirect to a local file") << "/to-file" << QByteArray();
    QTest::newRow("redirect to ftp") << "/to-ftp" << QByteArray();
    // file: URLs are refused even when asked for directly.
    QTest::newRow("local file asked for") << "file:///etc/hostname" << QByteArray();
    // Only an uncoded body is asked for; one coded all the same is not read.
    QTest::newRow("compressed body refused") << "/gzip" << QByteArray();
    QTest::newRow("compressed body beyond the limit") << "/bomb" << QByteArray();
    QTest::newRow("announced length beyond the limit") << "/large" << QByteArray();
}

void TestDownloader::download()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, expected);
    Downloader downloader;
    QElapsedTimer clock;
    clock.start();
    // Each failure row must end within the bound, without waiting on a network time-out.
    QCOMPARE(downloader.download(address(target)), expected);
    QVERIFY(clock.elapsed() < kBoundMs);
    QVERIFY(downloader.isFinished());
    // The same object serves the next request.
    QCOMPARE(downloader.download(address(QStringLiteral("/ok"))), QByteArray("hello"));
}

void TestDownloader::silentServerIsAborted()
{
    Downloader downloader;
    // Due 200 ms into the download, which the silent route would otherwise keep waiting on.
    QTimer::singleShot(200, &downloader, SLOT(slotAbort()));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(downloader.download(address(QStringLiteral("/silent"))), QByteArray());
    // At least 150 ms, allowing for timer slack: the download did not end before the abort.
    QVERIFY(clock.elapsed() >= 150);
    QVERIFY(clock.elapsed() < kBoundMs);
    QVERIFY(downloader.isFinished());
    // Aborting an idle object does nothing, and the object still works.
    downloader.slotAbort();
    QCOMPARE(downloader.download(address(QStringLiteral("/ok"))), QByteArray("hello"));
}

void TestDownloader::boundsEndEveryDownload_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("headerMs");
    QTest::addColumn<int>("inactivityMs");
    QTest::addColumn<int>("limitMs");
    QTest::addColumn<QByteArray>("expected");
    // A zero leaves that bound unset, so this row ends by its 100 ms inactivity time-out alone.
    QTest::newRow("silent server") << "/silent" << 0 << 100 << 0 << QByteArray();
    // The time limit only stops a deadline that failed.
    QTest::newRow("silent server, headers' deadline") << "/silent" << 100 << 0 << kBoundMs << QByteArray();
    // Part of the body, then silence: the inactivity time-out ends it, and the partial body is not
    // returned.
    QTest::newRow("silent after half the body") << "/stall" << 0 << 100 << 0 << QByteArray();
    // A byte every 20 ms keeps it going; the time limit ends it all the same.
    QTest::newRow("byte by byte, too long") << "/drip" << 0 << 100 << 300 << QByteArray();
    // Every byte restarts the inactivity time-out, so a body that takes a
    // second still arrives; the time-out leaves a busy machine room for gaps.
    // The headers' deadline is met by the headers alone.
    QTest::newRow("byte by byte, in time") << "/trickle" << 300 << 400 << 0 << QByteArray(50, 't');
}

void TestDownloader::boundsEndEveryDownload()
{
    QFETCH(QString, target);
    QFETCH(int, headerMs);
    QFETCH(int, inactivityMs);
    QFETCH(int, limitMs);
    QFETCH(QByteArray, expected);
    Downloader downloader;
    downloader.setHeaderTimeout(headerMs);
    downloader.setInactivityTimeout(inactivityMs);
    downloader.setTimeLimit(limitMs);
    // No abort is armed: the download ends by its own bounds.
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(downloader.download(address(target)), expected);
    QVERIFY2(clock.elapsed() < kBoundMs, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(downloader.isFinished());
    QCOMPARE(downloader.download(address(QStringLiteral("/ok"))), QByteArray("hello"));
}

void TestDownloader::sizeLimitIsConfigurable()
{
    Downloader downloader;
    // The default limit refuses 2 MiB. Raising it to 4 MiB lets all 2 << 20 bytes through.
    QCOMPARE(downloader.download(address(QStringLiteral("/large"))), QByteArray());
    downloader.setMaximumSize(4 << 20);
    QCOMPARE(downloader.download(address(QStringLiteral("/large"))).size(), 2 << 20);
    // A limit of four bytes refuses five, announced or sent in chunks.
    downloader.setMaximumSize(4);
    QCOMPARE(downloader.download(address(QStringLiteral("/ok"))), QByteArray());
    QCOMPARE(downloader.download(address(QStringLiteral("/endless"))), QByteArray());
    downloader.setMaximumSize(5);
    // Five bytes against a limit of five pass, so the limit is inclusive.
    QCOMPARE(downloader.download(address(QStringLiteral("/ok"))), QByteArray("hello"));
}

void TestDownloader::boundHoldsInMemory_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("endless chunked body") << "/endless";
    QTest::newRow("coded body inflating to 1 GiB") << "/gigabomb";
    // Far more than the growth allowed below is announced, and sent for as
    // long as the client reads.
    QTest::newRow("announced length beyond the limit") << "/announced";
}

// What the process holds at its worst while a download runs into its bound:
// the bound must act on the data as it arrives, not once it has all come.
void TestDownloader::boundHoldsInMemory()
{
    QFETCH(QString, target);
    // A gigabyte of zeros compressed to a small body, built once and kept for every row.
    static const QByteArray gigabomb = gzipOfZeros(qint64(1) << 30);
    m_server->setRoute(QStringLiteral("/gigabomb"), LoopbackHttpServer::Respond, 200, gigabomb,
                       { { "Content-Encoding", "gzip" } });
    // 64 KiB pieces sent without end.
    m_server->setRoute(QStringLiteral("/endless"), LoopbackHttpServer::Endless, 200, QByteArray(64 << 10, 'e'));
    // Announces 268435456 bytes (256 MiB), then keeps sending "a".
    m_server->setFlood(QStringLiteral("/announced"), "HTTP/1.1 200 OK\r\nContent-Length: 268435456\r\n\r\n", "a");

    Downloader downloader;
    // The first download sets the network layer up; that is not the body's.
    QCOMPARE(downloader.download(address(QStringLiteral("/ok"))), QByteArray("hello"));
    // After the reset, the peak covers only the bounded download that follows.
    if (!PeakMemory::reset())
        QSKIP("The system does not let the peak memory be reset");
    const qint64 before = PeakMemory::currentBytes();
    QCOMPARE(downloader.download(address(target)), QByteArray());
    const qint64 growth = PeakMemory::peakBytes() - before;
    // 64 MiB is allowed against 256 MiB announced or 1 GiB inflated, so a bound applied only after
    // the whole body had arrived would fail.
    QVERIFY2(growth < qint64(64) << 20, qPrintable(QStringLiteral("peak grew by %1 MiB").arg(growth >> 20)));
    QCOMPARE(downloader.download(address(QStringLiteral("/ok"))), QByteArray("hello"));
}

void TestDownloader::endlessHeadIsLetGo_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<bool>("aborted");
    QTest::addColumn<int>("headerMs");
    QTest::addColumn<int>("inactivityMs");
    // inBody marks a line that comes after the headers. The headers' deadline no longer covers it,
    // so its deadline row uses the inactivity time-out.
    const struct
    {
        const char* name;
        QByteArray start;
        QByteArray piece;
        bool inBody;
    } lines[] = {
        { "status line", "HTTP/1.1 200 ", "a", false },
        { "header line", "HTTP/1.1 200 OK\r\nX-A: ", "a", false },
        { "header count", "HTTP/1.1 200 OK\r\n", "X-A: a\r\n", false },
        { "chunk-size line", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", "0", true },
    };
    for (const auto& line : lines)
        QTest::addRow("%s, aborted", line.name) << line.start << line.piece << true << 0 << 0;
    // Nothing else ends it: the headers' deadline, or the inactivity once they
    // have come; long enough for a loaded machine's server to start its flood.
    for (const auto& line : lines)
        QTest::addRow("%s, deadline", line.name) << line.start << line.piece << false << (line.inBody ? 0 : 1500)
                                                 << (line.inBody ? 1500 : 0);
}

// A line that never ends keeps the network layer reading and growing; once
// the download is given up, its connection must be closed for good.
void TestDownloader::endlessHeadIsLetGo()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, piece);
    QFETCH(bool, aborted);
    QFETCH(int, headerMs);
    QFETCH(int, inactivityMs);
    m_server->setFlood(QStringLiteral("/flood"), start, piece);

    Downloader downloader;
    // Whatever else fails, the time limit ends the download in the end.
    downloader.setTimeLimit(kBoundMs);
    if (!aborted) {
        downloader.setHeaderTimeout(headerMs);
        downloader.setInactivityTimeout(inactivityMs);
    }
    // Given up only once the network layer is busy with the line.
    QTimer poll;
    // The poll keeps firing after the abort. Later calls reach an idle object, which
    // silentServerIsAborted shows does nothing.
    connect(&poll, &QTimer::timeout, &downloader, [&]() {
        if (aborted && m_server->floodedBytes() >= 256 << 10)
            downloader.slotAbort();
    });
    poll.start(10);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(downloader.download(address(QStringLiteral("/flood"))), QByteArray());
    poll.stop();
    // A second under the time limit, so the row's own abort or deadline ended it, not the 5 s
    // limit.
    QVERIFY2(clock.elapsed() < kBoundMs - 1000, qPrintable(QString::number(clock.elapsed())));
    // Deadline rows only need the flood to have begun.
    QVERIFY(m_server->floodedBytes() >= (aborted ? 256 << 10 : 1));

    // A second to let go; then, with the server still willing to send and the
    // downloader still there, the process stays calm.
    QTest::qWait(1000);
    const qint64 cpuBefore = processCpuMs();
    const qint64 memoryBefore = PeakMemory::currentBytes();
    const qint64 floodedBefore = m_server->floodedBytes();
    clock.restart();
    QTest::qWait(2000);
    const qint64 cpu = processCpuMs() - cpuBefore;
    const qint64 growth = PeakMemory::currentBytes() - memoryBefore;
    // CPU below a fifth of wall time, e.g. under 400 ms in 2000 ms, so nothing keeps reading the
    // flood.
    QVERIFY2(cpu * 5 < clock.elapsed(), qPrintable(QStringLiteral("%1 ms of CPU in %2 ms").arg(cpu).arg(clock.elapsed())));
    QVERIFY2(growth < 1 << 20, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth >> 10)));
    // The server sent nothing in those two seconds and holds no open connection.
    QCOMPARE(m_server->floodedBytes(), floodedBefore);
    QCOMPARE(m_server->openConnections(), 0);
    QCOMPARE(downloader.download(address(QStringLiteral("/ok"))), QByteArray("hello"));
}

void TestDownloader::stateDuringDownload()
{
    Downloader downloader;
    // False before any download has run.
    QCOMPARE(downloader.isFinished(), false);

    // Each starts opposite to its expected value, so a timer that never fired fails the checks.
    bool finishedDuring = true;
    QByteArray nested = "untouched";
    bool nestedFileWritten = true;
    qint64 nestedMs = -1;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("nested.txt"));
    // Fires 50 ms into the blocking /silent download, from inside its event loop. The nested calls
    // on the busy object must fail at once, and then the abort ends the outer call.
    QTimer::singleShot(50, this, [&]() {
        finishedDuring = downloader.isFinished();
        QElapsedTimer clock;
        clock.start();
        nested = downloader.download(address(QStringLiteral("/ok")));
        nestedFileWritten = downloader.downloadToFile(address(QStringLiteral("/ok")), file);
        nestedMs = clock.elapsed();
        downloader.slotAbort();
    });
    QCOMPARE(downloader.download(address(QStringLiteral("/silent"))), QByteArray());

    QCOMPARE(finishedDuring, false);
    QCOMPARE(nested, QByteArray());
    QCOMPARE(nestedFileWritten, false);
    QVERIFY(!QFile::exists(file));
    // Under a second, since the nested calls wait on no network.
    QVERIFY2(nestedMs >= 0 && nestedMs < 1000, qPrintable(QString::number(nestedMs)));
    // The busy object never sent the nested requests.
    QCOMPARE(m_server->requests(), QStringList { QStringLiteral("GET /silent HTTP/1.1") });
    QCOMPARE(downloader.isFinished(), true);
    QCOMPARE(downloader.download(address(QStringLiteral("/ok"))), QByteArray("hello"));
}

void TestDownloader::downloadToFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("200 replaces") << "/ok" << true << true << QByteArray("hello");
    QTest::newRow("200 creates") << "/ok" << false << true << QByteArray("hello");
    QTest::newRow("200 empty body") << "/empty" << true << true << QByteArray();
    QTest::newRow("404 keeps") << "/missing" << true << false << QByteArray("old content");
    QTest::newRow("closed keeps") << "/closed" << true << false << QByteArray("old content");
    QTest::newRow("refused keeps") << "refused" << true << false << QByteArray("old content");
    QTest::newRow("404 creates nothing") << "/missing" << false << false << QByteArray();
    // 204 and a 302 without a location both count as failures, so the old content stays.
    QTest::newRow("204 keeps") << "/nocontent" << true << false << QByteArray("old content");
    QTest::newRow("redirect page not written") << "/moved-nowhere" << true << false << QByteArray("old content");
    QTest::newRow("redirect followed replaces") << "/moved" << true << true << QByteArray("hello");
    QTest::newRow("too large keeps") << "/large" << true << false << QByteArray("old content");
}

void TestDownloader::downloadToFile()
{
    QFETCH(QString, target);
    QFETCH(bool, existing);
    QFETCH(bool, written);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.txt"));
    if (existing) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old content");
    }

    Downloader downloader;
    QCOMPARE(downloader.downloadToFile(address(target), path), written);

    // Nothing else is left behind in the folder, no temporary file either.
    const QStringList expectedFiles = existing || written ? QStringList { QStringLiteral("page.txt") } : QStringList();
    // Hidden files are listed too, so a leftover temporary file with a leading dot would show.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), expectedFiles);
    if (!expectedFiles.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
}

void TestDownloader::downloadToFullDisk()
{
    // A 128 KiB file system whose free space the test sets. The test is skipped, with the reason,
    // where it cannot be made.
    ArpelioTest::SmallDisk disk(128 * 1024);
    if (!disk.isActive())
        QSKIP(qPrintable(disk.reason()));
    // Smaller than the file buffer: all of it is written only when the file closes.
    const QByteArray body(10000, 'b');
    m_server->setRoute(QStringLiteral("/body"), LoopbackHttpServer::Respond, 200, body);
    const QString path = disk.path() + QStringLiteral("/page.txt");
    const qint64 page = ArpelioTest::SmallDisk::pageSize();
    // The body rounded up to whole pages. With 4096-byte pages, 10000 bytes need 12288.
    const qint64 needed = (body.size() + page - 1) / page * page;
    // Free space runs from 0 to one page past the need, in page steps. The file is replaced
    // exactly when free space reaches the need, and otherwise the old content stays whole.
    for (qint64 free = 0; free <= needed + page; free += page) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old content") == 11);
        old.close();
        QVERIFY(disk.setFree(free));
        Downloader downloader;
        QCOMPARE(downloader.downloadToFile(address(QStringLiteral("/body")), path), free >= needed);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), free >= needed ? body : QByteArray("old content"));
        old.close();
        disk.release();
    }
}

void TestDownloader::progress_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("percent");
    QTest::newRow("quarter") << qint64(512) << qint64(2048) << 512 << 25;
    // The percentage is truncated: 2 of 3 gives 66, not 67. An unknown or zero total gives 0.
    QTest::newRow("truncated") << qint64(2) << qint64(3) << 2 << 66;
    QTest::newRow("complete") << qint64(7) << qint64(7) << 7 << 100;
    QTest::newRow("total unknown") << qint64(100) << qint64(-1) << 100 << 0;
    QTest::newRow("total zero") << qint64(100) << qint64(0) << 100 << 0;
    // The bytes signal carries the value narrowed to int, while 50 percent is still figured from
    // the 64-bit values.
    QTest::newRow("beyond int") << qint64(3000000000) << qint64(6000000000) << int(qint64(3000000000)) << 50;
}

void TestDownloader::progress()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(int, bytes);
    QFETCH(int, percent);
    Downloader downloader;
    QSignalSpy bytesSpy(&downloader, SIGNAL(progress(int)));
    QSignalSpy percentSpy(&downloader, SIGNAL(progressPercent(int)));
    // Called directly, without a download, so only the arithmetic is tested. Each call emits each
    // signal once.
    downloader.slotProgress(received, total);
    QCOMPARE(bytesSpy.size(), 1);
    QCOMPARE(bytesSpy.at(0).at(0).toInt(), bytes);
    QCOMPARE(percentSpy.size(), 1);
    QCOMPARE(percentSpy.at(0).at(0).toInt(), percent);
}

void TestDownloader::progressOfRealDownload()
{
    Downloader downloader;
    QSignalSpy percentSpy(&downloader, SIGNAL(progressPercent(int)));
    QCOMPARE(downloader.download(address(QStringLiteral("/ok"))), QByteArray("hello"));
    QVERIFY(!percentSpy.isEmpty());
    // A real download's last percentage reaches 100.
    QCOMPARE(percentSpy.last().at(0).toInt(), 100);
}

ARPELIO_TEST_MAIN(TestDownloader)
#include "tst_Downloader.moc"
