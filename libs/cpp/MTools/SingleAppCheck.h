#pragma once

#include <QObject>
#include <QSharedMemory>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace MTools {

// Tells a program whether another instance of it runs for the same user, and
// lets a later instance pass the first one a text. The first instance owns a
// one-byte shared-memory segment and a local server, both named by the key
// and the user; the server's socket lies in the user's runtime folder, open to
// the user alone, and takes messages only from processes of the same user.
class SingleAppCheck : public QObject
{
    Q_OBJECT

public:
    explicit SingleAppCheck(const QString& key);
    ~SingleAppCheck() override;

    bool isRunning() const;
    // Only a later instance sends; true when the first instance got the text.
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
    void readMessage(QLocalSocket* socket);

    bool m_bRunning;
    QString m_key;
    QSharedMemory m_sharedMemory;
    QLocalServer* m_pServer;
};

} // namespace MTools
