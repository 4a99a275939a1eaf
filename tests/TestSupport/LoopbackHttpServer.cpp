/*
 * Serves scripted HTTP answers on a loopback port that the system chooses. Each connection
 * collects data up to the blank line that ends the headers and logs the request line. It then
 * looks up an Answer by path, first among the routes in the order they were added and then the
 * default, and acts on its behaviour. Endless and Flood write their next piece only once the
 * socket's buffer is empty, driven by bytesWritten. openConnections and floodedBytes are counted
 * from socket signals.
 */
#include "LoopbackHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace ArpelioTest {

LoopbackHttpServer::LoopbackHttpServer()
{
    // Port 0 lets the system pick a free port, which serverPort() reports later.
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, &LoopbackHttpServer::onNewConnection);
}

void LoopbackHttpServer::setDefault(Behaviour behaviour, int status, const QByteArray& body)
{
    m_default = { behaviour, status, body };
}

void LoopbackHttpServer::setRoute(const QString& path, Behaviour behaviour, int status, const QByteArray& body,
                                  const Headers& headers)
{
    // Routes are appended, so when a path is routed twice the earlier route keeps winning.
    m_routes.append({ path, { behaviour, status, body, headers } });
}

void LoopbackHttpServer::setRedirect(const QString& path, const QByteArray& location, int status)
{
    setRoute(path, Respond, status, "moved", { { "Location", location } });
}

void LoopbackHttpServer::setTrickleInterval(int ms)
{
    m_trickleMs = ms;
}

void LoopbackHttpServer::setFlood(const QString& path, const QByteArray& start, const QByteArray& piece)
{
    Answer answer { Flood, 200, start };
    answer.piece = piece;
    m_routes.append({ path, answer });
}

qint64 LoopbackHttpServer::floodedBytes() const
{
    return m_floodedBytes;
}

int LoopbackHttpServer::openConnections() const
{
    return m_openConnections;
}

QByteArray LoopbackHttpServer::head(const Answer& answer)
{
    // The reason phrase is always "Status".
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n";
    bool typed = false;
    for (const auto& header : answer.headers) {
        head += header.first + ": " + header.second + "\r\n";
        // The check is case-insensitive, so a route's own Content-Type replaces the text/plain
        // default.
        typed = typed || header.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
    }
    if (!typed)
        head += "Content-Type: text/plain; charset=utf-8\r\n";
    // Content-Length is the whole body even when Stall sends only half of it, which keeps the
    // client waiting for the rest.
    return head + "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
}

QUrl LoopbackHttpServer::url(const QString& pathAndQuery) const
{
    return QUrl(QStringLiteral("http://") + hostAndPort() + pathAndQuery);
}

QString LoopbackHttpServer::hostAndPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(serverPort());
}

QString LoopbackHttpServer::refusedHostAndPort()
{
    // The port was free a moment ago and nothing listens on it after close(), though another
    // process could take it.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

QStringList LoopbackHttpServer::requests() const
{
    return m_requests;
}

void LoopbackHttpServer::clearRequests()
{
    m_requests.clear();
}

LoopbackHttpServer::Answer LoopbackHttpServer::answerFor(const QString& path) const
{
    for (const auto& route : m_routes) {
        // "/file" matches both "/file" and "/file?x=1", but not "/file2" or "/file/x".
        if (path == route.first || path.startsWith(route.first + QLatin1Char('?')))
            return route.second;
    }
    return m_default;
}

void LoopbackHttpServer::sendEndlessly(QTcpSocket* socket, const Answer& answer)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n";
    for (const auto& header : answer.headers)
        head += header.first + ": " + header.second + "\r\n";
    socket->write(head + "Content-Type: application/octet-stream\r\nTransfer-Encoding: chunked\r\n\r\n");
    // A body of "abc" makes "3\r\nabc\r\n": the size in hex, the data and a line end.
    const QByteArray chunk = QByteArray::number(answer.body.size(), 16) + "\r\n" + answer.body + "\r\n";
    // Shared so that every copy of the lambda counts into the same total.
    auto sent = std::make_shared<qint64>(0);
    // One chunk more each time the last has left, so that only the client holds data.
    auto next = [socket, chunk, sent]() {
        if (socket->bytesToWrite() > 0 || socket->state() != QAbstractSocket::ConnectedState)
            return;
        // After kEndlessBytes, which is 2 GiB, the zero-size chunk ends the response.
        if (*sent >= kEndlessBytes) {
            socket->write("0\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        *sent += chunk.size();
        socket->write(chunk);
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, next);
    next();
}

void LoopbackHttpServer::flood(QTcpSocket* socket, const Answer& answer)
{
    socket->write(answer.body);
    QByteArray block;
    // Repeats the piece to at least 64 KiB, so a 10-byte piece gives 6554 copies, or 65540 bytes;
    // an empty piece leaves the block empty.
    while (!answer.piece.isEmpty() && block.size() < 64 * 1024)
        block += answer.piece;
    auto sent = std::make_shared<qint64>(0);
    // One block more each time the last has left, so that only the client holds data.
    auto next = [this, socket, block, sent]() {
        // Unlike Endless, a flood stops sending at the limit without closing the connection.
        if (socket->bytesToWrite() > 0 || socket->state() != QAbstractSocket::ConnectedState || *sent >= kEndlessBytes)
            return;
        *sent += block.size();
        m_floodedBytes += block.size();
        socket->write(block);
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, next);
    next();
}

void LoopbackHttpServer::onNewConnection()
{
    // Drains every pending connection, since several may be waiting when one signal is handled.
    while (QTcpSocket* socket = nextPendingConnection()) {
        ++m_openConnections;
        connect(socket, &QTcpSocket::disconnected, this, [this]() { --m_openConnections; });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        // The buffer belongs to one connection and outlives this loop through the lambda's copy of
        // the shared pointer.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer]() {
            buffer->append(socket->readAll());
            const int headerEnd = buffer->indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            const QString requestLine = QString::fromLatin1(buffer->left(buffer->indexOf("\r\n")));
            // Only the request line is used; the remaining headers and any request body are
            // dropped.
            buffer->clear();
            m_requests << requestLine;
            // Takes the second field of the request line with the query included, so "GET /a?b
            // HTTP/1.1" gives "/a?b".
            const QString path = requestLine.section(QLatin1Char(' '), 1, 1);
            const Answer answer = answerFor(path);
            switch (answer.behaviour) {
            case Silent:
                return;
            case CloseImmediately:
                // abort() resets the connection without writing anything.
                socket->abort();
                return;
            case Respond:
                socket->write(head(answer) + answer.body);
                socket->disconnectFromHost();
                return;
            case Stall:
                socket->write(head(answer) + answer.body.left(answer.body.size() / 2));
                return;
            case Endless:
                sendEndlessly(socket, answer);
                return;
            case Flood:
                flood(socket, answer);
                return;
            case Trickle: {
                socket->write(head(answer));
                // Parented to the socket, so the timer goes away when the socket is deleted.
                auto* timer = new QTimer(socket);
                auto sent = std::make_shared<int>(0);
                connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = answer.body]() {
                    if (*sent >= body.size()) {
                        timer->stop();
                        socket->disconnectFromHost();
                        return;
                    }
                    // Sends one byte per tick, so a 50-byte body at 20 ms takes about a second
                    // before the socket closes.
                    socket->write(body.mid((*sent)++, 1));
                });
                timer->start(m_trickleMs);
                return;
            }
            }
        });
    }
}

} // namespace ArpelioTest
