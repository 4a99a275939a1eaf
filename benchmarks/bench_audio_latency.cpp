// Latency of the sample-player pool, measured at the test sound server's null
// sink: from AudioPoolPlayer::play to the first non-silent sample, and for six
// plays in one call the spread of their onsets. Baselines in the same run:
// paplay of the same file (a new process and stream per play) and an open
// pacat stream that is handed the samples.
//
// Run through ./scripts/bench.sh bench_audio_latency (starts the server).

#include "QMMultiMedia/AudioPlayersPool.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "MonitorRecorder.h"
#include "SoundFiles.h"
#include "SoundServer.h"
#include "ToneAnalysis.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdio>
#include <functional>
#include <vector>

using namespace ArpelioSound;
using QMMultiMedia::AudioPoolPlayer;

namespace {

// Runs per in-process row; medians count only the runs that sounded.
constexpr int kRuns = 15;
// Length of every test tone; the waits below go 100 ms past it so that the whole tone is recorded.
constexpr int kToneMs = 150;
// The level firstLoudSample uses to tell sound from silence in the recording.
constexpr qint64 kLoud = 300;
constexpr int kWindow = 96; // 2 ms; the six tones are multiples of 500 Hz
// One frequency per string file, in play order; toneOnsets looks for these same frequencies to
// time each tone.
const std::vector<double> kStrings{500, 1000, 1500, 2000, 2500, 3000};

// Set in main before any measurement; every helper below reads the recording through it.
MonitorRecorder* s_recorder = nullptr;

// Busy-waits while processing events, so that timers and player signals keep running during the
// pause.
void runEventsFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Runs events until the recording holds `after` ms past the first loud sample
// from index `from` (or 3 s have gone by); returns that sample's index or -1.
qint64 waitForOnset(qint64 from, int after)
{
    QElapsedTimer timer;
    timer.start();
    qint64 onset = -1;
    // Capped at 3 s. It returns -1 if nothing loud came, or the onset if the tail past it was not
    // fully recorded in time.
    while (timer.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        const std::vector<qint16> samples = s_recorder->samples();
        // Once found, the onset is kept; later polls only wait for the recording to grow.
        if (onset < 0)
            onset = firstLoudSample(samples, from, kLoud);
        // `after` ms become samples: after = 250 gives 250 * kRate / 1000 samples needed past the
        // onset.
        if (onset >= 0 && qint64(samples.size()) > onset + qint64(after) * kRate / 1000)
            return onset;
    }
    return onset;
}

// NaN marks "not measured"; measured() drops it and ms() prints it as "-".
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct Measure
{
    double call = kNone;    // ms until the call returned
    double latency = kNone; // ms from the call to the first non-silent sample
    double spread = kNone;  // ms between the first and the last of six onsets
};

// One run: start() makes the sound(s) right after the clock is read.
Measure measureOnce(const std::function<void()>& start, bool six)
{
    // The 60 ms pause lets any earlier sound's tail pass, so that it cannot be taken for this
    // run's onset.
    runEventsFor(60); // the recording is past any earlier sound's tail
    // The clock is read before start(), so both call and latency include all of start()'s own
    // work.
    const qint64 t0 = MonitorRecorder::now();
    start();
    Measure m;
    // A difference of now() divided by 1e6 gives the call time in ms.
    m.call = double(MonitorRecorder::now() - t0) / 1e6;
    // The search starts at the recording position of t0, so that sound from before the call is not
    // counted.
    const qint64 from = s_recorder->indexAt(t0);
    const qint64 onset = waitForOnset(from, kToneMs + 100);
    // With no sound within 3 s, latency and spread stay NaN, while the call time is kept.
    if (onset < 0)
        return m;
    m.latency = double(s_recorder->sampleTime(onset) - t0) / 1e6;
    if (six) {
        const std::vector<qint16> samples = s_recorder->samples();
        // Searching from one window before the first loud sample keeps the earliest tone's onset
        // inside the span, which covers kToneMs + 100 ms worth of samples.
        const std::vector<qint64> onsets = toneOnsets(samples, onset - kWindow, (kToneMs + 100) * kRate / 1000, kStrings, kWindow);
        // If any of the six tones was not found (-1), spread stays NaN rather than a range over
        // fewer tones.
        if (std::find(onsets.begin(), onsets.end(), -1) == onsets.end()) {
            const auto range = std::minmax_element(onsets.begin(), onsets.end());
            // The onset difference in samples, times 1000 / kRate, gives ms.
            m.spread = double(*range.second - *range.first) * 1000.0 / kRate;
        }
    }
    return m;
}

std::vector<double> measured(std::vector<double> values)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }), values.end());
    return values;
}

double median(std::vector<double> values)
{
    values = measured(values);
    if (values.empty())
        return kNone;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // Four values {1, 2, 3, 9} give (2 + 3) / 2 = 2.5; with an odd count, the middle one is taken.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString ms(double value)
{
    return std::isnan(value) ? QStringLiteral("-") : QString::number(value, 'f', 1);
}

struct Row
{
    QString what;
    std::vector<double> calls;
    std::vector<double> latencies;
    std::vector<double> spreads;
};

// Runs of start(), each after prepare() and followed by finish(), untimed.
Row measureRow(const QString& what, int runs, const std::function<void()>& start, bool six,
               const std::function<void()>& finish, const std::function<void()>& prepare = {})
{
    // The vectors hold one entry per run, in run order; spreads is filled only when six is set.
    Row row{what, {}, {}, {}};
    for (int i = 0; i < runs; ++i) {
        // prepare() and finish() run outside the timed span, which starts inside measureOnce.
        if (prepare)
            prepare();
        const Measure m = measureOnce(start, six);
        row.calls.push_back(m.call);
        row.latencies.push_back(m.latency);
        if (six)
            row.spreads.push_back(m.spread);
        // main passes waitUntilReleased or reap here, so that no earlier player or process is
        // still running at the next run.
        finish();
    }
    return row;
}

void printRow(const Row& row)
{
    // min and max cover only the runs that sounded; the empty check is needed because
    // minmax_element on an empty range returns end iterators.
    const std::vector<double> heard = measured(row.latencies);
    const auto range = std::minmax_element(heard.begin(), heard.end());
    // "runs" counts every run and "hit" only those with a latency; all times are in ms with one
    // decimal.
    printf("| %-46s | %4d | %4zu | %7s | %7s | %7s | %7s | %7s |\n", qPrintable(row.what), int(row.latencies.size()),
           heard.size(), qPrintable(ms(median(row.calls))), qPrintable(ms(median(row.latencies))),
           qPrintable(ms(heard.empty() ? kNone : *range.first)), qPrintable(ms(heard.empty() ? kNone : *range.second)),
           qPrintable(ms(median(row.spreads))));
}

void waitUntilReleased()
{
    QElapsedTimer timer;
    timer.start();
    // Waits until the pool holds no players, giving up after 5 s.
    while (!AudioPoolPlayer::instance()->pool()->players().isEmpty() && timer.elapsed() < 5000)
        runEventsFor(5);
}

// First plays of fresh processes (this program run as a child), one per run.
Row firstPlays(const QString& what, const QString& mode)
{
    Row row{what, {}, {}, {}};
    // Five fresh child processes. A child that does not finish within 30 s adds nothing to the
    // row.
    for (int i = 0; i < 5; ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-play"), mode});
        if (!child.waitForFinished(30000))
            continue;
        // The child prints "<latency> <spread>"; a "-" fails to parse and is stored as NaN.
        const QStringList values = QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
        bool ok = false;
        const double latency = values.value(0).toDouble(&ok);
        row.latencies.push_back(ok ? latency : kNone);
        const double spread = values.value(1).toDouble(&ok);
        row.spreads.push_back(ok ? spread : kNone);
        // Children report no call time, so this column shows "-".
        row.calls.push_back(kNone);
    }
    return row;
}

} // namespace

int main(int argc, char** argv)
{
    // Sets the multimedia backend's audio sink through the environment before the application
    // object exists.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "pulsesink");
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int firstPlayAt = arguments.indexOf(QStringLiteral("--first-play"));
    // Index 0 is the program itself, so the flag counts only from index 1 on; the mode is the word
    // after it.
    const QString firstPlayMode = firstPlayAt > 0 ? arguments.value(firstPlayAt + 1) : QString();

    const QString problem = soundServerProblem();
    if (!problem.isEmpty()) {
        fprintf(stderr, "%s\n", qPrintable(problem));
        return 2;
    }
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("tone.wav"));
    const QString mp3 = dir.filePath(QStringLiteral("tone.mp3"));
    // The 1 kHz tone is used for the single plays, paplay and the pacat stream.
    const QVector<qint16> tone = sineTone(1000, kToneMs, 0.5);
    QString error;
    if (!writeWav(wav, tone) || !encodeMp3(wav, mp3, &error)) {
        fprintf(stderr, "cannot write the tones: %s\n", qPrintable(error));
        return 2;
    }
    QStringList stringsWav, stringsMp3;
    for (double frequency : kStrings) {
        const QString name = dir.filePath(QStringLiteral("string%1").arg(frequency));
        // Each string gets a WAV and an MP3, such as string1500.wav and string1500.mp3.
        if (!writeWav(name + QStringLiteral(".wav"), sineTone(frequency, kToneMs, 0.15))
            || !encodeMp3(name + QStringLiteral(".wav"), name + QStringLiteral(".mp3"), &error)) {
            fprintf(stderr, "cannot write the tones: %s\n", qPrintable(error));
            return 2;
        }
        stringsWav << name + QStringLiteral(".wav");
        stringsMp3 << name + QStringLiteral(".mp3");
    }

    MonitorRecorder recorder;
    // The pointer is set before start(), because every measurement reads the recording through it.
    s_recorder = &recorder;
    if (!recorder.start(&error)) {
        fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }

    AudioPoolPlayer* pool = AudioPoolPlayer::instance();
    pool->setVolume(100);
    std::vector<Row> rows;

    // Child mode: it times the process's single first play and exits without the table.
    if (firstPlayMode == QLatin1String("plain") || firstPlayMode == QLatin1String("warmed")) {
        // A child run: only the first play of this process, printed for the parent.
        if (firstPlayMode == QLatin1String("warmed")) {
            // As the chord page does once its window is shown.
            pool->warmUp(stringsMp3.first());
            // The warm-up's player must be gone, so that the timed play starts from an empty pool.
            waitUntilReleased();
        }
        // A single run of six MP3 plays; the line printed here is what firstPlays parses.
        const Row row = measureRow(QString(), 1, [&] { for (const QString& s : stringsMp3) pool->play(s); }, true, waitUntilReleased);
        printf("%s %s\n", qPrintable(ms(row.latencies.front())), qPrintable(ms(row.spreads.front())));
        recorder.stop();
        return 0;
    }
    // First plays are measured in child processes, because only a new process has a true first
    // play.
    rows.push_back(firstPlays(QStringLiteral("first play of the process, x6 MP3"), QStringLiteral("plain")));
    rows.push_back(firstPlays(QStringLiteral("first play of the process, warmed up, x6 MP3"), QStringLiteral("warmed")));
    rows.push_back(measureRow(QStringLiteral("AudioPoolPlayer::play, WAV"), kRuns, [&] { pool->play(wav); }, false, waitUntilReleased));
    rows.push_back(measureRow(QStringLiteral("AudioPoolPlayer::play, MP3"), kRuns, [&] { pool->play(mp3); }, false, waitUntilReleased));
    rows.push_back(measureRow(QStringLiteral("AudioPoolPlayer::play x6 in one call, WAV"), kRuns,
                              [&] { for (const QString& s : stringsWav) pool->play(s); }, true, waitUntilReleased));
    rows.push_back(measureRow(QStringLiteral("AudioPoolPlayer::play x6 in one call, MP3"), kRuns,
                              [&] { for (const QString& s : stringsMp3) pool->play(s); }, true, waitUntilReleased));

    // Both baselines play on the test sink named by testSink().
    const QString sink = QStringLiteral("--device=") + testSink();
    std::vector<QProcess*> players;
    // Each play starts a new paplay process, kept until reap.
    auto paplay = [&](const QString& file) {
        players.push_back(new QProcess);
        players.back()->start(QStringLiteral("paplay"), {sink, file});
    };
    // Used as the untimed finish step: each process gets up to 5 s to end, then is deleted.
    auto reap = [&] {
        for (QProcess* process : players) {
            process->waitForFinished(5000);
            delete process;
        }
        players.clear();
    };
    rows.push_back(measureRow(QStringLiteral("baseline: paplay, WAV"), kRuns, [&] { paplay(wav); }, false, reap));
    rows.push_back(measureRow(QStringLiteral("baseline: paplay x6, WAV"), kRuns,
                              [&] { for (const QString& s : stringsWav) paplay(s); }, true, reap));

    QProcess pacat;
    // Raw mono 16-bit little-endian at kRate with a 10 ms latency request, the same format as the
    // tone's samples.
    pacat.start(QStringLiteral("pacat"), {QStringLiteral("--playback"), QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                          QStringLiteral("--channels=1"), QStringLiteral("--rate=%1").arg(kRate),
                                          QStringLiteral("--latency-msec=10"), sink});
    pacat.waitForStarted(5000);
    // Lets pacat open its stream before the first timed write.
    runEventsFor(300);
    // Two bytes per qint16 sample.
    const QByteArray pcm(reinterpret_cast<const char*>(tone.constData()), tone.size() * 2);
    rows.push_back(measureRow(QStringLiteral("baseline: open pacat stream handed the samples"), kRuns, [&] {
        pacat.write(pcm);
        pacat.waitForBytesWritten(1000);
    }, false, [] { runEventsFor(kToneMs + 100); }));
    // Closing the write channel ends pacat's input, so it can finish.
    pacat.closeWriteChannel();
    pacat.waitForFinished(5000);
    recorder.stop();

    printf("\nSample-player latency at the test sound server's null sink, in ms (medians)\n\n");
    printf("| %-46s | %4s | %4s | %7s | %7s | %7s | %7s | %7s |\n", "what", "runs", "hit", "call", "sound", "min", "max", "spread");
    // 48 dashes span the first column's width of 46 plus its two padding spaces.
    printf("|%s|------|------|---------|---------|---------|---------|---------|\n", QByteArray(48, '-').constData());
    for (const Row& row : rows)
        printRow(row);
    printf("\ncall: until the call returned; sound: from the call to the first non-silent sample\n"
           "(median, min, max over the runs that sounded: hit); spread: first to last onset of six\n"
           "tones started in one call. The null sink renders in blocks of a few ms, so single\n"
           "times are good to a few ms. Goal: sound under 30 ms, spread under 5 ms.\n");
    return 0;
}
