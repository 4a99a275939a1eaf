#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QMutex>
#include <QObject>
#include <QUrl>

namespace QMRequest {

class DownloadManager;

// Blocking HTTP GET: runs a local event loop until the body has arrived, the
// request failed or slotAbort() gave it up. Meant to live on the stack for one
// request or a short series of them. Success is a 2xx reply with content after
// at most a few redirects to the same or a safer scheme; every download ends,
// empty, beyond its maximum size, its header timeout, its inactivity timeout or
// its time limit (see DownloadManager for the defaults). A download that ends
// so, or by slotAbort(), closes its connection.
class Downloader : public QObject
{
    Q_OBJECT

public:
    explicit Downloader(QObject* parent = nullptr);

    // The body, or empty after an error, an abort or while this object is busy.
    QByteArray download(const QString& url, QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
    // Replaces the file with the body only when the download succeeded; true when written.
    bool downloadToFile(const QString& url, const QString& fileName,
                        QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
    bool isFinished() const;

    // Bounds of the downloads that follow; time-outs in milliseconds, 0 for none.
    void setMaximumSize(qint64 bytes);
    void setHeaderTimeout(int ms);
    void setInactivityTimeout(int ms);
    void setTimeLimit(int ms);

    // A text with a scheme is used as it is, any other gets "http://" in front.
    static QUrl requestUrl(const QString& text);

signals:
    void progress(int received);
    void progressPercent(int percent);

public slots:
    void slotAbort();
    void slotFinished(const QUrl& url, const QByteArray& data);
    void slotProgress(qint64 received, qint64 total);
    void slotError();

private:
    bool fetch(const QString& url, QEventLoop::ProcessEventsFlags flags);
    void leaveLoop();

    QMutex m_mutex;
    DownloadManager* m_manager = nullptr;
    bool m_finished = false;
    bool m_busy = false;
    QEventLoop m_loop;
    QByteArray m_result;
    bool m_waiting = false;
    bool m_succeeded = false;
};

} // namespace QMRequest
