// The metronome's beat as a user hears and sees it, at the test sound
// server's null sink: the metronome runs at 40, 120 and 208 beats per minute
// in 4/4 (the bell heard on each first beat) for 24 s each (or the seconds
// given as the first argument), once calm and once with its GUI thread held
// for 50 to 200 ms every second, while the sink's monitor is recorded. Every
// beat's onset is found in the recording; printed per run are the intervals'
// standard deviation, the largest distance from the ideal grid, the drift,
// the gaps of silence inside a sound and how far the face's repaint stands
// from the sound. The same runs measure gtick (Debian's GTK metronome), when
// it and xvfb-run and xdotool are installed, as the baseline.
//
// Run through ./scripts/bench.sh bench_metronome (starts the server).

#include "MonitorRecorder.h"
#include "SoundFiles.h"
#include "SoundServer.h"
#include "ToneAnalysis.h"

#include "QMWidgets/App.h"
#include "REDerur/Metronome/Metronome.h"
#include "REDerur/Metronome/MetronomeControls.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

using namespace ArpelioSound;

namespace {

const int kTempos[] = {40, 120, 208};
const int kHoldsMs[] = {50, 120, 200, 80, 170};
constexpr int kSettleBeats = 2;   // left out at the start
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr int kSilent = 2;        // of 32767: digital silence after resampling
constexpr int kGapSamples = kRate / 1000;

struct Figures
{
    int beats = 0;
    double mean = kNone;     // ms between onsets
    double sd = kNone;       // ms
    double maxOff = kNone;   // largest distance from the grid, ms
    double drift = kNone;    // ms over the run: fitted interval minus ideal, times beats
    int gaps = 0;            // runs of silence inside a sound
    double longestGap = 0;   // ms
    double faceMedian = kNone; // ms from the sound to the face's repaint
    double face90 = kNone;     // 90th percentile of the distance, beats shown during a hold left out
    double faceWorst = kNone;  // largest distance, the same beats
    int faceHeld = 0;          // beats whose repaint a hold delayed
};

// Onset samples: where the level rises well above that of the 10 ms before,
// so that a tick on a ringing bell counts; at most one per 0.6 beat.
std::vector<qint64> onsetSamples(const std::vector<qint16>& samples, double intervalMs)
{
    constexpr int block = kRate / 1000;
    std::vector<int> peaks(samples.size() / block);
    for (size_t b = 0; b < peaks.size(); ++b) {
        int peak = 0;
        for (int i = 0; i < block; ++i)
            peak = std::max(peak, std::abs(int(samples[b * block + i])));
        peaks[b] = peak;
    }
    std::vector<qint64> found;
    const qint64 holdoff = qint64(intervalMs * 0.6 * kRate / 1000);
    qint64 allowed = 0;
    for (size_t b = 11; b < peaks.size(); ++b) {
        if (qint64(b * block) < allowed)
            continue;
        int before = 0;
        for (size_t p = b - 11; p < b - 1; ++p)
            before = std::max(before, peaks[p]);
        const int threshold = before * 3 / 2 + 800;
        if (peaks[b] < threshold)
            continue;
        qint64 at = qint64(b * block);
        while (std::abs(int(samples[size_t(at)])) < threshold)
            ++at;
        found.push_back(at);
        allowed = at + holdoff;
    }
    return found;
}

// Runs of at least 1 ms of silence after an onset that the sound comes back
// from before the next sound's rise (5 ms before its onset).
void findGaps(const std::vector<qint16>& samples, const std::vector<qint64>& onsets, Figures* f)
{
    for (size_t k = 0; k < onsets.size(); ++k) {
        const qint64 end = k + 1 < onsets.size() ? onsets[k + 1] - kRate / 200 : qint64(samples.size());
        qint64 run = 0;
        for (qint64 i = onsets[k]; i < end; ++i) {
            const int level = std::abs(int(samples[size_t(i)]));
            if (level <= kSilent) {
                ++run;
                continue;
            }
            if (run >= kGapSamples && level > 300) {
                ++f->gaps;
                f->longestGap = std::max(f->longestGap, run * 1000.0 / kRate);
            }
            if (level > 300 || run < kGapSamples)
                run = 0;
        }
    }
}

// The grid has the ideal interval and the phase that fits the times best.
void fitGrid(std::vector<double> times, double interval, Figures* out)
{
    Figures& f = *out;
    if (int(times.size()) <= kSettleBeats + 2)
        return;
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
        phase += times[k] - k * interval;
    phase /= n;
    f.maxOff = 0;
    for (int k = 0; k < n; ++k)
        f.maxOff = std::max(f.maxOff, std::fabs(times[k] - k * interval - phase));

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
    f.drift = (num / den - interval) * (n - 1);
}

double percentile(std::vector<double> values, int percent)
{
    if (values.empty())
        return kNone;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * size_t(percent) / 100)];
}

QString ms(double value, int decimals = 2)
{
    return std::isnan(value) ? QStringLiteral("-") : QString::number(value, 'f', decimals);
}

void printRow(int tempo, const char* what, const Figures& f)
{
    printf("| %5d | %-22s | %5d | %6s | %7s | %7s | %4d | %7s | %8s | %8s | %8s | %4d |\n", tempo, what, f.beats,
           qPrintable(ms(f.sd, 3)), qPrintable(ms(f.maxOff)), qPrintable(ms(f.drift)), f.gaps,
           qPrintable(ms(f.longestGap, 1)), qPrintable(ms(f.faceMedian, 1)), qPrintable(ms(f.face90, 1)),
           qPrintable(ms(f.faceWorst, 1)), f.faceHeld);
}

void runEventsFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Heard figures of a recording.
Figures heardFigures(const std::vector<qint16>& samples, double interval, std::vector<qint64>* onsets)
{
    Figures f;
    *onsets = onsetSamples(samples, interval);
    std::vector<double> times;
    for (qint64 onset : *onsets)
        times.push_back(double(onset) * 1000.0 / kRate);
    fitGrid(times, interval, &f);
    findGaps(samples, *onsets, &f);
    return f;
}

// Notes the moments the widget is painted.
class PaintClock : public QObject
{
public:
    std::vector<qint64> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            paints.push_back(MonitorRecorder::now());
        return QObject::eventFilter(watched, event);
    }
};

Figures runMetronome(int tempo, int seconds, bool hold)
{
    Figures f;
    const double interval = 60000.0 / tempo;
    MonitorRecorder recorder;
    QString error;
    if (!recorder.start(&error)) {
        fprintf(stderr, "%s\n", qPrintable(error));
        return f;
    }
    PaintClock paintClock;
    std::vector<std::pair<qint64, qint64>> holds;
    {
        REDerur::Metronome metronome;
        metronome.resize(736, 600);
        metronome.show();
        metronome.installEventFilter(&paintClock);
        metronome.controls()->setTempo(tempo);
        // Holds the GUI thread as a long repaint or a slow slot would.
        QTimer holder;
        int next = 0;
        QObject::connect(&holder, &QTimer::timeout, [&] {
            const qint64 from = MonitorRecorder::now();
            QThread::msleep(kHoldsMs[next++ % (sizeof(kHoldsMs) / sizeof(kHoldsMs[0]))]);
            holds.push_back({from, MonitorRecorder::now()});
        });
        if (hold)
            holder.start(1000);
        // The event loop sleeps between events, as the program's does.
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    runEventsFor(300);
    recorder.stop();

    const std::vector<qint16> samples = recorder.samples();
    std::vector<qint64> onsets;
    f = heardFigures(samples, interval, &onsets);

    // Each heard beat against the nearest repaint of the face; a beat due
    // while the GUI thread was held is shown once the hold ends.
    std::vector<double> offsets;
    std::vector<double> distances;
    for (size_t k = kSettleBeats; k < onsets.size(); ++k) {
        const qint64 heard = recorder.sampleTime(onsets[k]);
        qint64 nearest = -1;
        for (qint64 paint : paintClock.paints) {
            if (std::llabs(paint - heard) < interval * 1e6 / 2 && (nearest < 0 || std::llabs(paint - heard) < std::llabs(nearest - heard)))
                nearest = paint;
        }
        if (nearest < 0)
            continue;
        const double offset = double(nearest - heard) / 1e6;
        offsets.push_back(offset);
        // Held: a hold began before the face could be painted and had not
        // ended 20 ms before the sound.
        const bool held = std::any_of(holds.begin(), holds.end(), [&](const std::pair<qint64, qint64>& h) {
            return h.first <= heard + 30000000 && h.second >= heard - 20000000;
        });
        if (held)
            ++f.faceHeld;
        else
            distances.push_back(std::fabs(offset));
    }
    f.faceMedian = percentile(offsets, 50);
    f.face90 = percentile(distances, 90);
    f.faceWorst = percentile(distances, 100);
    return f;
}

// gtick in a virtual display, started with its space key; false when it or
// its helpers are missing.
bool runGtick(int tempo, int seconds, Figures* heard, QString* why)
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
    rc.write(QStringLiteral("Speed = %1\nVolume = 100\nMeter = 4\nAccents = 1000\nVisualTick = 0\n").arg(tempo).toLatin1());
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
    std::vector<qint64> onsets;
    *heard = heardFigures(recorder.samples(), 60000.0 / tempo, &onsets);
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
    const int seconds = argc > 1 ? qBound(5, atoi(argv[1]), 600) : 24;

    const QString problem = soundServerProblem();
    if (!problem.isEmpty()) {
        fprintf(stderr, "%s\n", qPrintable(problem));
        return 2;
    }
    if (!QFile::exists(app.resourcesDir() + QStringLiteral("tick.wav"))) {
        fprintf(stderr, "no %stick.wav in %s\n", qPrintable(app.resourcesDir()), qPrintable(QDir::currentPath()));
        return 2;
    }

    printf("\nMetronome in 4/4 for %d s per run, beats heard at the test sound server's null sink, in ms\n\n", seconds);
    printf("| %5s | %-22s | %5s | %6s | %7s | %7s | %4s | %7s | %8s | %8s | %8s | %4s |\n", "bpm", "what", "beats", "sd",
           "max off", "drift", "gaps", "longest", "face med", "face p90", "face max", "held");
    printf("|-------|------------------------|-------|--------|---------|---------|------|---------|----------|----------|----------|------|\n");
    fflush(stdout);
    for (int tempo : kTempos) {
        printRow(tempo, "Metronome, calm", runMetronome(tempo, seconds, false));
        fflush(stdout);
        printRow(tempo, "Metronome, GUI held", runMetronome(tempo, seconds, true));
        fflush(stdout);
        Figures gtick;
        QString why;
        if (runGtick(tempo, seconds, &gtick, &why))
            printRow(tempo, "baseline: gtick, calm", gtick);
        else
            printf("| %5d | %-22s | %s\n", tempo, "baseline: gtick", qPrintable(why));
        fflush(stdout);
    }
    printf("\nsd: of the intervals between onsets; max off: largest distance of an onset from the\n"
           "ideal grid of 60000 / bpm ms (its phase fitted); drift: fitted interval minus the ideal\n"
           "one, over the run; gaps: runs of 1 ms or more of digital silence inside a sound, and the\n"
           "longest; face med: from the sound's onset to the nearest repaint of the face, median;\n"
           "face p90 / max: the 90th percentile and the largest distance between the two, of the\n"
           "beats not due during a hold; held: beats due while the GUI thread was held or from\n"
           "30 ms before a hold (50 to 200 ms every second in the held runs). The first %d\n"
           "beats are left out. Goal: sd under 1 ms, max off under 2 ms, no drift, no gap, face\n"
           "within 20 ms of the sound.\n", kSettleBeats);
    return 0;
}
