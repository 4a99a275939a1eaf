// The chord browser under bursts of clicks queued as input, as the window
// system queues them when they come faster than the window takes them: first
// 200 clicks on the play button, then 1000 clicks on the chord buttons with
// one on the play button after every fifth; each burst ends with the press of
// a chord of its own. Printed per burst, beside one press of that chord in
// the calm program (the baseline, same run): the longest stall of the event
// loop from the first click queued until the last press is heard, and the
// time from the last press to its sound at the test sound server's null sink;
// also the players each burst started, and threads, descriptors and resident
// memory before the bursts, right after the first, once it has rung out and
// after the second.
// The last press's chord sounds a probe tone of its own pitch in place of
// its first string, so that it can be told apart from the chords ringing.
//
// Run through ./scripts/bench.sh bench_play_burst (from the build folder,
// which holds Resources/; the script starts the sound server).

#include "MainPage.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "QMWidgets/App.h"
#include "REDerur/BanjoChordsMainPage.h"
#include "REDerur/ChordView.h"
#include "REDerur/ChordsButtonsPanel.h"
#include "MonitorRecorder.h"
#include "SoundFiles.h"
#include "SoundServer.h"
#include "ToneAnalysis.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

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
const char kProbeChord[] = "E bsus4"; // a root the burst never clicks

// The banjo page with the probe tone on the probe chord's first string.
class ProbePage : public REDerur::BanjoChordsMainPage
{
public:
    explicit ProbePage(const QString& probe)
    {
        QStringList& files = samples[REDerur::ChordsButtonsPanel::chordIndex(QLatin1String(kProbeChord))];
        for (QString& file : files) {
            if (!file.isEmpty()) {
                file = probe;
                break;
            }
        }
    }
};

// The program's window showing the probe page.
class ProbeWindow : public MainPage
{
public:
    explicit ProbeWindow(const QString& probe)
    {
        page = new ProbePage(probe);
        addPage(QStringLiteral("ProbeItem"), page);
        slotItemChanged(QStringLiteral("ProbeItem"));
    }

    ProbePage* page;
};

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

// A 1 ms timer that notes the longest time between two of its turns: how
// long the event loop was kept from handling anything else.
class StallMeter
{
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longestNs = std::max(m_longestNs, m_clock.nsecsElapsed());
            m_clock.restart();
        });
    }
    void start()
    {
        m_longestNs = 0;
        m_clock.start();
        m_timer.start();
    }
    // The longest stall so far, ms, counting the one still going on.
    double stop()
    {
        m_timer.stop();
        return std::max(m_longestNs, m_clock.nsecsElapsed()) / 1e6;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longestNs = 0;
};

void runEventsFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void postClick(QWidget* widget)
{
    const QPoint at = widget->rect().center();
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, at, widget->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// Runs events until the probe is heard after t0 (or 120 s have gone by); the
// milliseconds from t0 to the end of its first 10 ms at strength, or -1.
double soundAfter(MonitorRecorder& recorder, qint64 t0)
{
    QElapsedTimer timer;
    timer.start();
    qint64 checked = recorder.indexAt(t0);
    while (timer.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const std::vector<qint16> samples = recorder.samples();
        for (; checked + 10 * kMs <= qint64(samples.size()); checked += 2 * kMs) {
            if (toneLevel(samples, checked, 10 * kMs, kProbeHz) > 0.2)
                return double(recorder.sampleTime(checked + 10 * kMs) - t0) / 1e6;
        }
    }
    return -1;
}

struct Press
{
    double stallMs = 0;
    double soundMs = 0;
};

// Queues a burst's clicks without running the event loop, the last one the
// press of the probe chord, and runs events until that is heard. With
// chordClicks, a click on a chord button comes before every play click and
// four more between two of them; without, the plays are of one chord.
Press burst(MonitorRecorder& recorder, const QHash<QString, QPushButton*>& buttons, QPushButton* play, bool chordClicks)
{
    const QStringList roots{QStringLiteral("C"), QStringLiteral("G"), QStringLiteral("D"),
                            QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("A")};
    const QStringList qualities{QStringLiteral("m"), QStringLiteral("7"), QStringLiteral("maj7"), QStringLiteral("dim")};
    StallMeter stall;
    stall.start();
    for (int change = 0; change < kChanges; ++change) {
        // Mostly the root, every third click the quality.
        if (chordClicks) {
            postClick(change % 3 == 2 ? buttons.value(qualities[change / 3 % qualities.size()])
                                      : buttons.value(roots[change % roots.size()]));
        }
        if (change % (kChanges / kPlays) == 0)
            postClick(play);
    }
    postClick(buttons.value(QStringLiteral("E b")));
    postClick(buttons.value(QStringLiteral("sus4")));
    postClick(play);
    const qint64 t0 = MonitorRecorder::now();
    Press press;
    press.soundMs = soundAfter(recorder, t0);
    press.stallMs = stall.stop();
    return press;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void row(const char* format, int count, double value, double baseline)
{
    const QByteArray what = QString::asprintf(format, count).toUtf8();
    printf("| %-40s | %9.1f | %9.1f | %7.2f |\n", what.constData(), value, baseline,
           baseline > 0 ? value / baseline : 0.0);
}

void usageRow(const char* when, const Usage& u)
{
    printf("| %-40s | %7d | %11d | %12.1f |\n", when, u.threads, u.descriptors, u.residentKiB / 1024.0);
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
    ProbeWindow window(probe);
    window.show();
    ProbePage* page = window.page;
    QHash<QString, QPushButton*> buttons;
    for (QPushButton* button : page->findChild<REDerur::ChordsButtonsPanel*>()->findChildren<QPushButton*>())
        buttons.insert(button->text(), button);
    QPushButton* play = page->findChild<REDerur::ChordView*>()->playButton();
    int started = 0;
    QObject::connect(QMMultiMedia::AudioPoolPlayer::instance(), &QMMultiMedia::AudioPoolPlayer::started,
                     [&started] { ++started; });
    runEventsFor(500);

    // Calm: one chord sounded and rung out, then the probe chord pressed alone.
    page->setChord(QStringLiteral("G"));
    postClick(play);
    runEventsFor(3000);
    page->setChord(QLatin1String(kProbeChord));
    runEventsFor(500);
    std::vector<double> calmStall, calmSound;
    started = 0;
    for (int press = 0; press < kCalmPresses; ++press) {
        StallMeter stall;
        stall.start();
        postClick(play);
        calmSound.push_back(soundAfter(recorder, MonitorRecorder::now()));
        calmStall.push_back(stall.stop());
        runEventsFor(800);
    }
    const int calmStarted = started / kCalmPresses;
    page->setChord(QStringLiteral("G"));
    runEventsFor(3000);
    const Usage before = usage();

    started = 0;
    const Press plays = burst(recorder, buttons, play, false);
    const int playsStarted = started;
    const Usage after = usage();
    runEventsFor(10000);
    const Usage settled = usage();
    page->setChord(QStringLiteral("G"));
    started = 0;
    const Press mixed = burst(recorder, buttons, play, true);
    const int mixedStarted = started;
    runEventsFor(10000);
    const Usage second = usage();
    recorder.stop();

    printf("\nChord browser under bursts of queued clicks, each ending with a press of the probe chord\n\n");
    printf("| %-40s | %9s | %9s | %7s |\n", "ms", "value", "baseline", "ratio");
    printf("|------------------------------------------|-----------|-----------|---------|\n");
    row("%d plays: longest event-loop stall", kPlays, plays.stallMs, median(calmStall));
    row("%d plays: last press to its sound", kPlays, plays.soundMs, median(calmSound));
    row("+ %d chord clicks: longest stall", kChanges, mixed.stallMs, median(calmStall));
    row("+ %d chord clicks: last press to sound", kChanges, mixed.soundMs, median(calmSound));
    printf("\nplayers started: %d by the %d plays, %d by the plays among chord clicks (a chord: %d)\n",
           playsStarted, kPlays + 1, mixedStarted, calmStarted);
    printf("\n| %-40s | %7s | %11s | %12s |\n", "process", "threads", "descriptors", "resident MiB");
    printf("|------------------------------------------|---------|-------------|--------------|\n");
    usageRow("before the bursts", before);
    usageRow("right after the plays", after);
    usageRow("10 s later", settled);
    usageRow("10 s after the plays among chord clicks", second);
    printf("\nbaseline: the median of %d presses of the probe chord in the calm program, each a click\n"
           "queued alone (stall: the longest while it is handled and heard); -1 means the press was\n"
           "not heard within 120 s.\n",
           kCalmPresses);
    return plays.soundMs < 0 || mixed.soundMs < 0 ? 1 : 0;
}
