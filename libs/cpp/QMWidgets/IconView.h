#pragma once

#include <QListWidget>
#include <QPoint>

class QMenu;
class QMimeData;

namespace QMWidgets {

class ListWidgetItem;

// An icon-mode list of 80 x 80 thumbnails of the pictures of one folder.
// Clicks are reported as file paths; a thumbnail dragged out travels as a
// picture and its grid location of the type "image/x-puzzle-piece".
class IconView : public QListWidget
{
    Q_OBJECT

public:
    explicit IconView(QWidget* parent = nullptr);

    static const QString dragType;

    void addItem(const QPixmap& picture, QPoint location, const QString& path);
    void refresh();
    QString folder() const;
    QMenu* menu() const;

    // The drag payload of an item: its picture, then its location, in a data stream.
    static QMimeData* dragPayload(const QListWidgetItem* item);

signals:
    void showItem(const QString& path);
    void showViewerItem(const QString& path);
    void showInSeparateView(const QString& path);

public slots:
    // Replaces all items by the thumbnails of the folder's pictures.
    virtual void addItems(const QString& folder);
    void slotItemClicked(QListWidgetItem* item);
    void slotItemDoubleClicked(QListWidgetItem* item);
    void slotSeparateView();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    QMenu* contextMenu = nullptr;
    QString currentFolder;
    // Counts fills, so that a fill started while another runs stops the older one.
    int m_fill = 0;
};

} // namespace QMWidgets
