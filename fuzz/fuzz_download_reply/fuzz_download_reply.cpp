// The download's handling of a reply, fed with any sequence a server and the
// network layer can produce: status, headers, pieces of body, redirects,
// errors. Only a 2xx with content within the size limit may come out as a
// body, and then exactly the bytes that arrived after the last redirect.
#include "FuzzInput.h"

#include "QMRequest/DownloadManager.h"

#include <QCoreApplication>
#include <QNetworkReply>

using ArpelioFuzz::FuzzInput;
using QMRequest::DownloadManager;

namespace {

// A reply whose data and events come from the fuzzer instead of a socket.
class FakeReply : public QNetworkReply
{
public:
    // The reply is opened read-only so that reads reach readData. The fixed URL gives redirected()
    // something to emit.
    FakeReply()
    {
        setOpenMode(QIODevice::ReadOnly);
        setUrl(QUrl(QStringLiteral("http://127.0.0.1/")));
    }

    void setStatus(int status) { setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status); }
    void setHeader(const QByteArray& name, const QByteArray& value) { setRawHeader(name, value); }
    // Only Content-Length is mirrored into the known header. A value that fails to parse, such as
    // "12abc", leaves it as an empty QVariant, so the manager sees no length rather than zero.
    void announce()
    {
        // The network layer fills the known headers from the raw ones.
        bool ok = false;
        const qint64 length = rawHeader("Content-Length").toLongLong(&ok);
        QNetworkReply::setHeader(QNetworkRequest::ContentLengthHeader, ok ? QVariant(length) : QVariant());
        emit metaDataChanged();
    }
    // m_received is not reset by redirect, so the reported progress keeps counting across
    // redirects; -1 reports an unknown total.
    void arrive(const QByteArray& piece)
    {
        m_buffer.append(piece);
        m_received += piece.size();
        emit downloadProgress(m_received, -1);
        emit readyRead();
    }
    // Unread bytes from before the redirect are dropped, matching the harness clearing arrived.
    void redirect()
    {
        m_buffer.clear();
        emit redirected(url());
    }
    // A second call after finishing does nothing, so the unconditional end after the loop never
    // emits finished twice. NoError leaves the error untouched.
    void end(NetworkError code)
    {
        if (isFinished())
            return;
        if (code != NoError)
            setError(code, QStringLiteral("fuzzed"));
        setFinished(true);
        emit finished();
    }

    void abort() override { end(OperationCanceledError); }
    bool isSequential() const override { return true; }
    // The base class count covers whatever QIODevice has already buffered from readData.
    qint64 bytesAvailable() const override { return m_buffer.size() + QNetworkReply::bytesAvailable(); }

protected:
    // Copies at most maxSize bytes from the front and removes them; an empty buffer returns 0.
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(maxSize, m_buffer.size());
        memcpy(data, m_buffer.constData(), size_t(n));
        m_buffer.remove(0, int(n));
        return n;
    }

private:
    QByteArray m_buffer;
    qint64 m_received = 0;
};

QCoreApplication* s_app = nullptr;
DownloadManager* s_manager = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    s_app = new QCoreApplication(*argc, *argv);
    s_manager = new DownloadManager;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    // Limit ranges from 0 to 4096.
    s_manager->setMaximumSize(input.take<uint16_t>() % 4097);

    int dones = 0;
    int errors = 0;
    QByteArray result;
    // The lambdas capture locals by reference, so they are disconnected before the function
    // returns.
    const auto onDone = QObject::connect(s_manager, &DownloadManager::done, [&](const QUrl&, const QByteArray& body) {
        ++dones;
        result = body;
    });
    const auto onError = QObject::connect(s_manager, &DownloadManager::error, [&]() { ++errors; });

    auto* reply = new FakeReply;
    s_manager->track(reply);
    int status = 0;
    QByteArray arrived;
    // Stops when the input runs out or the reply finishes, either by case 5 or by abort.
    while (!input.atEnd() && !reply->isFinished()) {
        switch (input.take<uint8_t>() % 6) {
        case 0:
            // int16_t allows negative statuses and statuses above 599.
            status = input.take<int16_t>();
            reply->setStatus(status);
            break;
        case 1:
            reply->setHeader("Content-Length", input.takeBytes());
            reply->announce();
            break;
        case 2:
            reply->setHeader(input.takeBytes(), input.takeBytes());
            reply->announce();
            break;
        case 3: {
            const QByteArray piece = input.takeBytes();
            arrived += piece;
            reply->arrive(piece);
            break;
        }
        case 4:
            arrived.clear();
            reply->redirect();
            break;
        default:
            // The ternary takes the second value only when the first byte is not a multiple of 8.
            // For example, byte 8 gives NoError, while byte 3 followed by 1000 gives code 1000 %
            // 500 + 1 = 1.
            reply->end(QNetworkReply::NetworkError(input.take<uint8_t>() % 8 == 0 ? 0 : input.take<uint16_t>() % 500 + 1));
            break;
        }
    }
    reply->end(QNetworkReply::NoError);

    // Each reply must end in exactly one done or one error.
    FUZZ_CHECK(dones + errors == 1);
    if (dones) {
        // status is 0 when never set, which fails this check.
        FUZZ_CHECK(status >= 200 && status < 300 && status != 204 && status != 205 && status != 206);
        FUZZ_CHECK(result.size() <= s_manager->maximumSize());
        FUZZ_CHECK(result == arrived);
        FUZZ_CHECK(reply->error() == QNetworkReply::NoError);
    }
    QObject::disconnect(onDone);
    QObject::disconnect(onError);
    // No event loop runs between inputs, so objects queued with deleteLater during this input are
    // freed here, before the next input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
