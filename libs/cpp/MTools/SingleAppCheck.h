#pragma once

#include <QObject>
#include <QSharedMemory>
#include <QString>

class QLocalServer;

namespace MTools {

// Tells a program whether another instance of it runs, and lets a later
// instance pass the first one a text. The first instance owns a one-byte
// shared-memory segment and a local server, both named by the key.
class SingleAppCheck : public QObject
{
    Q_OBJECT

public:
    explicit SingleAppCheck(const QString& key);
    ~SingleAppCheck() override;

    bool isRunning() const;
    // Only a later instance sends; true when the first instance got the text.
    bool sendMessage(const QString& message);

    // Longest message the first instance accepts, in UTF-8 bytes.
    static constexpr int maxMessageSize = 1024 * 1024;

signals:
    void messageAvailable(const QString& message);

private slots:
    void slotReceiveMessage();

private:
    bool m_bRunning;
    QString m_key;
    QSharedMemory m_sharedMemory;
    QLocalServer* m_pServer;
};

} // namespace MTools
