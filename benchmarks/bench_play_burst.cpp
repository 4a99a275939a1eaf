// The chord browser under a burst: 1000 chord changes and 200 plays as fast as
// the window takes them. Printed: threads, descriptors and resident memory
// before the burst, right after it, once it has rung out and after a second
// burst, and the time from
// a press to its sound at the test sound server's null sink right after the
// burst, beside the same press in a calm program (the baseline, same run).
// The press is a probe tone of its own pitch played through the pool, so that
// it can be told apart from the chords still ringing.
//
// Run through ./scripts/bench.sh bench_play_burst (from the build folder,
// which holds Resources/; the script starts the sound server).

#include "MainPage.h"
#include "QMMultiMedia/AudioPlayersPool.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "QMWidgets/App.h"
#include "REDerur/ChordsMainPage.h"
#include "MonitorRecorder.h"
#include "SoundFiles.h"
#include "SoundServer.h"
#include "ToneAnalysis.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ArpelioSound;

namespace {

constexpr int kChanges = 1000;
constexpr int kPlays = 200;
constexpr int kCalmPresses = 7;
constexpr double kProbeHz = 2000; // a whole bin of the 10 ms window, above the chords' strongest
constexpr qint64 kMs = kRate / 1000;

struct Usage
{
    int threads = 0;
    int descriptors = 0;
    long residentKiB = 0;
};

int entries(const char* folder)
{
    return QDir(QString::fromLatin1(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size();
}

Usage usage()
{
    Usage now;
    now.threads = entries("/proc/self/task");
    now.descriptors = entries("/proc/self/fd");
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                now.residentKiB = line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return now;
}

void runEventsFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Plays the probe and runs events until it is heard (or 60 s have gone by);
// the milliseconds from the call to the end of its first 10 ms at strength,
// or -1.
double pressToSound(MonitorRecorder& recorder, const QString& probe)
{
    const qint64 t0 = MonitorRecorder::now();
    QMMultiMedia::AudioPoolPlayer::instance()->play(probe);
    QElapsedTimer timer;
    timer.start();
    qint64 checked = recorder.indexAt(t0);
    while (timer.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const std::vector<qint16> samples = recorder.samples();
        for (; checked + 10 * kMs <= qint64(samples.size()); checked += 2 * kMs) {
            if (toneLevel(samples, checked, 10 * kMs, kProbeHz) > 0.2)
                return double(recorder.sampleTime(checked + 10 * kMs) - t0) / 1e6;
        }
    }
    return -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void usageRow(const char* when, const Usage& u)
{
    printf("| %-30s | %7d | %11d | %12.1f |\n", when, u.threads, u.descriptors, u.residentKiB / 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The real sink: the burst must not exhaust the sound server's streams.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "pulsesink");
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    QMWidgets::App app(argc, argv, QStringLiteral("Tessaro"), QStringLiteral("ArpelioLite"));
    app.setResourcePrefix(QStringLiteral("libs/cpp/REDerur/"));
    const QString problem = soundServerProblem();
    if (!problem.isEmpty()) {
        fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    if (!QFile::exists(app.resourcesDir()))
        fprintf(stderr, "warning: no %s in %s; run from the build folder\n", qPrintable(app.resourcesDir()),
                qPrintable(QDir::currentPath()));

    const QString probe = home.path() + QStringLiteral("/probe.wav");
    MonitorRecorder recorder;
    QString error;
    if (!writeWav(probe, sineTone(kProbeHz, 400, 0.8)) || !recorder.start(&error)) {
        fprintf(stderr, "cannot record the sink: %s\n", qPrintable(error));
        return 1;
    }

    app.setValue(QStringLiteral("NeverShowItAgain"), true);
    MainPage window(nullptr);
    window.show();
    auto* page = qobject_cast<REDerur::ChordsMainPage*>(window.pageStack()->currentWidget());
    runEventsFor(500);

    // Calm: one chord sounded and rung out, then the probe pressed alone.
    page->setChord(QStringLiteral("G"));
    page->slotPlay();
    runEventsFor(3000);
    std::vector<double> calm;
    for (int press = 0; press < kCalmPresses; ++press) {
        calm.push_back(pressToSound(recorder, probe));
        runEventsFor(800);
    }
    runEventsFor(3000);
    const Usage before = usage();

    const QStringList chords{QStringLiteral("C"), QStringLiteral("G7"), QStringLiteral("D bmaj7"),
                             QStringLiteral("E m"), QStringLiteral("F #m7"), QStringLiteral("B b9"),
                             QStringLiteral("A sus4"), QStringLiteral("E b dim")};
    QElapsedTimer burstClock;
    burstClock.start();
    int peakVoices = 0;
    for (int change = 0; change < kChanges; ++change) {
        page->setChord(chords[change % chords.size()]);
        if (change % (kChanges / kPlays) == 0)
            page->slotPlay();
        peakVoices = std::max(peakVoices, int(QMMultiMedia::AudioPoolPlayer::instance()->pool()->players().size()));
        QCoreApplication::processEvents();
    }
    const double burstMs = burstClock.nsecsElapsed() / 1e6;
    const Usage after = usage();
    const double afterBurst = pressToSound(recorder, probe);
    runEventsFor(10000);
    const Usage settled = usage();
    // The same again: what a burst keeps must not add up.
    for (int change = 0; change < kChanges; ++change) {
        page->setChord(chords[change % chords.size()]);
        if (change % (kChanges / kPlays) == 0)
            page->slotPlay();
        QCoreApplication::processEvents();
    }
    runEventsFor(10000);
    const Usage second = usage();
    recorder.stop();

    printf("\nChord browser under a burst of %d chord changes and %d plays (%.0f ms; at most %d voices at once)\n\n",
           kChanges, kPlays, burstMs, peakVoices);
    printf("| %-30s | %9s | %9s | %5s |\n", "press to sound, ms", "value", "baseline", "ratio");
    printf("|--------------------------------|-----------|-----------|-------|\n");
    printf("| %-30s | %9.1f | %9.1f | %5.2f |\n", "right after the burst", afterBurst, median(calm),
           median(calm) > 0 ? afterBurst / median(calm) : 0.0);
    printf("\n| %-30s | %7s | %11s | %12s |\n", "process", "threads", "descriptors", "resident MiB");
    printf("|--------------------------------|---------|-------------|--------------|\n");
    usageRow("before the burst", before);
    usageRow("right after it", after);
    usageRow("10 s later", settled);
    usageRow("10 s after a second burst", second);
    printf("\nbaseline: the median of %d presses of the same probe in the calm program, after one chord;\n"
           "-1 means the press was not heard within 60 s.\n",
           kCalmPresses);
    return afterBurst < 0 ? 1 : 0;
}
