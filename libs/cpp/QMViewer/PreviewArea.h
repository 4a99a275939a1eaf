#pragma once

#include "Thumbnail.h"

#include <QFrame>

class QMenu;

namespace QMViewer {

// A framed preview of one picture with a context menu of editing requests;
// the requests go out as signals, the editing is the listener's.
class PreviewArea : public QFrame
{
    Q_OBJECT

public:
    explicit PreviewArea(QWidget* parent = nullptr);

    // The picture fitted to the widget at its last paint.
    QPixmap pixmap() const;
    QString currentPath() const;
    QMenu* contextMenu() const;

    virtual void refresh();

signals:
    void showItem(const QString& path);
    void editItem(const QString& path);
    void rotateItem(const QString& path);
    void negateItem(const QString& path);
    void operateItem(const QString& path, const QString& operation);

public slots:
    void displayItem(const QString& path);
    void displayPixmap(const QPixmap& p);
    void slotEditItem();
    void slotOperateItem();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_currentPath;
    Thumbnail m_picture;
    QPixmap m_displayPicture;
    QMenu* m_contextMenu = nullptr;
};

} // namespace QMViewer
