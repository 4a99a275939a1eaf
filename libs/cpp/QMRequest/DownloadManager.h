#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace QMRequest {

// Thin wrapper over QNetworkAccessManager that keeps one reply in flight and
// reports its whole body, or an error, through signals.
class DownloadManager : public QObject
{
    Q_OBJECT

public:
    explicit DownloadManager(QObject* parent = nullptr);

    void get(const QUrl& url);

signals:
    void downloadProgress(qint64 received, qint64 total);
    void done(const QUrl& url, const QByteArray& data);
    void error();

public slots:
    void slotAbort();
    void slotFinished(QNetworkReply* reply);
    void slotDownloadProgress(qint64 received, qint64 total);

private:
    QNetworkAccessManager* m_manager = nullptr;
    QNetworkReply* m_reply = nullptr;
};

} // namespace QMRequest
