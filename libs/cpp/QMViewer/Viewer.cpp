/*
 * Adds a file list and a slide-show timer to PreviewArea. m_position indexes m_items, or equals
 * its size when the shown file is not in the list. The step slots move it and display the file
 * there, and the timer, the keys and the mouse all drive those slots.
 */
#include "Viewer.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

namespace QMViewer {

Viewer::Viewer(QWidget* parent)
    : PreviewArea(parent)
{
    m_slideTimer = new QTimer(this);
    connect(m_slideTimer, &QTimer::timeout, this, &Viewer::slotTimeOut);
    // Replaces the inherited edit and operation entries, so this menu offers only the slide show.
    contextMenu()->clear();
    contextMenu()->addAction(tr("&Slide show"), this, &Viewer::slotSlideShow);
}

QStringList Viewer::items() const
{
    return m_items;
}

int Viewer::position() const
{
    return m_position;
}

bool Viewer::isSlideShowRunning() const
{
    return m_slideTimer->isActive();
}

void Viewer::slotSetItems(const QList<QString>& items)
{
    m_items = items;
    const int index = m_items.indexOf(currentPath());
    // Example: with items a, b, c and b shown the position is 1; with another file shown it is 3.
    m_position = index < 0 ? m_items.size() : index;
}

// Both directions wrap; from outside the list, forward starts at the first
// item and backward at the last; an empty list has nothing to step to.
void Viewer::slotShowNext()
{
    if (m_items.isEmpty())
        return;
    // With 3 items, position 2 or 3 goes to 0, and position 0 goes to 1.
    m_position = m_position < 0 || m_position >= m_items.size() - 1 ? 0 : m_position + 1;
    displayItem(m_items.at(m_position));
}

void Viewer::slotShowPrevious()
{
    if (m_items.isEmpty())
        return;
    // With 3 items, position 0 or 3 goes to 2, and position 2 goes to 1.
    m_position = m_position <= 0 || m_position >= m_items.size() ? m_items.size() - 1 : m_position - 1;
    displayItem(m_items.at(m_position));
}

void Viewer::slotTimeOut()
{
    slotShowPrevious();
}

void Viewer::slotSlideShow()
{
    // While running, the show steps every 5000 ms.
    if (m_slideTimer->isActive())
        m_slideTimer->stop();
    else
        m_slideTimer->start(5000);
}

void Viewer::stopSlideShow()
{
    if (m_slideTimer->isActive())
        m_slideTimer->stop();
}

void Viewer::keyPressEvent(QKeyEvent* e)
{
    // Any key ends a running slide show, even a key the switch ignores.
    stopSlideShow();
    switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_PageDown:
        slotShowPrevious();
        break;
    case Qt::Key_PageUp:
        slotShowNext();
        break;
    case Qt::Key_Escape:
        emit hideMe();
        break;
    default:
        break;
    }
    // Goes to QWidget directly, past PreviewArea and QFrame.
    QWidget::keyPressEvent(e);
}

void Viewer::mousePressEvent(QMouseEvent* e)
{
    stopSlideShow();
    PreviewArea::mousePressEvent(e);
}

void Viewer::mouseDoubleClickEvent(QMouseEvent* e)
{
    stopSlideShow();
    // hideMe goes out before the base sends showItem for a left double-click.
    emit hideMe();
    PreviewArea::mouseDoubleClickEvent(e);
}

} // namespace QMViewer
