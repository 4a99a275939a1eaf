#include "DownloadManager.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace QMRequest {

namespace {

// 2xx with the resource itself: not "no content", not "reset", not a part
// (no range is ever asked for).
bool carriesBody(int status)
{
    return status >= 200 && status < 300 && status != 204 && status != 205 && status != 206;
}

bool isRedirect(int status)
{
    return status >= 300 && status < 400;
}

bool isWeb(const QUrl& url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

} // namespace

DownloadManager::DownloadManager(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_headerTimer(new QTimer(this))
    , m_inactivityTimer(new QTimer(this))
    , m_timeLimitTimer(new QTimer(this))
{
    m_headerTimer->setObjectName(QStringLiteral("HeaderTimer"));
    m_headerTimer->setSingleShot(true);
    m_inactivityTimer->setObjectName(QStringLiteral("InactivityTimer"));
    m_inactivityTimer->setSingleShot(true);
    m_timeLimitTimer->setObjectName(QStringLiteral("TimeLimitTimer"));
    m_timeLimitTimer->setSingleShot(true);
    connect(m_manager, SIGNAL(finished(QNetworkReply*)), this, SLOT(slotFinished(QNetworkReply*)));
    connect(m_headerTimer, SIGNAL(timeout()), this, SLOT(slotTimedOut()));
    connect(m_inactivityTimer, SIGNAL(timeout()), this, SLOT(slotTimedOut()));
    connect(m_timeLimitTimer, SIGNAL(timeout()), this, SLOT(slotTimedOut()));
}

void DownloadManager::get(const QUrl& url)
{
    // Nothing but the web: no local files or other schemes through here.
    if (!isWeb(url)) {
        emit error();
        return;
    }
    QNetworkRequest request(url);
    // Asked for as it is: an inflated body grows in the network layer before
    // the size bound could see it.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaximumRedirects);
    m_cutter.mark();
    track(m_manager->get(request));
}

void DownloadManager::track(QNetworkReply* reply)
{
    m_reply = reply;
    m_body.clear();
    m_givenUp = false;
    // Without a bound the network layer reads on while its data waits in the
    // event queue, so nothing here could see it grow.
    reply->setReadBufferSize(ReadBufferSize);
    connect(reply, SIGNAL(downloadProgress(qint64,qint64)), this, SLOT(slotDownloadProgress(qint64,qint64)));
    connect(reply, SIGNAL(readyRead()), this, SLOT(slotReadyRead()));
    connect(reply, SIGNAL(metaDataChanged()), this, SLOT(slotMetaDataChanged()));
    // Only the body at the end of the redirects counts.
    connect(reply, &QNetworkReply::redirected, this, [this, reply]() {
        if (reply == m_reply)
            m_body.clear();
    });
    if (reply->manager() != m_manager)
        connect(reply, &QNetworkReply::finished, this, [this, reply]() { slotFinished(reply); });
    restartInactivityTimer();
    // The network layer reports nothing of headers that never end, however
    // much of them arrives: only a deadline sees them.
    if (m_headerTimeout > 0)
        m_headerTimer->start(m_headerTimeout);
    else
        m_headerTimer->stop();
    if (m_timeLimit > 0)
        m_timeLimitTimer->start(m_timeLimit);
}

void DownloadManager::setMaximumSize(qint64 bytes)
{
    m_maximumSize = bytes;
}

qint64 DownloadManager::maximumSize() const
{
    return m_maximumSize;
}

void DownloadManager::setInactivityTimeout(int ms)
{
    m_inactivityTimeout = ms;
}

void DownloadManager::setHeaderTimeout(int ms)
{
    m_headerTimeout = ms;
}

int DownloadManager::headerTimeout() const
{
    return m_headerTimeout;
}

int DownloadManager::inactivityTimeout() const
{
    return m_inactivityTimeout;
}

void DownloadManager::setTimeLimit(int ms)
{
    m_timeLimit = ms;
}

int DownloadManager::timeLimit() const
{
    return m_timeLimit;
}

void DownloadManager::restartInactivityTimer()
{
    if (m_inactivityTimeout > 0)
        m_inactivityTimer->start(m_inactivityTimeout);
}

void DownloadManager::slotReadyRead()
{
    QNetworkReply* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || reply != m_reply || m_givenUp)
        return;
    restartInactivityTimer();
    // Read as it comes, so that no more than the maximum (and one piece) is
    // ever held, however much a compressed body inflates to.
    m_body.append(reply->read(m_maximumSize - m_body.size() + 1));
    if (m_body.size() > m_maximumSize)
        giveUp();
}

void DownloadManager::slotMetaDataChanged()
{
    QNetworkReply* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || reply != m_reply || m_givenUp)
        return;
    restartInactivityTimer();
    // The deadline holds until the headers of the answer that is not sent on elsewhere.
    if (!isRedirect(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()))
        m_headerTimer->stop();
    // An announced length beyond the maximum ends the reply before its body.
    bool known = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > m_maximumSize)
        giveUp();
    // Only the identity was asked for; a coded body is not read.
    const QByteArray coding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (!coding.isEmpty() && coding != "identity")
        giveUp();
}

void DownloadManager::slotTimedOut()
{
    if (m_reply)
        giveUp();
}

void DownloadManager::giveUp()
{
    m_givenUp = true;
    if (m_reply && m_reply->isRunning())
        abortAndCut(m_reply);
}

void DownloadManager::stopTimers()
{
    m_headerTimer->stop();
    m_inactivityTimer->stop();
    m_timeLimitTimer->stop();
}

void DownloadManager::abortAndCut(QNetworkReply* reply)
{
    const bool own = reply->isRunning() && reply->manager() == m_manager;
    const QList<QUrl> urls { reply->url(), reply->request().url() };
    // Taken before the abort, whose report may already start the next request.
    const ConnectionCutter cutter = m_cutter;
    // Finishing the reply runs slotFinished, which reports the error. The
    // abort goes to the network thread first, so that it is there before the
    // end of the cut connection, which Qt would otherwise answer by sending
    // the request again.
    reply->abort();
    // That thread may be held reading a line that never ends, where the abort
    // does not reach it (see ConnectionCutter). Only plain HTTP is read so.
    if (!own)
        return;
    for (const QUrl& url : urls) {
        if (url.scheme() == QLatin1String("http"))
            cutter.cut(url);
    }
}

void DownloadManager::slotFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    // A reply given up by slotAbort() must not end the next request.
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    stopTimers();
    if (!m_givenUp && reply->error() == QNetworkReply::NoError)
        m_body.append(reply->read(m_maximumSize - m_body.size() + 1));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = !m_givenUp && reply->error() == QNetworkReply::NoError && carriesBody(status)
        && isWeb(reply->url()) && m_body.size() <= m_maximumSize;
    const QByteArray body = ok ? m_body : QByteArray();
    m_body.clear();
    if (ok)
        emit done(reply->url(), body);
    else
        emit error();
}

void DownloadManager::slotDownloadProgress(qint64 received, qint64 total)
{
    // Every arrival counts against the bound, read or not.
    if (sender() == m_reply && !m_givenUp && received > m_maximumSize) {
        giveUp();
        return;
    }
    restartInactivityTimer();
    emit downloadProgress(received, total);
}

void DownloadManager::slotAbort()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_givenUp = true;
    abortAndCut(reply);
    // abort() normally finishes the reply at once, which already cleared it.
    if (reply == m_reply)
        reply->deleteLater();
    m_reply = nullptr;
    stopTimers();
}

} // namespace QMRequest
