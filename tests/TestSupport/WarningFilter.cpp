/*
 * Chains onto the message handler that was installed before it. It stores each warning and
 * critical message under a mutex for warnings(), passes every message on, and turns a
 * QObject::connect warning into a failure of the running test, or an abort outside one.
 */
#include "WarningFilter.h"

#include <QMutex>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

namespace ArpelioTest {

namespace {
QtMessageHandler s_previous = nullptr;
QStringList s_warnings;
QMutex s_mutex;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        QMutexLocker locker(&s_mutex);
        s_warnings << message;
    }
    // Passed on before failing, so the test log still shows the warning itself.
    if (s_previous)
        s_previous(type, context, message);
    if (type == QtWarningMsg && message.contains(QLatin1String("QObject::connect"))) {
        if (QTest::currentTestFunction()) {
            QTest::qFail(qPrintable(QStringLiteral("connect warning: ") + message), __FILE__, __LINE__);
        } else {
            fprintf(stderr, "FAIL: connect warning outside a test function: %s\n", qPrintable(message));
            // Outside a test function there is no test to fail, so the process stops rather than
            // let the warning pass.
            std::abort();
        }
    }
}
}

void WarningFilter::install()
{
    // Must run after QTest::qInit; the handler it replaces is the one that messages are forwarded
    // to.
    s_previous = qInstallMessageHandler(handler);
}

QStringList WarningFilter::warnings()
{
    QMutexLocker locker(&s_mutex);
    return s_warnings;
}

void WarningFilter::clear()
{
    QMutexLocker locker(&s_mutex);
    s_warnings.clear();
}

} // namespace ArpelioTest
