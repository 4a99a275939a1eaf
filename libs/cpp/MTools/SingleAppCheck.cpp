#include "SingleAppCheck.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace MTools {

namespace {

constexpr int timeoutMs = 1000;

// Keys are free text; the socket's file name is kept short and plain.
QString userKey(const QString& key)
{
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("single-%1-%2").arg(QString::fromLatin1(hash)).arg(::getuid());
}

// The user's own runtime folder (XDG_RUNTIME_DIR, else a private folder that
// Qt makes); the shared temporary folder would let another user in.
QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return folder;
}

// True when the process at the other end runs as this user.
bool peerIsThisUser(QLocalSocket* socket)
{
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::getuid();
}

} // namespace

QString SingleAppCheck::serverName(const QString& key)
{
    return runtimeFolder() + QLatin1Char('/') + userKey(key);
}

SingleAppCheck::SingleAppCheck(const QString& key)
    : QObject(nullptr)
    , m_bRunning(false)
    , m_key(key)
    , m_pServer(nullptr)
{
    // Another user's instance is not this user's.
    m_sharedMemory.setKey(userKey(m_key));

    // A segment nobody is attached to was left by an instance that crashed:
    // detaching the last attachment removes it. A live instance keeps its own.
    if (m_sharedMemory.attach())
        m_sharedMemory.detach();

    if (m_sharedMemory.create(1)) {
        const QString name = serverName(m_key);
        // A crashed instance also leaves its socket file behind.
        QLocalServer::removeServer(name);
        m_pServer = new QLocalServer(this);
        m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_pServer, &QLocalServer::newConnection, this, &SingleAppCheck::slotReceiveMessage);
        if (!m_pServer->listen(name))
            qWarning() << "Single instance: cannot listen at" << name << "-" << m_pServer->errorString();
        return;
    }
    // Another instance created it first, perhaps just now.
    if (m_sharedMemory.error() == QSharedMemory::AlreadyExists && m_sharedMemory.attach()) {
        m_bRunning = true;
        return;
    }
    qWarning() << "Single instance: cannot create the shared memory -" << m_sharedMemory.errorString();
}

SingleAppCheck::~SingleAppCheck() = default;

bool SingleAppCheck::isRunning() const
{
    return m_bRunning;
}

void SingleAppCheck::slotReceiveMessage()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        if (!peerIsThisUser(socket)) {
            qWarning() << "Single instance: a message from another user was refused";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        readMessage(socket);
    }
}

// Reads as the data comes, never waiting on the sender: the sender's
// disconnect ends the message, which must be whole within the deadline.
void SingleAppCheck::readMessage(QLocalSocket* socket)
{
    auto data = std::make_shared<QByteArray>();
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    auto close = [socket, deadline]() {
        deadline->stop();
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
    };
    auto onData = [socket, data, close]() {
        data->append(socket->read(maxMessageSize + 1 - data->size()));
        if (data->size() > maxMessageSize) {
            qDebug() << "Message dropped: too long";
            close();
        }
    };
    auto onEnd = [this, socket, data, close]() {
        data->append(socket->read(maxMessageSize + 1 - data->size()));
        close();
        if (data->size() > maxMessageSize) {
            qDebug() << "Message dropped: too long";
            return;
        }
        const int end = data->indexOf('\0');
        emit messageAvailable(QString::fromUtf8(end < 0 ? *data : data->left(end)));
    };
    connect(deadline, &QTimer::timeout, socket, [close]() {
        qDebug() << "Message dropped: sender did not finish";
        close();
    });
    connect(socket, &QLocalSocket::readyRead, socket, onData);
    connect(socket, &QLocalSocket::disconnected, this, onEnd);
    deadline->start(messageDeadlineMs);
}

bool SingleAppCheck::sendMessage(const QString& message)
{
    if (!m_bRunning)
        return false;
    QLocalSocket socket(this);
    socket.connectToServer(serverName(m_key), QIODevice::WriteOnly);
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
