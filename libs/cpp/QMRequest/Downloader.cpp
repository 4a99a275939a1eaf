/*
 * Blocking front end to DownloadManager: fetch() starts a GET and runs a private event loop until
 * the manager's done or error signal reaches slotFinished or slotError. Those slots store the
 * outcome and leave the loop through leaveLoop(). download() and downloadToFile() then read the
 * body kept in m_result. The setters only forward bounds to the manager, so they apply to the next
 * request.
 */
#include "Downloader.h"

#include "DownloadManager.h"
#include "MTools/FileWriter.h"

#include <QMutexLocker>
#include <QRegularExpression>

namespace QMRequest {

Downloader::Downloader(QObject* parent)
    : QObject(parent)
    , m_manager(new DownloadManager(this))
{
    // These are string-based connections: a signature that does not match is reported only at run
    // time, as a warning, and that connection is then not made.
    connect(m_manager, SIGNAL(done(QUrl,QByteArray)), this, SLOT(slotFinished(QUrl,QByteArray)));
    connect(m_manager, SIGNAL(downloadProgress(qint64,qint64)), this, SLOT(slotProgress(qint64,qint64)));
    connect(m_manager, SIGNAL(error()), this, SLOT(slotError()));
}

QUrl Downloader::requestUrl(const QString& text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    if (scheme.match(text).hasMatch())
        return QUrl(text, QUrl::TolerantMode);
    return QUrl(QStringLiteral("http://") + text, QUrl::TolerantMode);
}

bool Downloader::fetch(const QString& url, QEventLoop::ProcessEventsFlags flags)
{
    // The local loop keeps processing events, so a second call made from inside it lands here and
    // fails at once instead of nesting.
    if (m_busy)
        return false;
    m_result.clear();
    m_busy = true;
    QMutexLocker locker(&m_mutex);
    // Set before the request goes out because leaveLoop() may clear it during get().
    // QEventLoop::exit() called before exec() does not stop a later exec(), so the check below
    // keeps the loop from waiting for a signal that was already sent.
    m_waiting = true;
    m_succeeded = false;
    m_manager->get(requestUrl(url));
    m_finished = false;
    // The reply may already have ended while the request was being issued.
    if (m_waiting)
        m_loop.exec(flags);
    m_finished = true;
    m_busy = false;
    return m_succeeded;
}

QByteArray Downloader::download(const QString& url, QEventLoop::ProcessEventsFlags flags)
{
    return fetch(url, flags) ? m_result : QByteArray();
}

bool Downloader::downloadToFile(const QString& url, const QString& fileName, QEventLoop::ProcessEventsFlags flags)
{
    if (!fetch(url, flags))
        return false;
    return MTools::FileWriter::write(fileName, m_result);
}

bool Downloader::isFinished() const
{
    return m_finished;
}

void Downloader::setMaximumSize(qint64 bytes)
{
    m_manager->setMaximumSize(bytes);
}

void Downloader::setHeaderTimeout(int ms)
{
    m_manager->setHeaderTimeout(ms);
}

void Downloader::setInactivityTimeout(int ms)
{
    m_manager->setInactivityTimeout(ms);
}

void Downloader::setTimeLimit(int ms)
{
    m_manager->setTimeLimit(ms);
}

void Downloader::slotAbort()
{
    m_manager->slotAbort();
}

void Downloader::leaveLoop()
{
    m_waiting = false;
    m_loop.exit(0);
}

void Downloader::slotFinished(const QUrl&, const QByteArray& data)
{
    m_result = data;
    m_succeeded = true;
    leaveLoop();
}

void Downloader::slotError()
{
    leaveLoop();
}

void Downloader::slotProgress(qint64 received, qint64 total)
{
    // The percentage is truncated: 512 of 2048 bytes gives 25, and 2047 of 2048 gives 99.
    emit progress(int(received));
    // The total is 0 or -1 while the server has not announced a size.
    emit progressPercent(total > 0 ? int(double(received) * 100.0 / double(total)) : 0);
}

} // namespace QMRequest
