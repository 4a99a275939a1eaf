// The note finder's click, timed on the guitar and the piano board:
//   - a click to the end of the board's repaint with the new marker, beside a
//     repaint of a bare widget of the same size;
//   - a click to the note's player started, beside one play() call of the pool.
// Medians over the runs. Run through ./scripts/bench.sh bench_note_boards
// (from the build folder, which holds Resources/).

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "QMWidgets/App.h"
#include "REDerur/NoteFinder/GuitarBoard.h"
#include "REDerur/NoteFinder/PianoBoard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 60;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Runs events until the widget has been painted.
class PaintWaiter : public QObject
{
public:
    explicit PaintWaiter(QWidget* widget)
    {
        widget->installEventFilter(this);
    }

    void wait()
    {
        m_painted = false;
        while (!m_painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The event is seen before the paint; the paint is over at the next event.
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    bool m_painted = false;
};

void press(QWidget* board, const QPoint& at)
{
    QMouseEvent event(QEvent::MouseButtonPress, at, board->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(board, &event);
}

struct Measures
{
    std::vector<double> marker, bare, start, play;
};

// Clicks alternate between the points so that every click changes the marker.
Measures measure(QWidget* board, const QList<QPoint>& points, const QString& sample)
{
    Measures m;
    QWidget bare;
    bare.resize(board->size());
    bare.show();
    PaintWaiter boardPainted(board);
    PaintWaiter barePainted(&bare);
    QMMultiMedia::AudioPoolPlayer* pool = QMMultiMedia::AudioPoolPlayer::instance();
    QElapsedTimer clock;
    QObject::connect(pool, &QMMultiMedia::AudioPoolPlayer::started, [&] { m.start.push_back(clock.nsecsElapsed() / 1e6); });
    for (int run = 0; run < kRuns; ++run) {
        clock.start();
        press(board, points[run % points.size()]);
        boardPainted.wait();
        m.marker.push_back(clock.nsecsElapsed() / 1e6);

        clock.restart();
        bare.update();
        barePainted.wait();
        m.bare.push_back(clock.nsecsElapsed() / 1e6);

        QElapsedTimer single;
        single.start();
        pool->play(sample);
        m.play.push_back(single.nsecsElapsed() / 1e6);
        m.start.pop_back(); // the play() above is the baseline, not a click

        // Let the players finish and go before the next run.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QObject::disconnect(pool, &QMMultiMedia::AudioPoolPlayer::started, nullptr, nullptr);
    return m;
}

void row(const char* what, double value, double baseline)
{
    printf("| %-40s | %9.2f | %9.2f | %5.2f |\n", what, value, baseline, baseline > 0 ? value / baseline : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    QMWidgets::App app(argc, argv, QStringLiteral("Tessaro"), QStringLiteral("ArpelioLite"));
    if (!QFile::exists(app.resourcesDir()))
        fprintf(stderr, "warning: no %s in %s; run from the build folder\n", qPrintable(app.resourcesDir()),
                qPrintable(QDir::currentPath()));

    REDerur::GuitarBoard guitar;
    guitar.resize(800, 194);
    guitar.show();
    // E2, D4 sharp, F3 sharp and C6 sharp: four markers in turn.
    const Measures guitarMeasures = measure(&guitar, {QPoint(104, 132), QPoint(405, 103), QPoint(586, 143), QPoint(749, 74)},
        app.resourcesDir() + QStringLiteral("guitar_440_E2.mp3"));

    REDerur::PianoBoard piano;
    piano.resize(800, 194);
    piano.show();
    const Measures pianoMeasures = measure(&piano, {QPoint(30, 120), QPoint(365, 120), QPoint(418, 90), QPoint(785, 120)},
        app.resourcesDir() + QStringLiteral("piano_440_C4.mp3"));

    printf("\nNote finder boards, medians over %d clicks each\n\n", kRuns);
    printf("| %-40s | %9s | %9s | %5s |\n", "measure", "value", "baseline", "ratio");
    printf("|%s|-----------|-----------|-------|\n", QByteArray(42, '-').constData());
    row("guitar: click to marker repainted, ms", median(guitarMeasures.marker), median(guitarMeasures.bare));
    row("guitar: click to sample started, ms", median(guitarMeasures.start), median(guitarMeasures.play));
    row("piano: click to marker repainted, ms", median(pianoMeasures.marker), median(pianoMeasures.bare));
    row("piano: click to sample started, ms", median(pianoMeasures.start), median(pianoMeasures.play));
    printf("\nbaselines: the repaint of a bare widget of the same size (800 x 194); one play() call of\n"
           "the pool for the same kind of sample.\n");
    return 0;
}
