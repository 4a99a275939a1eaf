#pragma once

#include <QFrame>

class QDirModel;
class QModelIndex;
class QTreeView;

namespace QMWidgets {

// A one-column tree of the file system: a click on a folder announces it as
// content to show, a click on a regular file announces the file, both under
// the entry's own path (a link's, not its target's). Other entries (pipes,
// devices, sockets, dangling links) announce nothing.
class DirView : public QFrame
{
    Q_OBJECT

public:
    explicit DirView(QWidget* parent = nullptr);

    QDirModel* dirModel() const;
    QTreeView* tree() const;

signals:
    void showContent(const QString& path);
    void showItem(const QString& path);

public slots:
    void slotTreeViewClicked(const QModelIndex& index);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QDirModel* model = nullptr;
    QTreeView* treeView = nullptr;
};

} // namespace QMWidgets
