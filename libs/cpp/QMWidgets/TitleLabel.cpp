/*
 * Drags a frameless window by this label and keeps an optional overlay at a fixed offset from the
 * label in screen coordinates. The overlay is a separate window that the label owns. placeOverlay
 * runs after each event that can shift the label on screen: paint, mouse move, show, and Move
 * events of the enclosing window caught by the event filter.
 */
#include "TitleLabel.h"

#include <QMouseEvent>
#include <QWindow>

namespace QMWidgets {

TitleLabel::TitleLabel(QWidget* parent)
    : QLabel(parent)
{
}

TitleLabel::~TitleLabel()
{
    // The label owns the overlay given to setOverlay, so it is deleted with the label; null is
    // fine.
    delete m_overlay;
}

void TitleLabel::setOverlay(QWidget* w, const QPoint& offset)
{
    delete m_overlay;
    m_overlay = w;
    m_overlayOffset = offset;
    if (m_overlay) {
        // The tooltip flag makes the overlay a frameless window of its own, positioned in global
        // coordinates by placeOverlay.
        m_overlay->setWindowFlags(Qt::ToolTip);
        placeOverlay();
        if (isVisible())
            m_overlay->show();
    }
}

QWidget* TitleLabel::overlay() const
{
    return m_overlay;
}

void TitleLabel::placeOverlay()
{
    if (m_overlay)
        m_overlay->move(mapToGlobal(m_overlayOffset));
}

void TitleLabel::mousePressEvent(QMouseEvent* e)
{
    m_pressPos = e->localPos().toPoint();
    QLabel::mousePressEvent(e);
}

void TitleLabel::mouseMoveEvent(QMouseEvent* e)
{
    QWidget* top = parentWidget();
    if (top && (e->buttons() & Qt::LeftButton)) {
        // The window system moves the window itself where it can (Wayland
        // allows nothing else); elsewhere the window follows the cursor.
        QWindow* handle = top->windowHandle();
        if (!handle || !handle->startSystemMove())
            top->move(e->globalPos() - m_pressPos);
    }
    placeOverlay();
    QLabel::mouseMoveEvent(e);
}

void TitleLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    placeOverlay();
}

void TitleLabel::showEvent(QShowEvent* e)
{
    QLabel::showEvent(e);
    // Moves made by the window system reach the window, not the label.
    if (window() != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    if (m_overlay) {
        placeOverlay();
        m_overlay->show();
    }
}

void TitleLabel::hideEvent(QHideEvent* e)
{
    QLabel::hideEvent(e);
    if (m_overlay)
        m_overlay->hide();
}

bool TitleLabel::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_watchedWindow && e->type() == QEvent::Move)
        placeOverlay();
    return QLabel::eventFilter(watched, e);
}

} // namespace QMWidgets
