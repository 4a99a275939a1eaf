#include "SingleAppCheck.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

namespace MTools {

namespace {

constexpr int timeoutMs = 1000;
// How long accepting rests when no descriptor could be freed for a connection.
constexpr int acceptRetryMs = 100;
constexpr int listenBacklog = 50;

// Keys are free text; the file names are kept short and plain.
QString userKey(const QString& key)
{
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("single-%1-%2").arg(QString::fromLatin1(hash)).arg(::getuid());
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The user's own runtime folder: XDG_RUNTIME_DIR, else "runtime-<user>" in
// the temporary folder, where Qt puts it too.
QString runtimeFolder()
{
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!folder.isEmpty())
        return QDir::cleanPath(folder);
    QString user = QString::number(::geteuid());
    struct passwd entry {};
    char buffer[1024];
    struct passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer, sizeof buffer, &found) == 0 && found)
        user = QFile::decodeName(found->pw_name);
    return QDir::tempPath() + QStringLiteral("/runtime-") + user;
}

// Opens the runtime folder, made 0700 when missing. Only a real folder of
// this user that nobody else can write to is taken: anyone who could write
// there could take the lock or the socket's name first. -1 when refused.
int openPrivateFolder(const QString& path, QString* reason)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        *reason = errorText(errno);
        return -1;
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *reason = errorText(errno);
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_uid != ::geteuid() || (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        *reason = QStringLiteral("not the user's own, or others may write to it");
        ::close(fd);
        return -1;
    }
    return fd;
}

// True when the process at the other end runs as this user.
bool peerIsThisUser(int fd)
{
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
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
{
    // The kernel lets one open file hold the lock and lets it go when its
    // holder ends, crashed or not; nobody else can reach the file.
    const QString folder = runtimeFolder();
    QString reason;
    const int folderFd = openPrivateFolder(folder, &reason);
    if (folderFd < 0) {
        qWarning() << "Single instance: cannot use the runtime folder" << folder << "-" << reason;
        return;
    }
    const QByteArray lockName = QFile::encodeName(userKey(m_key) + QStringLiteral(".lock"));
    const int lockFd = ::openat(folderFd, lockName.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    const int openError = errno;
    ::close(folderFd);
    if (lockFd < 0) {
        qWarning() << "Single instance: cannot open the lock file in" << folder << "-" << errorText(openError);
        return;
    }
    int locked;
    do
        locked = ::flock(lockFd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int lockError = errno;
        ::close(lockFd);
        if (lockError == EWOULDBLOCK)
            m_bRunning = true;
        else
            qWarning() << "Single instance: cannot lock the lock file in" << folder << "-" << errorText(lockError);
        return;
    }
    m_lockFd = lockFd;
    listen(serverName(m_key));
}

SingleAppCheck::~SingleAppCheck()
{
    // Half-read messages are not reported from a dying object.
    const auto sockets = findChildren<QLocalSocket*>(QString(), Qt::FindDirectChildrenOnly);
    for (QLocalSocket* socket : sockets)
        socket->disconnect();
    if (m_listenFd >= 0) {
        delete m_pNotifier;
        ::close(m_listenFd);
        // Before the lock goes: the next first instance binds the name anew.
        ::unlink(QFile::encodeName(m_socketPath).constData());
    }
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

bool SingleAppCheck::listen(const QString& name)
{
    const QByteArray native = QFile::encodeName(name);
    struct sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (native.size() >= int(sizeof address.sun_path)) {
        qWarning() << "Single instance: cannot listen at" << name << "- the path is too long";
        return false;
    }
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));

    // A crashed instance leaves its socket behind; the lock says nobody else
    // listens on it. Anything else by that name stays.
    struct stat status {};
    if (::lstat(native.constData(), &status) == 0 && S_ISSOCK(status.st_mode))
        ::unlink(native.constData());

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    bool bound = false;
    if (fd < 0 || !(bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        || ::chmod(native.constData(), 0600) != 0 || ::listen(fd, listenBacklog) != 0) {
        const int error = errno;
        if (bound)
            ::unlink(native.constData());
        if (fd >= 0)
            ::close(fd);
        qWarning() << "Single instance: cannot listen at" << name << "-" << errorText(error);
        return false;
    }
    m_listenFd = fd;
    m_socketPath = name;
    m_pNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &SingleAppCheck::slotReceiveMessage);
    m_pRetry = new QTimer(this);
    m_pRetry->setSingleShot(true);
    m_pRetry->setInterval(acceptRetryMs);
    connect(m_pRetry, &QTimer::timeout, this, [this]() {
        m_pNotifier->setEnabled(true);
        slotReceiveMessage();
    });
    return true;
}

bool SingleAppCheck::isRunning() const
{
    return m_bRunning;
}

void SingleAppCheck::slotReceiveMessage()
{
    if (m_listenFd < 0)
        return;
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            if (error == EINTR || error == ECONNABORTED)
                continue;
            if (error == EAGAIN || error == EWOULDBLOCK)
                return;
            if ((error == EMFILE || error == ENFILE) && closeOldestIdleConnection())
                continue;
            // The connections wait in the queue meanwhile; the server stays.
            // Nothing is logged for want of descriptors: logging may need one.
            if (error != EMFILE && error != ENFILE)
                qDebug() << "Single instance: cannot accept a connection now -" << errorText(error);
            m_pNotifier->setEnabled(false);
            m_pRetry->start();
            return;
        }
        if (!peerIsThisUser(fd)) {
            qWarning() << "Single instance: a message from another user was refused";
            ::close(fd);
            continue;
        }
        auto* socket = new QLocalSocket(this);
        if (!socket->setSocketDescriptor(fd, QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
            ::close(fd);
            delete socket;
            continue;
        }
        readMessage(socket);
    }
}

void SingleAppCheck::dropConnection(QLocalSocket* socket)
{
    m_idle.removeOne(socket);
    QObject::disconnect(socket, nullptr, nullptr, nullptr);
    socket->abort();
    socket->deleteLater();
}

// Out of descriptors: connections that have not said a word, and have no
// word on their way, give way to the newer ones, the oldest first. Two go at
// once, both closed before anything else runs: what runs next may itself need
// a descriptor or two (the sanitizers' checks open a pipe).
bool SingleAppCheck::closeOldestIdleConnection()
{
    QList<QLocalSocket*> closing;
    for (QLocalSocket* socket : qAsConst(m_idle)) {
        int waiting = 0;
        if (socket->bytesAvailable() == 0
            && !(::ioctl(int(socket->socketDescriptor()), FIONREAD, &waiting) == 0 && waiting > 0))
            closing.append(socket);
        if (closing.size() == 2)
            break;
    }
    for (QLocalSocket* socket : qAsConst(closing)) {
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
        socket->abort();
    }
    for (QLocalSocket* socket : qAsConst(closing))
        dropConnection(socket);
    return !closing.isEmpty();
}

// Reads as the data comes, never waiting on the sender: the sender's
// disconnect ends the message, which must be whole within the deadline.
void SingleAppCheck::readMessage(QLocalSocket* socket)
{
    m_idle.append(socket);
    auto data = std::make_shared<QByteArray>();
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    auto onData = [this, socket, data]() {
        m_idle.removeOne(socket);
        data->append(socket->read(maxMessageSize + 1 - data->size()));
        if (data->size() > maxMessageSize) {
            qDebug() << "Message dropped: too long";
            dropConnection(socket);
        }
    };
    auto onEnd = [this, socket, data]() {
        data->append(socket->read(maxMessageSize + 1 - data->size()));
        dropConnection(socket);
        if (data->size() > maxMessageSize) {
            qDebug() << "Message dropped: too long";
            return;
        }
        const int end = data->indexOf('\0');
        const QString message = QString::fromUtf8(end < 0 ? *data : data->left(end));
        // A connection that closes without a word has no message.
        if (!message.isEmpty())
            emit messageAvailable(message);
    };
    connect(deadline, &QTimer::timeout, socket, [this, socket]() {
        // Dropped already, and going with its timer.
        if (socket->state() == QLocalSocket::UnconnectedState)
            return;
        qDebug() << "Message dropped: sender did not finish";
        dropConnection(socket);
    });
    connect(socket, &QLocalSocket::readyRead, socket, onData);
    connect(socket, &QLocalSocket::disconnected, this, onEnd);
    deadline->start(messageDeadlineMs);
}

bool SingleAppCheck::sendMessage(const QString& message)
{
    if (!m_bRunning || message.isEmpty())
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
