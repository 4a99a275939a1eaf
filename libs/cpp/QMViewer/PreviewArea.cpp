/*
 * Keeps two pictures: m_picture, the last loaded source, and m_displayPicture, that source fitted
 * to the widget and rebuilt at every paint. displayItem loads a file and remembers its path.
 * displayPixmap swaps only the picture, so the menu's edit and operation requests still name the
 * last file loaded.
 */
#include "PreviewArea.h"

#include <QDebug>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace QMViewer {

PreviewArea::PreviewArea(QWidget* parent)
    : QFrame(parent)
{
    // Painted whole every time. Painting on screen is not asked for: with
    // Qt 5 on Linux such a widget would show nothing at all.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(30, 30);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    // Built at the widget's size at construction, before any layout has sized it; the first paint
    // refits it anyway.
    m_picture = Thumbnail(width(), height());
    m_picture.fill(Qt::darkGray);

    m_contextMenu = new QMenu(this);
    m_contextMenu->addAction(tr("&Edit"), this, &PreviewArea::slotEditItem);
    QMenu* operations = m_contextMenu->addMenu(tr("&Operations"));
    // All three operations share one slot, which tells them apart by the action's text.
    operations->addAction(tr("&Rotate"), this, &PreviewArea::slotOperateItem);
    operations->addAction(tr("&Negate"), this, &PreviewArea::slotOperateItem);
    operations->addAction(tr("&Contrast/Brightnes/Intensity"), this, &PreviewArea::slotOperateItem);
    operations->setWindowOpacity(0.6);
    m_contextMenu->addAction(QStringLiteral("&Empty2"));
    m_contextMenu->setWindowOpacity(0.6);
}

QPixmap PreviewArea::pixmap() const
{
    return m_displayPicture;
}

QString PreviewArea::currentPath() const
{
    return m_currentPath;
}

QMenu* PreviewArea::contextMenu() const
{
    return m_contextMenu;
}

void PreviewArea::refresh()
{
    displayItem(m_currentPath);
}

void PreviewArea::displayItem(const QString& path)
{
    const QImage image(path);
    // A file that does not load leaves both the shown picture and the current path as they were.
    if (image.isNull()) {
        qDebug() << tr("Cannot load %1.").arg(path);
        return;
    }
    m_currentPath = path;
    // m_picture keeps the image at its full size, so later fits are made from the source and not
    // from an earlier fit.
    m_picture = Thumbnail(image.width(), image.height(), image);
    m_displayPicture = Thumbnail(width(), height(), m_picture);
    update();
}

void PreviewArea::displayPixmap(const QPixmap& p)
{
    m_picture = Thumbnail(p.width(), p.height(), p);
    update();
}

void PreviewArea::slotEditItem()
{
    emit editItem(m_currentPath);
}

void PreviewArea::slotOperateItem()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    emit operateItem(m_currentPath, action->text());
}

void PreviewArea::mousePressEvent(QMouseEvent* e)
{
    // exec() blocks until the menu closes; other buttons are not passed on to QFrame.
    if (e->button() == Qt::RightButton)
        m_contextMenu->exec(e->globalPos());
}

void PreviewArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit showItem(m_currentPath);
}

void PreviewArea::paintEvent(QPaintEvent* e)
{
    m_displayPicture = Thumbnail(width(), height(), m_picture);
    {
        // The painter is scoped so it has ended before QFrame::paintEvent opens its own on the
        // same widget; QFrame then draws the frame over the picture.
        QPainter p(this);
        p.drawPixmap(0, 0, m_displayPicture);
    }
    QFrame::paintEvent(e);
}

} // namespace QMViewer
