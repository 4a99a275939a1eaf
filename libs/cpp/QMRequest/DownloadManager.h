#pragma once

#include "ConnectionCutter.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace QMRequest {

// Thin wrapper over QNetworkAccessManager that keeps one reply in flight and
// reports its whole body, or an error, through signals. A reply counts only
// when it is a 2xx with content (not 204, 205 or 206); redirects are followed
// a few times, never to a less safe scheme. Bodies are asked for uncoded, and
// a coded one is refused. Every reply is bounded: it fails beyond the maximum
// size, without its headers by the header timeout, after the inactivity
// timeout without data and after the time limit as a whole. A reply given up
// takes its connection with it.
class DownloadManager : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 DefaultMaximumSize = 1024 * 1024;
    static constexpr int DefaultHeaderTimeout = 30000;
    static constexpr int DefaultInactivityTimeout = 30000;
    static constexpr int DefaultTimeLimit = 300000;
    static constexpr int MaximumRedirects = 5;
    // What the network layer may hold unread for one reply.
    static constexpr qint64 ReadBufferSize = 64 * 1024;

    explicit DownloadManager(QObject* parent = nullptr);

    void get(const QUrl& url);
    // Takes over a reply in flight as the current one (get() does this for its own).
    void track(QNetworkReply* reply);

    void setMaximumSize(qint64 bytes);
    qint64 maximumSize() const;
    // Milliseconds; 0 or less turns the bound off.
    void setHeaderTimeout(int ms);
    int headerTimeout() const;
    void setInactivityTimeout(int ms);
    int inactivityTimeout() const;
    void setTimeLimit(int ms);
    int timeLimit() const;

signals:
    void downloadProgress(qint64 received, qint64 total);
    void done(const QUrl& url, const QByteArray& data);
    void error();

public slots:
    void slotAbort();
    void slotFinished(QNetworkReply* reply);
    void slotDownloadProgress(qint64 received, qint64 total);

private slots:
    void slotReadyRead();
    void slotMetaDataChanged();
    void slotTimedOut();

private:
    void giveUp();
    void restartInactivityTimer();
    void stopTimers();
    void abortAndCut(QNetworkReply* reply);

    QNetworkAccessManager* m_manager = nullptr;
    QNetworkReply* m_reply = nullptr;
    QTimer* m_headerTimer = nullptr;
    QTimer* m_inactivityTimer = nullptr;
    QTimer* m_timeLimitTimer = nullptr;
    ConnectionCutter m_cutter;
    QByteArray m_body;
    bool m_givenUp = false;
    qint64 m_maximumSize = DefaultMaximumSize;
    int m_headerTimeout = DefaultHeaderTimeout;
    int m_inactivityTimeout = DefaultInactivityTimeout;
    int m_timeLimit = DefaultTimeLimit;
};

} // namespace QMRequest
