#include "IconView.h"

#include "ListWidgetItem.h"
#include "QMViewer/Thumbnail.h"
#include "ThumbnailCost.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QPersistentModelIndex>
#include <QPointer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QMWidgets {

namespace {

constexpr int kThumbnailSize = 80;
// Pictures whose decoding would take more memory than this are not decoded
// for a thumbnail. A file of a few kilobytes can announce gigabytes.
constexpr qint64 kMaxDecodedBytes = qint64(128) * 1024 * 1024;

// Opens a regular file only: a pipe or device named like a picture would keep
// the reader waiting for good. Tested on what was opened, not on the name,
// which may have been swapped meanwhile.
bool openRegularFile(QFile& file, const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

const ListWidgetItem* pathItem(const QListWidgetItem* item)
{
    return dynamic_cast<const ListWidgetItem*>(item);
}

} // namespace

const QString IconView::dragType = QStringLiteral("image/x-puzzle-piece");

IconView::IconView(QWidget* parent)
    : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAlternatingRowColors(false);
    setDragEnabled(true);
    setIconSize(QSize(80, 80));
    setSpacing(10);
    setAcceptDrops(true);
    setDropIndicatorShown(true);

    contextMenu = new QMenu(this);
    contextMenu->addAction(tr("&Open In Separate View"), this, &IconView::slotSeparateView);
    contextMenu->addAction(QStringLiteral("&Empty2"));
    contextMenu->setWindowOpacity(0.6);

    connect(this, &QListWidget::itemClicked, this, &IconView::slotItemClicked);
    connect(this, &QListWidget::itemDoubleClicked, this, &IconView::slotItemDoubleClicked);
}

QString IconView::folder() const
{
    return currentFolder;
}

QMenu* IconView::menu() const
{
    return contextMenu;
}

void IconView::addItems(const QString& folder)
{
    clear();
    currentFolder = folder;
    const int fill = ++m_fill;
    QPointer<IconView> self(this);

    const QFileInfoList entries
        = QDir(folder).entryInfoList(QStringList { QStringLiteral("*.*") }, QDir::Files, QDir::NoSort);
    int n = 0;
    for (const QFileInfo& entry : entries) {
        QCoreApplication::processEvents();
        // A new fill, begun while events ran, takes over the view.
        if (!self || fill != m_fill)
            return;
        const QString path = entry.absoluteFilePath();
        QFile file;
        if (!openRegularFile(file, path))
            continue;
        // The decoder is chosen by the content, whatever the name says, so that
        // the bound is counted for the decoder that runs.
        QImageReader reader(&file);
        reader.setDecideFormatFromContent(true);
        // Bounded before decoding, by what the header says the decoder will
        // hold; a picture that cannot be sized without decoding it, or in a
        // format whose decoder is not known here, cannot be bounded.
        const ThumbnailCost cost = thumbnailCost(file, reader, kThumbnailSize);
        if (!cost.size.isValid())
            continue;
        if (cost.bytes > kMaxDecodedBytes) {
            qDebug() << "IconView: too large to show:" << path;
            continue;
        }
        if (cost.shown != cost.size)
            reader.setScaledSize(cost.shown);
        const QImage image = reader.read();
        if (image.isNull())
            continue;
        addItem(QMViewer::Thumbnail(kThumbnailSize, kThumbnailSize, QPixmap::fromImage(image)), QPoint(0, n), path);
        ++n;
    }
}

void IconView::addItem(const QPixmap& picture, QPoint location, const QString& path)
{
    auto* item = new ListWidgetItem(this, QListWidgetItem::Type);
    item->setIcon(QIcon(picture));
    item->setText(QFileInfo(path).baseName());
    item->setFilePath(path);
    item->setBackground(QBrush(Qt::darkGray));
    item->setData(Qt::UserRole, picture);
    item->setData(Qt::UserRole + 1, location);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
}

void IconView::refresh()
{
    addItems(currentFolder);
}

void IconView::slotItemClicked(QListWidgetItem* item)
{
    if (const ListWidgetItem* withPath = pathItem(item))
        emit showItem(withPath->filePath());
}

void IconView::slotItemDoubleClicked(QListWidgetItem* item)
{
    if (const ListWidgetItem* withPath = pathItem(item))
        emit showViewerItem(withPath->filePath());
}

void IconView::slotSeparateView()
{
    // The menu can be opened before any item is current: nothing to show then.
    const ListWidgetItem* item = pathItem(currentItem());
    if (!item)
        return;
    qDebug() << "$$$$$$$$$$$$$$$$";
    qDebug() << "####:" << item->filePath();
    emit showInSeparateView(item->filePath());
}

void IconView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        contextMenu->exec(e->globalPos());
    QListWidget::mousePressEvent(e);
}

void IconView::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasFormat(dragType)) {
        e->setDropAction(Qt::MoveAction);
        e->accept();
    } else {
        e->ignore();
    }
}

void IconView::dropEvent(QDropEvent* e)
{
    // Drops never reorder, insert or copy items.
    e->ignore();
}

QMimeData* IconView::dragPayload(const QListWidgetItem* item)
{
    const QPixmap picture = item->data(Qt::UserRole).value<QPixmap>();
    const QPoint location = item->data(Qt::UserRole + 1).toPoint();
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << picture << location;
    auto* mime = new QMimeData;
    mime->setData(dragType, bytes);
    return mime;
}

void IconView::startDrag(Qt::DropActions supportedActions)
{
    Q_UNUSED(supportedActions)
    QListWidgetItem* item = currentItem();
    if (!item)
        return;
    const QPixmap picture = item->data(Qt::UserRole).value<QPixmap>();
    // The item may go while the drag runs its own event loop.
    const QPersistentModelIndex index = indexFromItem(item);
    auto* drag = new QDrag(this);
    drag->setMimeData(dragPayload(item));
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    if (drag->exec(Qt::MoveAction) == Qt::MoveAction && index.isValid())
        delete takeItem(index.row());
}

} // namespace QMWidgets
