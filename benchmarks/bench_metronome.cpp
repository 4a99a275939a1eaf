// The metronome's beat, heard at the test sound server's null sink: the
// metronome runs at 120 beats per minute without accents for 30 s (or the
// seconds given as the first argument) while the sink's monitor is recorded;
// every tick's onset is found in the recording, and the intervals between
// onsets and their distance from the ideal grid are printed. The same run
// measures gtick (Debian's GTK metronome), when it and xvfb-run and xdotool
// are installed, as the baseline.
//
// Run through ./scripts/bench.sh bench_metronome (starts the server).

#include "MonitorRecorder.h"
#include "SoundFiles.h"
#include "SoundServer.h"
#include "ToneAnalysis.h"

#include "QMMultiMedia/NativeAudioPlayer.h"
#include "QMWidgets/App.h"
#include "REDerur/Metronome/Metronome.h"
#include "REDerur/Metronome/MetronomeControls.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

using namespace ArpelioSound;

namespace {

constexpr int kTempo = 120;
constexpr double kInterval = 60000.0 / kTempo;
constexpr qint64 kLoud = 1000;    // of 32767
constexpr int kQuietMs = 250;     // no onset within this after the one before
constexpr int kSettleBeats = 2;   // left out at the start
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct Figures
{
    int beats = 0;
    double mean = kNone;     // ms between onsets
    double sd = kNone;       // ms
    double maxOff = kNone;   // largest distance from the grid, ms
    double drift = kNone;    // ms over the run: fitted interval minus ideal, times beats
};

// Onset times in ms: the first loud sample after a quiet gap.
std::vector<double> onsets(const std::vector<qint16>& samples)
{
    std::vector<double> times;
    qint64 from = 0;
    for (;;) {
        const qint64 onset = firstLoudSample(samples, from, kLoud);
        if (onset < 0)
            break;
        times.push_back(double(onset) * 1000.0 / kRate);
        from = onset + qint64(kQuietMs) * kRate / 1000;
    }
    return times;
}

// The grid has the ideal interval and the phase that fits the times best.
Figures figures(std::vector<double> times)
{
    Figures f;
    if (int(times.size()) <= kSettleBeats + 2)
        return f;
    times.erase(times.begin(), times.begin() + kSettleBeats);
    const int n = int(times.size());
    f.beats = n;

    std::vector<double> intervals;
    for (int i = 1; i < n; ++i)
        intervals.push_back(times[i] - times[i - 1]);
    double sum = 0;
    for (double v : intervals)
        sum += v;
    f.mean = sum / intervals.size();
    double squares = 0;
    for (double v : intervals)
        squares += (v - f.mean) * (v - f.mean);
    f.sd = std::sqrt(squares / (intervals.size() - 1));

    double phase = 0;
    for (int k = 0; k < n; ++k)
        phase += times[k] - k * kInterval;
    phase /= n;
    f.maxOff = 0;
    for (int k = 0; k < n; ++k)
        f.maxOff = std::max(f.maxOff, std::fabs(times[k] - k * kInterval - phase));

    // Least-squares slope of time over beat number.
    const double meanK = (n - 1) / 2.0;
    double meanT = 0;
    for (double t : times)
        meanT += t;
    meanT /= n;
    double num = 0, den = 0;
    for (int k = 0; k < n; ++k) {
        num += (k - meanK) * (times[k] - meanT);
        den += (k - meanK) * (k - meanK);
    }
    f.drift = (num / den - kInterval) * (n - 1);
    return f;
}

// Mean and standard deviation.
std::pair<double, double> spread(const std::vector<double>& values)
{
    if (values.size() < 2)
        return {kNone, kNone};
    double sum = 0;
    for (double v : values)
        sum += v;
    const double mean = sum / values.size();
    double squares = 0;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    return {mean, std::sqrt(squares / (values.size() - 1))};
}

QString ms(double value, int decimals = 2)
{
    return std::isnan(value) ? QStringLiteral("-") : QString::number(value, 'f', decimals);
}

void printRow(const char* what, const Figures& f)
{
    printf("| %-34s | %5d | %8s | %6s | %8s | %7s |\n", what, f.beats, qPrintable(ms(f.mean, 3)), qPrintable(ms(f.sd, 3)),
           qPrintable(ms(f.maxOff)), qPrintable(ms(f.drift)));
}

void runEventsFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct MetronomeRun
{
    Figures heard;
    Figures timer;         // the moments the sounds were started
    double latency = kNone; // ms from start to onset, mean
    double latencySd = kNone;
};

MetronomeRun runMetronome(int seconds)
{
    MetronomeRun run;
    MonitorRecorder recorder;
    QString error;
    if (!recorder.start(&error)) {
        fprintf(stderr, "%s\n", qPrintable(error));
        return run;
    }
    std::vector<qint64> starts;
    {
        REDerur::Metronome metronome;
        metronome.resize(736, 600);
        metronome.show();
        for (QAction* action : metronome.controls()->findChild<QPushButton*>(QStringLiteral("BeatCombo"))->menu()->actions()) {
            if (action->text() == QLatin1String("0"))
                action->trigger();
        }
        QObject::connect(&metronome, &REDerur::Metronome::soundStarted,
                         [&](const QString&, QMMultiMedia::NativeAudioPlayer*) { starts.push_back(MonitorRecorder::now()); });
        metronome.controls()->setTempo(kTempo);
        // The event loop sleeps between events, as the program's does.
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    runEventsFor(300);
    recorder.stop();

    const std::vector<qint16> samples = recorder.samples();
    run.heard = figures(onsets(samples));

    // The recorder's clock runs a few ms early (the sink renders ahead), so a
    // sound's onset is looked for from 50 ms before its start on.
    std::vector<double> startTimes;
    std::vector<double> latencies;
    for (qint64 start : starts) {
        startTimes.push_back(double(start) / 1e6);
        const qint64 from = recorder.indexAt(start) - kRate / 20;
        const qint64 onset = firstLoudSample(samples, from, kLoud);
        if (onset >= 0 && onset < from + kRate / 4)
            latencies.push_back(double(recorder.sampleTime(onset) - start) / 1e6);
    }
    run.timer = figures(startTimes);
    if (latencies.size() > size_t(kSettleBeats))
        latencies.erase(latencies.begin(), latencies.begin() + kSettleBeats);
    std::tie(run.latency, run.latencySd) = spread(latencies);
    return run;
}

// gtick in a virtual display, started with its space key; null when it or
// its helpers are missing.
bool runGtick(int seconds, Figures* heard, QString* why)
{
    for (const char* program : {"gtick", "xvfb-run", "xdotool"}) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty()) {
            *why = QStringLiteral("%1 is not installed").arg(QLatin1String(program));
            return false;
        }
    }
    QTemporaryDir home;
    QFile rc(home.filePath(QStringLiteral(".gtickrc")));
    if (!rc.open(QIODevice::WriteOnly))
        return false;
    rc.write(QStringLiteral("Speed = %1\nVolume = 100\nMeter = 1\nAccents = 1\nVisualTick = 0\n").arg(kTempo).toLatin1());
    rc.close();

    MonitorRecorder recorder;
    if (!recorder.start(why))
        return false;
    const QString script = QStringLiteral(
        "gtick 2>/dev/null & pid=$!; sleep 2; w=$(xdotool search --name GTick | tail -1); "
        "xdotool windowfocus --sync $w; xdotool key space; sleep %1; kill $pid; wait $pid").arg(seconds);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 800x600x24"),
                                               QStringLiteral("sh"), QStringLiteral("-c"), script});
    if (!process.waitForStarted(5000)) {
        *why = QStringLiteral("cannot start xvfb-run");
        return false;
    }
    while (process.state() != QProcess::NotRunning)
        runEventsFor(100);
    recorder.stop();
    *heard = figures(onsets(recorder.samples()));
    if (heard->beats == 0) {
        *why = QStringLiteral("no ticks heard");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "pulsesink");
    QMWidgets::App app(argc, argv, QStringLiteral("Tessaro"), QStringLiteral("ArpelioLite"));
    const int seconds = argc > 1 ? qBound(5, atoi(argv[1]), 600) : 30;

    const QString problem = soundServerProblem();
    if (!problem.isEmpty()) {
        fprintf(stderr, "%s\n", qPrintable(problem));
        return 2;
    }
    if (!QFile::exists(app.resourcesDir() + QStringLiteral("tick.wav"))) {
        fprintf(stderr, "no %stick.wav in %s\n", qPrintable(app.resourcesDir()), qPrintable(QDir::currentPath()));
        return 2;
    }

    const MetronomeRun ours = runMetronome(seconds);
    Figures gtick;
    QString why;
    const bool haveGtick = runGtick(seconds, &gtick, &why);

    printf("\nMetronome at %d bpm for %d s, ticks heard at the test sound server's null sink, in ms\n\n", kTempo, seconds);
    printf("| %-34s | %5s | %8s | %6s | %8s | %7s |\n", "what", "beats", "mean", "sd", "max off", "drift");
    printf("|%s|-------|----------|--------|----------|---------|\n", QByteArray(36, '-').constData());
    printRow("Metronome, heard", ours.heard);
    printRow("Metronome, sounds started", ours.timer);
    if (haveGtick)
        printRow("baseline: gtick, heard", gtick);
    else
        printf("| %-34s | %s\n", "baseline: gtick", qPrintable(why));
    printf("\nFrom a sound's start to its onset at the sink: %s ms on average (the recorder's clock\n"
           "may run a few ms early), standard deviation %s ms.\n",
           qPrintable(ms(ours.latency)), qPrintable(ms(ours.latencySd)));
    printf("mean and sd: of the intervals between onsets; max off: largest distance of an onset\n"
           "from the ideal grid of %.0f ms (its phase fitted); drift: fitted interval minus the\n"
           "ideal one, over the run. The first %d beats are left out. Goal: sd under 1 ms, max off\n"
           "under 3 ms, no drift.\n", kInterval, kSettleBeats);
    return 0;
}
