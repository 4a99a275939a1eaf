#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

namespace QMWidgets {

// A small picture of the annotated screenshot that drags it out as a PNG
// file written into the user data folder.
class NoteEditDragPreview : public QWidget
{
    Q_OBJECT

public:
    explicit NoteEditDragPreview(QWidget* parent = nullptr);

    // Writes the picture as the first of "CropAndNoteDrag.png",
    // "CropAndNoteDrag1.png" ... "CropAndNoteDrag31.png" that can be written and
    // returns its path; empty when none can.
    QString exportPicture() const;
    void startDrag();
    QPixmap pixmap() const;
    // The picture at the preview's size, drawn for the screen's device pixel
    // ratio: what the preview shows and what a drag carries.
    QPixmap shownPicture() const;

public slots:
    void slotSetPixmap(const QPixmap& pixmap);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
    QPoint m_dragStart;
};

} // namespace QMWidgets
