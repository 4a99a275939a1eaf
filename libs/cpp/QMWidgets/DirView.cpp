#include "DirView.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QResizeEvent>
#include <QTreeView>

// The model of the whole file system the tree shows.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QDirModel>

namespace QMWidgets {

DirView::DirView(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
{
    setMinimumSize(180, 100);
    // Owned by the frame, so that it goes with it.
    model = new QDirModel(this);
    treeView = new QTreeView(this);
    treeView->setModel(model);
    treeView->setWindowTitle(tr("Dir View"));
    // Only the name column: no size, type or date.
    for (int column = 1; column <= 3; ++column)
        treeView->hideColumn(column);
    connect(treeView, &QTreeView::clicked, this, &DirView::slotTreeViewClicked);
}

QDirModel* DirView::dirModel() const
{
    return model;
}

QTreeView* DirView::tree() const
{
    return treeView;
}

void DirView::slotTreeViewClicked(const QModelIndex& index)
{
    if (index.row() == -1 || index.column() != 0)
        return;
    // The entry's own path: the model's path of a link is its target's, and
    // a link "zero" would hand on "/dev/zero".
    const QString path = QDir::cleanPath(model->fileInfo(index).absoluteFilePath());
    // What the name leads to now decides; pipes, devices, sockets and
    // dangling links are nothing to show.
    const QFileInfo target(path);
    if (target.isDir())
        emit showContent(path);
    else if (target.isFile())
        emit showItem(path);
}

void DirView::resizeEvent(QResizeEvent* e)
{
    treeView->resize(e->size());
    treeView->header()->resizeSection(0, e->size().width());
    QWidget::resizeEvent(e);
}

} // namespace QMWidgets

QT_WARNING_POP
