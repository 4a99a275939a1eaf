// The note editor's work area under the pointer, timed:
//   - a freehand stroke of 1000 pointer moves over a 1920 x 1080 picture, each
//     move handled and the repaint it asks for painted and flushed, beside a bare QPainter
//     line of the same segment drawn on the same picture;
//   - the blur tool dragged over a 400 x 300 region (each move recomputes the
//     preview), and its commit.
// Medians over the moves. Goal: every move within one 60 Hz frame (16.7 ms).
// Run through ./scripts/bench.sh bench_note_editor.

#include "QMWidgets/App.h"
#include "QMWidgets/_ImageNoteEditor/ImageNoteWorkArea.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using QMWidgets::ImageNoteWorkArea;

namespace {

constexpr int kMoves = 1000;

struct Figures
{
    double median;
    double p95;
    double worst;
};

Figures figures(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values[std::min(n - 1, size_t(n * 0.95))], values.back()};
}

QPixmap photo()
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 1920, 1080);
    g.setColorAt(0, QColor(30, 60, 140));
    g.setColorAt(1, QColor(230, 190, 90));
    p.fillRect(image.rect(), g);
    for (int i = 0; i < 300; ++i)
        p.fillRect((i * 131) % 1880, (i * 71) % 1050, 40, 24, QColor((i * 37) % 256, (i * 59) % 256, (i * 11) % 256));
    return QPixmap::fromImage(image);
}

QPoint pathPoint(int i)
{
    return QPoint(100 + (i * 17) % 1700, 540 + int(400 * std::sin(i / 40.0)));
}

void send(QWidget* w, QEvent::Type type, const QPoint& pos)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
        Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Counts the paint events of one widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

void print(const char* what, const Figures& f)
{
    std::printf("%-58s %9.3f %9.3f %9.3f\n", what, f.median, f.p95, f.worst);
}

} // namespace

int main(int argc, char** argv)
{
    QMWidgets::App app(argc, argv, QStringLiteral("Tessaro"), QStringLiteral("ArpelioLite"));
    const QPixmap picture = photo();

    ImageNoteWorkArea area;
    area.slotSetPixmap(picture);
    area.slotSetThikness(3);
    area.slotSetColor(Qt::red);
    area.show();
    if (!QTest::qWaitForWindowExposed(&area))
        return 1;

    // Freehand: a move, then the repaint it asked for, painted and flushed.
    PaintCounter counter;
    area.installEventFilter(&counter);
    std::vector<double> moves;
    send(&area, QEvent::MouseButtonPress, pathPoint(0));
    area.repaint();
    for (int i = 1; i <= kMoves; ++i) {
        QElapsedTimer timer;
        timer.start();
        send(&area, QEvent::MouseMove, pathPoint(i));
        QCoreApplication::processEvents();
        moves.push_back(timer.nsecsElapsed() / 1e6);
    }
    const int strokePaints = counter.paints;
    QElapsedTimer commitTimer;
    commitTimer.start();
    send(&area, QEvent::MouseButtonRelease, pathPoint(kMoves));
    QCoreApplication::processEvents();
    const double commit = commitTimer.nsecsElapsed() / 1e6;

    // Baseline: the same segments as bare lines on a copy of the picture.
    std::vector<double> bare;
    QPixmap canvas = picture;
    for (int i = 1; i <= kMoves; ++i) {
        QElapsedTimer timer;
        timer.start();
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        p.drawLine(pathPoint(i - 1), pathPoint(i));
        p.end();
        bare.push_back(timer.nsecsElapsed() / 1e6);
    }

    // Blur: a drag that ends at 400 x 300, each move repainting the preview.
    area.slotSetMode(ImageNoteWorkArea::BlurRectangle);
    std::vector<double> blur;
    send(&area, QEvent::MouseButtonPress, QPoint(600, 300));
    area.repaint();
    for (int i = 0; i < 60; ++i) {
        QElapsedTimer timer;
        timer.start();
        send(&area, QEvent::MouseMove, QPoint(1000 - (i % 2), 600));
        QCoreApplication::processEvents();
        blur.push_back(timer.nsecsElapsed() / 1e6);
    }
    QElapsedTimer blurCommit;
    blurCommit.start();
    send(&area, QEvent::MouseButtonRelease, QPoint(1000, 600));
    QCoreApplication::processEvents();
    const double blurCommitMs = blurCommit.nsecsElapsed() / 1e6;

    std::printf("%-58s %9s %9s %9s\n", "per pointer move, ms", "median", "p95", "worst");
    print("freehand move + repaint, 1920x1080 picture", figures(moves));
    print("  baseline: bare QPainter line on the same picture", figures(bare));
    print("blur tool move + repaint, 400x300 region", figures(blur));
    std::printf("%-58s %9.3f\n", "commit of the 1000-move stroke (release + repaint)", commit);
    std::printf("%-58s %9.3f\n", "commit of the blur (release + repaint)", blurCommitMs);
    std::printf("%-58s %9.3f\n", "one 60 Hz frame", 1000.0 / 60.0);
    std::printf("paints during the %d moves of the stroke: %d\n", kMoves, strokePaints);
    return 0;
}
