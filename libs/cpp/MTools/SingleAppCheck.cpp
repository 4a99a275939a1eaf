#include "SingleAppCheck.h"

#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>

namespace MTools {

namespace {
constexpr int timeoutMs = 1000;
}

SingleAppCheck::SingleAppCheck(const QString& key)
    : QObject(nullptr)
    , m_bRunning(false)
    , m_key(key)
    , m_pServer(nullptr)
{
    m_sharedMemory.setKey(m_key);

    // A segment nobody is attached to was left by an instance that crashed:
    // detaching the last attachment removes it. A live instance keeps its own.
    if (m_sharedMemory.attach())
        m_sharedMemory.detach();

    if (m_sharedMemory.create(1)) {
        // A crashed instance also leaves its socket file behind.
        QLocalServer::removeServer(m_key);
        m_pServer = new QLocalServer(this);
        connect(m_pServer, &QLocalServer::newConnection, this, &SingleAppCheck::slotReceiveMessage);
        if (!m_pServer->listen(m_key))
            qDebug() << "Unable to listen:" << m_pServer->errorString();
        return;
    }
    // Another instance created it first, perhaps just now.
    if (m_sharedMemory.error() == QSharedMemory::AlreadyExists && m_sharedMemory.attach()) {
        m_bRunning = true;
        return;
    }
    qDebug() << "Unable to create single instance.";
}

SingleAppCheck::~SingleAppCheck() = default;

bool SingleAppCheck::isRunning() const
{
    return m_bRunning;
}

void SingleAppCheck::slotReceiveMessage()
{
    QLocalSocket* socket = m_pServer->nextPendingConnection();
    if (!socket)
        return;
    if (!socket->waitForReadyRead(timeoutMs)) {
        qDebug() << QStringLiteral("\"%1\"").arg(QString::fromLatin1(socket->errorString().toLatin1()));
        return;
    }
    // The sender's disconnect ends the message.
    QByteArray data = socket->readAll();
    while (data.size() <= maxMessageSize && socket->state() == QLocalSocket::ConnectedState
           && socket->waitForReadyRead(timeoutMs))
        data += socket->readAll();
    data += socket->readAll();
    const bool complete = socket->state() != QLocalSocket::ConnectedState;
    socket->disconnectFromServer();
    socket->deleteLater();
    if (data.size() > maxMessageSize || !complete) {
        qDebug() << "Message dropped:" << (complete ? "too long" : "sender did not finish");
        return;
    }
    const int end = data.indexOf('\0');
    emit messageAvailable(QString::fromUtf8(end < 0 ? data : data.left(end)));
}

bool SingleAppCheck::sendMessage(const QString& message)
{
    if (!m_bRunning)
        return false;
    QLocalSocket socket(this);
    socket.connectToServer(m_key, QIODevice::WriteOnly);
    if (!socket.waitForConnected(timeoutMs)) {
        qDebug() << QStringLiteral("\"%1\"").arg(socket.errorString());
        return false;
    }
    socket.write(message.toUtf8());
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(timeoutMs)) {
            qDebug() << QStringLiteral("\"%1\"").arg(socket.errorString());
            return false;
        }
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

} // namespace MTools
