/*
 * Draws its own picture over the normal QLabel painting, scaled in device pixels so that it stays
 * sharp on dense screens.
 */
#include "Label.h"

#include "App.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace QMWidgets {

namespace {
// Takes the ratio from App when there is one, then from the primary screen. With neither it uses
// 1.0.
double pixelRatio()
{
    if (const App* app = App::instance())
        return app->devicePixelRatio();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}
}

Label::Label(QWidget* parent)
    : QLabel(parent)
{
}

void Label::setExpanding(bool expanding)
{
    m_expanding = expanding;
}

void Label::setPixmap(const QPixmap& pixmap)
{
    m_image = pixmap;
    update();
}

void Label::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (m_image.isNull())
        return;

    // For example, a 100 x 50 label at ratio 2 gives a 200 x 100 target. A 400 x 400 picture then
    // scales to 100 x 100 device pixels and is drawn in 50 x 50 logical pixels at x = 25, y = 0.
    const double r = pixelRatio();
    const QSize target(int(width() * r), int(height() * r));
    const QPixmap scaled = m_image.scaled(target, m_expanding ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio,
                                          Qt::SmoothTransformation);
    const int w = int(scaled.width() / r);
    const int h = int(scaled.height() / r);
    int x = 0;
    int y = 0;
    // When expanding, the scaled picture covers the whole label and is drawn from the top-left
    // corner; the part past the edges is cut off.
    if (!m_expanding) {
        x = int((width() - scaled.width() / r) * 0.5);
        y = int((height() - scaled.height() / r) * 0.5);
    }
    QPainter painter(this);
    painter.drawPixmap(QRect(x, y, w, h), scaled);
}

} // namespace QMWidgets
