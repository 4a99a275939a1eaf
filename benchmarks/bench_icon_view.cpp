// The icon view filling from a folder of 500 pictures, timed from addItems
// to the viewport's repaint with every thumbnail, beside reading the same
// files with QImageReader at the thumbnail size (its own scaled reading) in
// the same run. The pictures are drawn here, 640 x 480 JPEG files.
// Medians over the runs. Run through ./scripts/bench.sh bench_icon_view.

#include "QMWidgets/IconView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPictures = 500;
constexpr int kRuns = 5;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// A picture with some detail, different for every index.
QImage drawPicture(int index)
{
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 640, 480);
    ground.setColorAt(0, QColor::fromHsv((index * 37) % 360, 160, 200));
    ground.setColorAt(1, QColor::fromHsv((index * 37 + 120) % 360, 200, 60));
    p.fillRect(image.rect(), ground);
    for (int k = 0; k < 12; ++k) {
        p.setPen(QPen(QColor::fromHsv((index * 11 + k * 29) % 360, 220, 240), 3));
        p.setBrush(QColor::fromHsv((index * 7 + k * 53) % 360, 120, 180, 120));
        p.drawEllipse(QPointF((index * 13 + k * 97) % 640, (index * 17 + k * 61) % 480), 30 + k * 4, 20 + k * 3);
    }
    return image;
}

// The baseline: the reader decodes straight to the fitted size.
double readScaled(const QStringList& files)
{
    QElapsedTimer clock;
    clock.start();
    int read = 0;
    for (const QString& file : files) {
        QImageReader reader(file);
        reader.setScaledSize(reader.size().scaled(80, 80, Qt::KeepAspectRatio));
        read += !reader.read().isNull();
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    if (read != files.size())
        fprintf(stderr, "warning: the reader read %d of %d files\n", read, int(files.size()));
    return ms;
}

double fillView(QMWidgets::IconView& view, const QString& folder)
{
    view.clear();
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    view.addItems(folder);
    view.viewport()->repaint();
    const double ms = clock.nsecsElapsed() / 1e6;
    if (view.count() != kPictures)
        fprintf(stderr, "warning: the view shows %d of %d pictures\n", view.count(), kPictures);
    return ms;
}

void row(const char* what, double value, double baseline)
{
    printf("| %-40s | %9.1f | %9.1f | %5.2f |\n", what, value, baseline, baseline > 0 ? value / baseline : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    QStringList files;
    for (int i = 0; i < kPictures; ++i) {
        const QString file = dir.filePath(QStringLiteral("picture%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        if (!drawPicture(i).save(file, "JPG", 90)) {
            fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        files << file;
    }

    QMWidgets::IconView view;
    view.resize(800, 600);
    view.show();
    QApplication::processEvents();

    std::vector<double> viewMs, readerMs;
    // One of each first, so that the files are in the page cache for both.
    fillView(view, dir.path());
    readScaled(files);
    for (int run = 0; run < kRuns; ++run) {
        viewMs.push_back(fillView(view, dir.path()));
        readerMs.push_back(readScaled(files));
    }

    const double viewMedian = median(viewMs);
    const double readerMedian = median(readerMs);
    printf("\nIcon view, %d pictures of 640 x 480 (JPEG), medians of %d runs\n\n", kPictures, kRuns);
    printf("| %-40s | %9s | %9s | %5s |\n", "measure (ms)", "value", "baseline", "ratio");
    printf("|%s|-----------|-----------|-------|\n", QByteArray(42, '-').constData());
    row("fill until all thumbnails shown", viewMedian, readerMedian);
    row("per picture", viewMedian / kPictures, readerMedian / kPictures);
    printf("\nbaseline: QImageReader reading the same files at the fitted size (setScaledSize)\n");
    return 0;
}
