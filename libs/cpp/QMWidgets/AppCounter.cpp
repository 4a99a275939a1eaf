#include "App.h"

#include "MakerSite.h"
#include "MTools/TextCodecs.h"
#include "QMRequest/Downloader.h"

#include <QTimer>

namespace QMWidgets {

namespace {
// "/apps/appscontrol/appcounter.php?appname=" as Base64 of UTF-16 big-endian text.
const char kCounterPath[] = "AC8AYQBwAHAAcwAvAGEAcABwAHMAYwBvAG4AdAByAG8AbAAvAGEAcABwAGMAbwB1AG4AdABlAHIALgBwAGgAcAA/AGEAcABwAG4AYQBtAGUAPQ==";

// The reply is ignored but for being empty; a few bytes are expected.
constexpr qint64 kReplyLimit = 64 * 1024;

// The reply as text, read up to its first zero byte.
QString replyText(const QByteArray& body)
{
    return QString::fromUtf8(body.constData(), int(qstrnlen(body.constData(), uint(body.size()))));
}
}

void App::setCounterRequestTimeout(int ms)
{
    m_counterRequestTimeout = ms;
}

void App::scheduleFirstRunPing()
{
    if (isStoreEdition())
        return;
    if (value(QStringLiteral("Initialized"), false).toBool())
        return;
    // A named child timer rather than a bare single shot, so it can be found and driven.
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("FirstRunPingTimer"));
    timer->setSingleShot(true);
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, &App::slotStartCount);
    connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    timer->start();
    setValue(QStringLiteral("Initialized"), true);
}

void App::slotStartCount()
{
    const QString path = MTools::fromBase64Utf16(QString::fromLatin1(kCounterPath))
        + QCoreApplication::applicationName().toLower();

    QMRequest::Downloader downloader;
    downloader.setMaximumSize(kReplyLimit);
    QTimer::singleShot(m_counterRequestTimeout, &downloader, SLOT(slotAbort()));
    if (!replyText(downloader.download(MakerSite::counterServer() + path)).isEmpty())
        return;

    // The fallback is given up after the same time as the first server.
    QMRequest::Downloader fallback;
    fallback.setMaximumSize(kReplyLimit);
    QTimer::singleShot(m_counterRequestTimeout, &fallback, SLOT(slotAbort()));
    fallback.download(MakerSite::counterFallbackServer() + path);
}

} // namespace QMWidgets
