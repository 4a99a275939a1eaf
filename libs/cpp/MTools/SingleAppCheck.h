#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QLocalSocket;
class QSocketNotifier;
class QTimer;

namespace MTools {

// Tells a program whether another instance of it runs for the same user, and
// lets a later instance pass the first one a text. The first instance holds a
// lock on a file and listens on a local socket, both named by the key and kept
// in the user's private runtime folder (owned by the user, writable by nobody
// else), and takes messages only from processes of the same user.
class SingleAppCheck : public QObject
{
    Q_OBJECT

public:
    explicit SingleAppCheck(const QString& key);
    ~SingleAppCheck() override;

    bool isRunning() const;
    // Only a later instance sends; true when the first instance got the text.
    // An empty text is never delivered.
    bool sendMessage(const QString& message);

    // The local server's full socket path for the key.
    static QString serverName(const QString& key);

    // Longest message the first instance accepts, in UTF-8 bytes.
    static constexpr int maxMessageSize = 1024 * 1024;
    // A message must have arrived whole within this many milliseconds.
    static constexpr int messageDeadlineMs = 5000;

signals:
    void messageAvailable(const QString& message);

private slots:
    void slotReceiveMessage();

private:
    bool listen(const QString& name);
    void readMessage(QLocalSocket* socket);
    void dropConnection(QLocalSocket* socket);
    bool closeOldestIdleConnection();

    bool m_bRunning;
    QString m_key;
    // The lock held by the first instance, and its listening socket.
    int m_lockFd = -1;
    int m_listenFd = -1;
    QString m_socketPath;
    QSocketNotifier* m_pNotifier = nullptr;
    // Accepting again after the process ran out of descriptors.
    QTimer* m_pRetry = nullptr;
    // Connections that have sent nothing yet, oldest first.
    QList<QLocalSocket*> m_idle;
};

} // namespace MTools
