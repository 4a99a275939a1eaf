// The picture viewers, the icon view and the directory view on pictures
// drawn here, and the web view's placeholder.

#include "Scene.h"

#include "QMViewer/SimpleViewer.h"
#include "QMViewer/Viewer.h"
#include "QMWidgets/DirView.h"
#include "QMWidgets/IconView.h"
#include "QMWidgets/NativeWebView.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTemporaryDir>

namespace {

using ArpelioTest::Scene;
using ArpelioTest::Shot;

// A landscape at dusk: sky, sun, two rows of hills; hue and size vary.
QImage drawLandscape(const QSize& size, int hue)
{
    // RGB32 has no alpha, and the sky fill below covers every pixel, so nothing of the image's
    // initial content is left.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor::fromHsv(hue, 150, 120));
    // The sky runs from the given hue at the top to the hue 30 degrees on at 70 % of the height,
    // wrapping round 360: hue 350 ends at 20.
    sky.setColorAt(0.7, QColor::fromHsv((hue + 30) % 360, 120, 250));
    p.fillRect(image.rect(), sky);
    // The sun sits at 65 % of the width and 55 % of the height with a radius of 18 % of the
    // height; for 640 by 400 that is (416, 220) with radius 72, fading to fully transparent at its
    // edge.
    QRadialGradient sun(QPointF(w * 0.65, h * 0.55), h * 0.18);
    sun.setColorAt(0, QColor(255, 240, 200));
    sun.setColorAt(1, QColor(255, 190, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(w * 0.65, h * 0.55), h * 0.18, h * 0.18);
    for (int row = 0; row < 2; ++row) {
        QPainterPath hills;
        hills.moveTo(0, h);
        // The hill lines start at 62 % and 76 % of the height, 248 and 304 for a height of 400;
        // the second row is drawn over the first.
        const double base = h * (0.62 + 0.14 * row);
        hills.lineTo(0, base);
        hills.cubicTo(w * 0.3, base - h * 0.2, w * 0.5, base + h * 0.1, w, base - h * 0.08);
        hills.lineTo(w, h);
        hills.closeSubpath();
        // Hills take the opposite hue, with value 90 for the far row and 50 for the near one, so
        // the near row is darker.
        p.setBrush(QColor::fromHsv((hue + 180) % 360, 120, 90 - 40 * row));
        p.drawPath(hills);
    }
    return image;
}

// The pictures of the scenes, drawn once into a folder that lives as long as the test.
QString pictureFolder()
{
    // Function statics keep the folder alive, with its files, until the program ends; the flag
    // makes the pictures be drawn only on the first call.
    static QTemporaryDir dir;
    static bool drawn = false;
    if (!drawn) {
        drawn = true;
        const struct
        {
            const char* name;
            QSize size;
            int hue;
        } pictures[] = {
            {"dusk.jpg", QSize(640, 400), 220},
            {"harbour.jpg", QSize(800, 300), 200},
            {"tower.png", QSize(300, 600), 10},
            {"meadow.jpg", QSize(500, 500), 100},
            {"desert.png", QSize(640, 480), 35},
            {"lake.jpg", QSize(480, 640), 250},
        };
        // Six pictures of different shapes and hues; QImage::save picks JPEG or PNG from each
        // file's suffix.
        for (const auto& picture : pictures)
            drawLandscape(picture.size, picture.hue).save(dir.filePath(QLatin1String(picture.name)));
    }
    return dir.path();
}

Shot viewer()
{
    auto* v = new QMViewer::Viewer;
    v->resize(480, 360);
    const QString folder = pictureFolder();
    // The folder path has no trailing separator, hence the leading slash on the file name.
    v->displayItem(folder + QStringLiteral("/harbour.jpg"));
    return {v, nullptr, nullptr};
}

Shot viewerMenu()
{
    Shot shot = viewer();
    // The window of the viewer scene is cast statically back to Viewer to fetch its context menu,
    // which then opens over the same window.
    shot.menu = static_cast<QMViewer::Viewer*>(shot.window)->contextMenu();
    return shot;
}

Shot previewMenu()
{
    auto* preview = new QMViewer::PreviewArea;
    preview->resize(320, 240);
    preview->displayItem(pictureFolder() + QStringLiteral("/tower.png"));
    // The preview's own context menu is returned as the scene's menu.
    return {preview, preview->contextMenu(), nullptr};
}

Shot simpleViewer()
{
    auto* v = new QMViewer::SimpleViewer;
    v->slotSetItem(pictureFolder() + QStringLiteral("/meadow.jpg"));
    v->resize(400, 250);
    return {v, nullptr, nullptr};
}

Shot iconView()
{
    auto* view = new QMWidgets::IconView;
    view->resize(560, 380);
    // The view is filled from the picture folder after it is resized; row 1, the second item, is
    // made current.
    view->addItems(pictureFolder());
    view->setCurrentRow(1);
    return {view, nullptr, nullptr};
}

Shot iconViewMenu()
{
    Shot shot = iconView();
    // Same as iconView, plus the view's menu to open over it.
    shot.menu = static_cast<QMWidgets::IconView*>(shot.window)->menu();
    return shot;
}

Shot dirView()
{
    auto* view = new QMWidgets::DirView;
    view->resize(300, 320);
    return {view, nullptr, nullptr};
}

Shot webView()
{
    auto* view = new QMWidgets::NativeWebView;
    view->resize(480, 260);
    return {view, nullptr, nullptr};
}

// Eight scenes; those that use pictures draw the folder on first use.
QList<Scene> viewerScenes()
{
    return {
        {QStringLiteral("viewer"), viewer},
        {QStringLiteral("viewer_menu"), viewerMenu},
        {QStringLiteral("preview_menu"), previewMenu},
        {QStringLiteral("simple_viewer"), simpleViewer},
        {QStringLiteral("icon_view"), iconView},
        {QStringLiteral("icon_view_menu"), iconViewMenu},
        {QStringLiteral("dir_view"), dirView},
        {QStringLiteral("web_view"), webView},
    };
}

} // namespace

SCREENSHOT_SCENES(viewers, viewerScenes);
