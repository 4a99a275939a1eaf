/*
 * Routes Qt's messages. One handler drops them all. The other appends each message as a stamped
 * line to protocol.log in the application's data directory, or writes it to stderr while no App
 * instance exists, and ends the process after writing a fatal message.
 */
#include "App.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace QMWidgets {

void App::quietMessageHandler(QtMsgType, const QMessageLogContext&, const QString&)
{
}

// A line reads time (dd.MM.yy-hh:mm), type label, message, a comma and the source file, which is
// empty when the context gives none. A type outside the five yields an empty string, and the
// handler then writes nothing.
QString App::formatLogLine(QtMsgType type, const QDateTime& when, const QString& message, const char* file)
{
    const char* label = nullptr;
    switch (type) {
    case QtDebugMsg: label = " Debug: "; break;
    case QtInfoMsg: label = " Info: "; break;
    case QtWarningMsg: label = " Warning: "; break;
    case QtCriticalMsg: label = " Critical: "; break;
    case QtFatalMsg: label = " Fatal: "; break;
    }
    if (!label)
        return QString();
    return when.toString(QStringLiteral("dd.MM.yy-hh:mm")) + QLatin1String(label) + message + QLatin1String(", ")
        + QString::fromUtf8(file ? file : "");
}

void App::logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Messages may come from any thread; one line is written at a time.
    static QMutex mutex;
    const QString line = formatLogLine(type, QDateTime::currentDateTime(), message, context.file);
    {
        QMutexLocker locker(&mutex);
        const App* app = instance();
        if (!app) {
            if (!line.isEmpty())
                fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        } else if (!line.isEmpty()) {
            // The file is reopened for each message, and a failed open drops the line without
            // notice.
            QFile file(app->dataDir(true) + QLatin1String("protocol.log"));
            if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
                QTextStream stream(&file);
                stream << line << Qt::endl;
            }
        }
    }
    if (type == QtFatalMsg)
        abort();
}

void App::installQuietMessageHandler()
{
    qInstallMessageHandler(quietMessageHandler);
}

void App::installLogMessageHandler()
{
    qInstallMessageHandler(logMessageHandler);
}

} // namespace QMWidgets
