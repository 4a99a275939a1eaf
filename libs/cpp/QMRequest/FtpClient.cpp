/*
 * FTP client whose request methods act on nothing: connectToHost and rawCommand report success,
 * every other request reports failure, and setPassive and abort do nothing. Only the two slots
 * act, passing progress and completion on as signals.
 */
#include "FtpClient.h"

#include <QDebug>

#include <climits>

namespace QMRequest {

FtpClient::FtpClient(QObject* parent)
    : QObject(parent)
{
}

bool FtpClient::connectToHost(const QString& host, quint16 port)
{
    Q_UNUSED(host)
    Q_UNUSED(port)
    return true;
}

bool FtpClient::rawCommand(const QString& command, const QString& arguments)
{
    Q_UNUSED(command)
    Q_UNUSED(arguments)
    return true;
}

bool FtpClient::cd(const QString& path)
{
    Q_UNUSED(path)
    return false;
}

bool FtpClient::put(const QByteArray& data, const QString& fileName)
{
    Q_UNUSED(data)
    Q_UNUSED(fileName)
    return false;
}

bool FtpClient::get(const QString& fileName, QIODevice* device)
{
    Q_UNUSED(fileName)
    Q_UNUSED(device)
    return false;
}

bool FtpClient::login(const QString& user, const QString& password)
{
    Q_UNUSED(user)
    Q_UNUSED(password)
    return false;
}

bool FtpClient::rename(const QString& oldName, const QString& newName)
{
    Q_UNUSED(oldName)
    Q_UNUSED(newName)
    return false;
}

bool FtpClient::list()
{
    return false;
}

void FtpClient::setPassive(bool on)
{
    Q_UNUSED(on)
}

void FtpClient::abort()
{
}

void FtpClient::slotDone(bool error)
{
    m_loop.exit(0);
    emit done(error);
}

void FtpClient::slotReadProgress(qint64 done, qint64 total)
{
    // Nothing known of the total: nothing done of it either.
    const double share = total > 0 ? double(done) * 100 / double(total) : 0;
    // Clamped before the conversion, since turning a double outside the int range into int is
    // undefined. For example, 50 of 200 gives 25, and an unknown total of 0 or -1 gives 0.
    const int percent = int(qBound(double(INT_MIN), share, double(INT_MAX)));
    emit progress(int(done));
    emit progressPercent(percent);
    qDebug().noquote() << QStringLiteral("ProgressDone= %1 ; ProgressTotal= %2 ; %3%").arg(done).arg(total).arg(percent);
}

} // namespace QMRequest
