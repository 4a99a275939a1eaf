#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QObject>
#include <QString>

class QIODevice;

namespace QMRequest {

// The file-transfer request set. This platform has no FTP back end: every
// request answers at once and does nothing, so code written against the
// interface builds and runs.
class FtpClient : public QObject
{
    Q_OBJECT

public:
    explicit FtpClient(QObject* parent = nullptr);

    virtual bool connectToHost(const QString& host, quint16 port);
    virtual bool rawCommand(const QString& command, const QString& arguments);

    bool cd(const QString& path);
    bool put(const QByteArray& data, const QString& fileName);
    bool get(const QString& fileName, QIODevice* device);
    bool login(const QString& user, const QString& password);
    bool rename(const QString& oldName, const QString& newName);
    bool list();
    void setPassive(bool on);
    void abort();

signals:
    void done(bool error);
    void progress(int done);
    void progressPercent(int percent);

public slots:
    void slotReadProgress(qint64 done, qint64 total);
    void slotDone(bool error);

private:
    QEventLoop m_loop;
};

} // namespace QMRequest
