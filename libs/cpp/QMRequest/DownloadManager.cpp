#include "DownloadManager.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace QMRequest {

DownloadManager::DownloadManager(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
    connect(m_manager, SIGNAL(finished(QNetworkReply*)), this, SLOT(slotFinished(QNetworkReply*)));
}

void DownloadManager::get(const QUrl& url)
{
    m_reply = m_manager->get(QNetworkRequest(url));
    connect(m_reply, SIGNAL(downloadProgress(qint64,qint64)), this, SLOT(slotDownloadProgress(qint64,qint64)));
}

void DownloadManager::slotFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    // A reply given up by slotAbort() must not end the next request.
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    if (reply->error() != QNetworkReply::NoError)
        emit error();
    else
        emit done(reply->url(), reply->readAll());
}

void DownloadManager::slotDownloadProgress(qint64 received, qint64 total)
{
    emit downloadProgress(received, total);
}

void DownloadManager::slotAbort()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    reply->abort();
    // abort() normally finishes the reply at once, which already cleared it.
    if (reply == m_reply)
        reply->deleteLater();
    m_reply = nullptr;
}

} // namespace QMRequest
