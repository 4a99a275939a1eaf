#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace ArpelioTest {

// A tiny HTTP server on 127.0.0.1 for download tests. Each path can answer
// with a status, extra headers and a body, stay silent, close the connection
// at once, send its body one byte per trickle interval, send the headers and
// half the body and then nothing, send its body over and over as chunks
// (at most kEndlessBytes, as fast as the client takes them), or flood: send a
// start and then one piece over and over, so that a line never ends.
class LoopbackHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    enum Behaviour { Respond, Silent, CloseImmediately, Trickle, Stall, Endless, Flood };
    static constexpr qint64 kEndlessBytes = qint64(2) << 30;
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    LoopbackHttpServer();

    void setDefault(Behaviour behaviour, int status = 200, const QByteArray& body = QByteArray());
    void setRoute(const QString& path, Behaviour behaviour, int status = 200, const QByteArray& body = QByteArray(),
                  const Headers& headers = Headers());
    // Answers the path with a redirect to the location.
    void setRedirect(const QString& path, const QByteArray& location, int status = 302);
    void setTrickleInterval(int ms);
    // Answers the path with the start and then the piece repeated, as fast as
    // the client takes it (at most kEndlessBytes), with no end of the line.
    void setFlood(const QString& path, const QByteArray& start, const QByteArray& piece);
    // Bytes sent by floods so far, and connections the client has not closed yet.
    qint64 floodedBytes() const;
    int openConnections() const;

    QUrl url(const QString& pathAndQuery = QStringLiteral("/")) const;
    QString hostAndPort() const;
    // "127.0.0.1:<port>" of a loopback port that nothing listens on: connections are refused.
    static QString refusedHostAndPort();
    // Request lines as received ("GET /path HTTP/1.1").
    QStringList requests() const;
    void clearRequests();

private slots:
    void onNewConnection();

private:
    struct Answer
    {
        Behaviour behaviour = Respond;
        int status = 200;
        QByteArray body;
        Headers headers;
        QByteArray piece;
    };
    static QByteArray head(const Answer& answer);
    static void sendEndlessly(QTcpSocket* socket, const Answer& answer);
    void flood(QTcpSocket* socket, const Answer& answer);
    Answer answerFor(const QString& path) const;

    Answer m_default;
    QList<QPair<QString, Answer>> m_routes;
    QStringList m_requests;
    int m_trickleMs = 20;
    qint64 m_floodedBytes = 0;
    int m_openConnections = 0;
};

} // namespace ArpelioTest
