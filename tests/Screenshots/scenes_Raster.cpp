// The raster library at work: its primitives and flood fill, the image
// effects on one drawn picture, a rotated wireframe cube and the advanced
// label, normal and lit up under the mouse.

#include "Scene.h"

#include "MGraphX/G3D.h"
#include "MGraphX/ImageEffects.h"
#include "MGraphX/ImageProcess.h"
#include "QMWidgets/AdvancedLabel.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace {

using ArpelioTest::Scene;
using ArpelioTest::Shot;

// A small landscape: sky gradient, sun, hills and a half-transparent corner.
QImage samplePicture()
{
    // The picture starts fully transparent, in premultiplied ARGB.
    QImage image(200, 130, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 130);
    sky.setColorAt(0, QColor(40, 110, 220));
    sky.setColorAt(1, QColor(190, 225, 255));
    p.fillRect(0, 0, 200, 130, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 40));
    p.drawEllipse(QPointF(150, 35), 18, 18);
    p.setBrush(QColor(40, 150, 60));
    // Both hills are centred below the bottom edge, at y 140 and 150, so only their tops show.
    p.drawEllipse(QPointF(50, 140), 90, 50);
    p.setBrush(QColor(20, 110, 45));
    p.drawEllipse(QPointF(170, 150), 80, 55);
    p.setBrush(QColor(220, 30, 30));
    p.drawRect(70, 70, 30, 25);
    p.setPen(QPen(Qt::white, 2));
    p.drawText(QRect(0, 0, 200, 24), Qt::AlignCenter, QStringLiteral("Raster"));
    // Source mode writes the transparent colour as given instead of blending it, so the 30 x 30
    // corner from (0, 100) becomes fully clear. Under the default mode the same fill would change
    // nothing.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(0, 100, 30, 30, QColor(0, 0, 0, 0));
    return image;
}

QWidget* captioned(const QImage& image, const QString& caption)
{
    QWidget* cell = new QWidget;
    QVBoxLayout* box = new QVBoxLayout(cell);
    box->setContentsMargins(2, 2, 2, 2);
    QLabel* picture = new QLabel;
    // A chequer shows where the picture is transparent.
    QImage ground(image.size(), QImage::Format_RGB32);
    QPainter p(&ground);
    for (int y = 0; y < ground.height(); y += 8)
        for (int x = 0; x < ground.width(); x += 8)
            p.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(200, 200, 200) : QColor(245, 245, 245));
    p.drawImage(0, 0, image);
    p.end();
    picture->setPixmap(QPixmap::fromImage(ground));
    box->addWidget(picture);
    QLabel* text = new QLabel(caption);
    text->setAlignment(Qt::AlignCenter);
    box->addWidget(text);
    return cell;
}

QWidget* grid(const QList<QWidget*>& cells, int columns)
{
    QWidget* window = new QWidget;
    window->setObjectName(QStringLiteral("MainPage"));
    window->setAutoFillBackground(true);
    QGridLayout* layout = new QGridLayout(window);
    for (int i = 0; i < cells.size(); ++i)
        layout->addWidget(cells[i], i / columns, i % columns);
    return window;
}

QImage toImage(MGraphX::ImageProcess& planes)
{
    QImage image(planes.width(), planes.height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xFF000000u | QRgb(planes.getPixel(x, y)));
    return image;
}

// A drop shadow: a black silhouette blurred in its alpha alone, the shape over it.
QImage shadow()
{
    QImage silhouette(200, 130, QImage::Format_ARGB32_Premultiplied);
    silhouette.fill(Qt::transparent);
    QPainter(&silhouette).fillRect(60, 40, 80, 50, Qt::black);
    // A black 80 x 50 block is blurred with radius 4. The orange block is then painted 8 px up and
    // left of it, leaving the shadow showing below and to the right.
    QImage image = MGraphX::blurredImage(silhouette, silhouette.rect(), 4, true);
    QPainter p(&image);
    p.fillRect(52, 32, 80, 50, QColor(240, 160, 30));
    return image;
}

Shot effects()
{
    const QImage picture = samplePicture();
    QImage bubble = picture;
    {
        // The painter lives in its own block so that it ends before the bubble image is handed to
        // captioned.
        QPainter p(&bubble);
        MGraphX::drawTextBubble(&p, QPoint(20, 40), QStringLiteral("A note"), QFont(QStringLiteral("Sans"), 11),
                                QColor(200, 40, 160), true, 0.9f);
    }
    // A 4 x 4 mask, black with a white 2 x 2 centre.
    QPixmap mask(4, 4);
    mask.fill(Qt::black);
    QPainter(&mask).fillRect(1, 1, 2, 2, Qt::white);
    // Eight cells in four columns make two rows. The blur rectangle starts 20 px left of the
    // picture and covers 130 x 120 from y 30, so it takes in the lower left and overruns the left
    // edge.
    return {grid({captioned(picture, QStringLiteral("original")),
                     captioned(MGraphX::grayImage(picture), QStringLiteral("grey")),
                     captioned(MGraphX::brightnessContrastImage(picture, 20, 60), QStringLiteral("brightness 20, contrast 60")),
                     captioned(MGraphX::recolorImage(picture, QColor(220, 30, 30), QColor(30, 60, 230)),
                         QStringLiteral("red recoloured blue")),
                     captioned(MGraphX::blurredImage(picture, QRect(-20, 30, 130, 120), 10, false),
                         QStringLiteral("blur radius 10, lower left")),
                     captioned(shadow(), QStringLiteral("alpha blur, shadow")),
                     captioned(bubble, QStringLiteral("text bubble")),
                     captioned(MGraphX::applyAlphaMask(QPixmap::fromImage(picture), mask).toImage(),
                         QStringLiteral("alpha mask"))},
                4),
        nullptr, nullptr};
}

Shot primitives()
{
    MGraphX::ImageProcess planes(24, 220, 150, 0xFFFFFF);
    planes.drawRect(5, 5, 210, 140, 0x000000);
    // Circle centres sit at x = 30 + 3 r, so radii 1, 2, 3, 5, 10 and 20 put them at 33, 36, 39,
    // 45, 60 and 90, all on y 30.
    for (int r : {1, 2, 3, 5, 10, 20})
        planes.drawCircle(30 + r * 3, 30, r, 0x2050D0);
    planes.fillCircle(40, 90, 25, 0xE04020);
    planes.drawEllipse(120, 90, 40, 18, 0x208040);
    planes.fillEllipse(190, 90, 12, 35, 0x8030A0);
    // Twelve lines fan out from (150, 30). Their ends run from x 96 to 195 in 9 px steps, with
    // even a ending at y 52 and odd a at y 8.
    for (int a = 0; a < 12; ++a)
        planes.drawLine(150, 30, 150 + (a - 6) * 9, a % 2 ? 8 : 52, 0x000000);
    // A spiral wall, then a fill from its centre.
    planes.drawRect(95, 60, 50, 60, 0x000000);
    planes.drawRect(103, 68, 34, 44, 0x000000);
    planes.drawVLine(69, 112, 103, 0xFFFFFF);
    // The fill starts at (120, 90), inside the inner rectangle's walls.
    planes.floodFill(120, 90, 0xF0C020);
    return {grid({captioned(toImage(planes), QStringLiteral("lines, circles, ellipses, flood fill"))}, 1), nullptr,
        nullptr};
}

Shot cube()
{
    // The eight corners of a cube of side 80 centred on the origin, three floats each. Corner i
    // takes x from bit 0, y from bit 1 and z from bit 2, with -40 for a clear bit and +40 for a
    // set one.
    static const float corners[] = {-40, -40, -40, 40, -40, -40, -40, 40, -40, 40, 40, -40,
                                    -40, -40, 40, 40, -40, 40, -40, 40, 40, 40, 40, 40};
    // Twelve edges as index pairs: the first four pairs differ only in bit 0, the next four only
    // in bit 1, and the last four only in bit 2.
    static const int edges[] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 2, 1, 3, 4, 6, 5, 7, 0, 4, 1, 5, 2, 6, 3, 7};
    // The static focalLength and viewerDistance are kept here and written back after the loop, so
    // G3D's statics hold their earlier values once this scene is built.
    const int focal = MGraphX::G3D::focalLength;
    const int distance = MGraphX::G3D::viewerDistance;
    QList<QWidget*> cells;
    for (int view = 0; view < 3; ++view) {
        MGraphX::G3D model(8, corners, 12, edges, 0x1030A0, 0xFFFFFF, 80, 80, 0);
        model.setProjection(200, 220);
        // Views 1 to 3 turn 20, 45 and 70 about Y, and 15, 25 and 35 about X.
        model.rotateY(20 + 25 * view);
        model.rotateX(15 + 10 * view);
        MGraphX::ImageProcess planes(24, 160, 160, 0xFFFFFF);
        model.drawEdges(planes);
        model.drawPoints(planes);
        cells << captioned(toImage(planes), QStringLiteral("view %1").arg(view + 1));
    }
    MGraphX::G3D::focalLength = focal;
    MGraphX::G3D::viewerDistance = distance;
    return {grid(cells, 3), nullptr, nullptr};
}

Shot advancedLabels()
{
    QWidget* window = new QWidget;
    window->setObjectName(QStringLiteral("MainPage"));
    QHBoxLayout* row = new QHBoxLayout(window);
    for (bool hovered : {false, true}) {
        QMWidgets::AdvancedLabel* label = new QMWidgets::AdvancedLabel;
        label->setFixedSize(160, 110);
        label->setMargin(6);
        label->setPixmap(QPixmap::fromImage(samplePicture()));
        label->setText(hovered ? QStringLiteral("Under the mouse") : QStringLiteral("Picture caption"));
        if (hovered) {
            // The second label gets an Enter event, the one Qt sends when the pointer comes over a
            // widget, so it is lit up without a real mouse.
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(label, &enter);
        }
        row->addWidget(label);
    }
    return {window, nullptr, nullptr};
}

QList<Scene> rasterScenes()
{
    return {
        {QStringLiteral("raster_effects"), effects},
        {QStringLiteral("raster_primitives"), primitives},
        {QStringLiteral("raster_cube"), cube},
        {QStringLiteral("advanced_label"), advancedLabels},
    };
}

} // namespace

SCREENSHOT_SCENES(raster, rasterScenes);
