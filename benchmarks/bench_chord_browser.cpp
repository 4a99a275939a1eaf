// The chord browser's main road, timed:
//   - process start to the main window's first complete paint, beside a minimal
//     widgets window of the same size started the same way;
//   - a chord change (setChord on the visible page) to the end of the repaint of
//     its diagram, tablature and photo, beside a plain repaint of the same views;
//   - slotPlay to all of the chord's players started, beside one play() call;
//   - peak memory (VmHWM) of both processes at their first paint.
// Medians over the runs. Run through ./scripts/bench.sh bench_chord_browser
// (from the build folder, which holds Resources/).

#include "MainPage.h"
#include "StartUp.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "QMWidgets/App.h"
#include "REDerur/ChordBaseView.h"
#include "REDerur/ChordPhotoView.h"
#include "REDerur/ChordStandardView.h"
#include "REDerur/ChordTabView.h"
#include "REDerur/ChordView.h"
#include "REDerur/ChordsMainPage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kStartRuns = 11;
constexpr int kChordRuns = 60;
constexpr int kPlayRuns = 30;
const char kPainted[] = "painted";

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Peak resident memory of this process in KiB.
long peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Reports the first complete paint of the window whose class is named: the
// first paint event reaching it or a child starts the frame; a zero timer fires
// once the frame has been painted and flushed.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const char* windowClass)
        : m_windowClass(windowClass)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(watched)->window();
            if (window->inherits(m_windowClass)) {
                m_seen = true;
                QTimer::singleShot(0, [] {
                    printf("%s %ld\n", kPainted, peakMemoryKiB());
                    fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
        }
        return false;
    }

private:
    const char* m_windowClass;
    bool m_seen = false;
};

int childProgram(int argc, char** argv)
{
    QMWidgets::App app(argc, argv, QStringLiteral("Tessaro"), QStringLiteral("ArpelioLite"));
    FirstPaint watcher("MainPage");
    app.installEventFilter(&watcher);
    return StartUp::run(app);
}

int childMinimal(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaint watcher("QWidget");
    app.installEventFilter(&watcher);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(620, 620);
    window.show();
    return app.exec();
}

struct StartMeasure
{
    std::vector<double> ms;
    std::vector<double> peakMiB;
};

// Starts this program in a child mode and times it to the reported first paint.
bool measureStart(const QString& mode, const QString& home, StartMeasure& into)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({mode});
    QElapsedTimer clock;
    clock.start();
    child.start();
    if (!child.waitForStarted(10000))
        return false;
    QByteArray line;
    while (!line.contains('\n')) {
        if (!child.waitForReadyRead(20000))
            break;
        line += child.readAllStandardOutput();
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    child.waitForFinished(10000);
    const QList<QByteArray> words = line.trimmed().split(' ');
    if (words.value(0) != kPainted)
        return false;
    into.ms.push_back(ms);
    into.peakMiB.push_back(words.value(1).toLong() / 1024.0);
    return true;
}

// Runs events until every view has been painted once.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(const QList<QWidget*>& views)
        : m_views(views)
    {
        for (QWidget* view : m_views)
            view->installEventFilter(this);
    }

    void waitForAll()
    {
        m_painted.clear();
        while (m_painted.size() < m_views.size())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted.contains(watched))
            m_painted.append(watched);
        return false;
    }

private:
    QList<QWidget*> m_views;
    QList<QObject*> m_painted;
};

void row(const char* what, double value, double baseline, const char* goal)
{
    printf("| %-36s | %9.2f | %9.2f | %5.2f | %-16s |\n", what, value, baseline, baseline > 0 ? value / baseline : 0.0,
           goal);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child-program") == 0)
        return childProgram(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--child-minimal") == 0)
        return childMinimal(argc, argv);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    QMWidgets::App app(argc, argv, QStringLiteral("Tessaro"), QStringLiteral("ArpelioLite"));
    app.setResourcePrefix(QStringLiteral("libs/cpp/REDerur/"));
    app.language();
    if (!QFile::exists(app.resourcesDir()))
        fprintf(stderr, "warning: no %s in %s; run from the build folder\n", qPrintable(app.resourcesDir()),
                qPrintable(QDir::currentPath()));

    // Start to first paint, the two programs alternating; every run a first start.
    StartMeasure program, minimal;
    for (int run = 0; run < kStartRuns; ++run) {
        QTemporaryDir childHome;
        if (!measureStart(QStringLiteral("--child-program"), childHome.path(), program)
            || !measureStart(QStringLiteral("--child-minimal"), childHome.path(), minimal)) {
            fprintf(stderr, "a child did not report its first paint\n");
            return 1;
        }
    }

    // Chord changes on the visible page, each to the end of its views' repaint;
    // the introduction is declined so that no slide show opens over it.
    app.setValue(QStringLiteral("NeverShowItAgain"), true);
    MainPage window(nullptr);
    window.show();
    auto* page = qobject_cast<REDerur::ChordsMainPage*>(window.pageStack()->currentWidget());
    auto* chordView = page->findChild<REDerur::ChordView*>();
    const QList<QWidget*> views{chordView->diagramView(), chordView->tabView(), chordView->photoView()};
    PaintCounter counter(views);
    counter.waitForAll();
    const QStringList chords{QStringLiteral("C"), QStringLiteral("G7"), QStringLiteral("D bmaj7"), QStringLiteral("E m"),
                             QStringLiteral("F #m7"), QStringLiteral("B b9")};
    std::vector<double> change, repaint;
    for (int run = 0; run < kChordRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        page->setChord(chords[run % chords.size()]);
        counter.waitForAll();
        change.push_back(clock.nsecsElapsed() / 1e6);

        clock.restart();
        for (QWidget* view : views)
            view->update();
        counter.waitForAll();
        repaint.push_back(clock.nsecsElapsed() / 1e6);
    }

    // Playing: the page's play against one play() of the pool.
    QMMultiMedia::AudioPoolPlayer* pool = QMMultiMedia::AudioPoolPlayer::instance();
    page->setChord(QStringLiteral("G"));
    std::vector<double> play, single;
    const QString oneSample = app.resourcesDir() + QStringLiteral("banjo_440_G3.mp3");
    for (int run = 0; run < kPlayRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        page->slotPlay();
        play.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        pool->play(oneSample);
        single.push_back(clock.nsecsElapsed() / 1e6);
        // Let the players finish and go before the next run.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 150)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    printf("\nChord browser, medians (start: %d runs each; chord change: %d; play: %d)\n\n", kStartRuns, kChordRuns,
           kPlayRuns);
    printf("| %-36s | %9s | %9s | %5s | %-16s |\n", "measure", "value", "baseline", "ratio", "goal");
    printf("|%s|-----------|-----------|-------|------------------|\n", QByteArray(38, '-').constData());
    row("start to first paint, ms", median(program.ms), median(minimal.ms), "ratio within 3");
    row("chord change to end of repaint, ms", median(change), median(repaint), "value within 16");
    row("slotPlay, five strings started, ms", median(play), median(single), "");
    row("peak memory at first paint, MiB", median(program.peakMiB), median(minimal.peakMiB), "");
    printf("\nbaselines: a minimal widgets window of 620 x 620 started the same way; a repaint of the\n"
           "same three views without a chord change; one play() call of the pool (one string).\n");
    return 0;
}
