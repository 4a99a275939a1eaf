// The raster library's two heavy operations, timed:
//   - flood fill of a 2048 x 2048 region with walls, beside a plain
//     breadth-first fill of the same region through the same pixel access;
//   - blur of a 1920 x 1080 picture at radius 10, beside QImage's own smooth
//     scaling of the same picture to half its size.
// Medians over the runs. Run through ./scripts/bench.sh bench_raster.

#include "MGraphX/ImageEffects.h"
#include "MGraphX/ImageProcess.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kFillRuns = 9;
constexpr int kBlurRuns = 21;
constexpr int kSide = 2048;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Milliseconds per run of work, each run after a fresh prepare (not timed).
double timed(int runs, const std::function<void()>& prepare, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

// An 8-bit image with a comb of walls and scattered blocks: many spans per row.
void drawRegion(MGraphX::ImageProcess& image)
{
    image.fillRect(0, 0, kSide, kSide, 0);
    for (int x = 16; x < kSide; x += 32)
        image.drawVLine(x % 64 ? 0 : 40, x % 64 ? kSide - 40 : kSide, x, 1);
    for (int y = 7; y < kSide; y += 97)
        for (int x = 3; x < kSide; x += 53)
            image.fillRect(x, y, 9, 5, 1);
}

// Breadth first over 4-neighbours with a queue of pixels.
void breadthFirstFill(MGraphX::ImageProcess& image, int x, int y, int colour)
{
    const int seed = image.getPixel(x, y);
    if (seed == colour)
        return;
    std::vector<std::pair<int, int>> queue;
    queue.reserve(size_t(kSide) * kSide / 4);
    queue.push_back({x, y});
    image.setPixel(x, y, colour);
    for (size_t head = 0; head < queue.size(); ++head) {
        const auto [px, py] = queue[head];
        const std::pair<int, int> next[4] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
        for (const auto& n : next) {
            if (n.first >= 0 && n.first < kSide && n.second >= 0 && n.second < kSide
                && image.getPixel(n.first, n.second) == seed) {
                image.setPixel(n.first, n.second, colour);
                queue.push_back(n);
            }
        }
    }
}

QImage photo()
{
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient g(0, 0, 1920, 1080);
    g.setColorAt(0, QColor(20, 80, 200));
    g.setColorAt(1, QColor(240, 200, 60));
    p.fillRect(image.rect(), g);
    for (int i = 0; i < 200; ++i)
        p.fillRect((i * 97) % 1900, (i * 53) % 1060, 40, 20, QColor((i * 31) % 256, (i * 67) % 256, (i * 13) % 256));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);

    MGraphX::ImageProcess image(8, kSide, kSide, 0);
    int filled = 0;
    const double fill = timed(kFillRuns, [&] { drawRegion(image); }, [&] { image.floodFill(0, 0, 2); });
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            filled += image.getPixel(x, y) == 2;
    const double bfs = timed(kFillRuns, [&] { drawRegion(image); }, [&] { breadthFirstFill(image, 0, 0, 2); });

    const QImage picture = photo();
    QImage result;
    const double blur = timed(kBlurRuns, [] {}, [&] { result = MGraphX::blurredImage(picture, picture.rect(), 10, false); });
    const double blurPart = timed(kBlurRuns, [] {}, [&] { result = MGraphX::blurredImage(picture, QRect(760, 390, 400, 300), 10, false); });
    const double scale = timed(kBlurRuns, [] {},
        [&] { result = picture.scaled(960, 540, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); });

    std::printf("%-58s %10s\n", "operation", "median ms");
    std::printf("%-58s %10.2f\n", qPrintable(QStringLiteral("floodFill, 2048x2048 region (%1 pixels)").arg(filled)), fill);
    std::printf("%-58s %10.2f\n", "  baseline: breadth-first fill, same region and access", bfs);
    std::printf("%-58s %10.2f\n", "blurredImage 1920x1080, radius 10", blur);
    std::printf("%-58s %10.2f\n", "blurredImage 400x300 of 1920x1080, radius 10", blurPart);
    std::printf("%-58s %10.2f\n", "  baseline: QImage::scaled 1920x1080 -> 960x540, smooth", scale);
    return 0;
}
