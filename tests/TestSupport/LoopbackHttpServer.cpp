#include "LoopbackHttpServer.h"

#include <QTcpSocket>

#include <memory>

namespace ArpelioTest {

LoopbackHttpServer::LoopbackHttpServer()
{
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, &LoopbackHttpServer::onNewConnection);
}

void LoopbackHttpServer::setDefault(Behaviour behaviour, int status, const QByteArray& body)
{
    m_default = { behaviour, status, body };
}

void LoopbackHttpServer::setRoute(const QString& path, Behaviour behaviour, int status, const QByteArray& body)
{
    m_routes.append({ path, { behaviour, status, body } });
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
        if (path == route.first || path.startsWith(route.first + QLatin1Char('?')))
            return route.second;
    }
    return m_default;
}

void LoopbackHttpServer::onNewConnection()
{
    while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer]() {
            buffer->append(socket->readAll());
            const int headerEnd = buffer->indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            const QString requestLine = QString::fromLatin1(buffer->left(buffer->indexOf("\r\n")));
            buffer->clear();
            m_requests << requestLine;
            const QString path = requestLine.section(QLatin1Char(' '), 1, 1);
            const Answer answer = answerFor(path);
            switch (answer.behaviour) {
            case Silent:
                return;
            case CloseImmediately:
                socket->abort();
                return;
            case Respond: {
                QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n"
                    "Content-Type: text/plain; charset=utf-8\r\n"
                    "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n"
                    "Connection: close\r\n\r\n" + answer.body;
                socket->write(reply);
                socket->disconnectFromHost();
                return;
            }
            }
        });
    }
}

} // namespace ArpelioTest
