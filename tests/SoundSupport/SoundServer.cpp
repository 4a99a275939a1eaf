/*
 * Checks the PulseAudio test server named by environment variables: soundServerProblem() runs
 * pactl to see that the server answers and lists the sink named in ARPELIO_TEST_SINK.
 */
#include "SoundServer.h"

#include <QProcess>

namespace ArpelioSound {

bool soundServerRequired()
{
    // Only the exact value "required" counts; an unset variable or any other value means the tests
    // skip.
    return qEnvironmentVariable("ARPELIO_TEST_SOUND") == QLatin1String("required");
}

QString soundServerProblem()
{
    // An unset variable and an empty one count alike, and pactl is not started in either case.
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") || qEnvironmentVariableIsEmpty("ARPELIO_TEST_SINK"))
        return QStringLiteral("no test sound server: PULSE_SERVER and ARPELIO_TEST_SINK are not set "
                              "(./scripts/test.sh starts one)");
    QProcess pactl;
    pactl.setProcessChannelMode(QProcess::MergedChannels);
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")});
    if (!pactl.waitForFinished(10000) || pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0)
        return QStringLiteral("test sound server at %1 does not answer: %2 %3")
            .arg(qEnvironmentVariable("PULSE_SERVER"), pactl.errorString(), QString::fromLocal8Bit(pactl.readAll()));
    const QString sinks = QString::fromLocal8Bit(pactl.readAll());
    // This is a plain substring test on pactl's output, so a sink whose name contains the test
    // sink's name also passes.
    if (!sinks.contains(testSink()))
        return QStringLiteral("test sound server has no sink %1: %2").arg(testSink(), sinks);
    return QString();
}

QString testSink()
{
    return qEnvironmentVariable("ARPELIO_TEST_SINK");
}

QString testMonitor()
{
    return testSink() + QStringLiteral(".monitor");
}

} // namespace ArpelioSound
