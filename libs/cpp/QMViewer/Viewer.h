#pragma once

#include "PreviewArea.h"

#include <QStringList>

class QTimer;

namespace QMViewer {

// A preview that steps through a list of picture files with the keys
// (Space and PageDown back, PageUp forward, both wrapping) and runs a slide
// show backwards through the list.
class Viewer : public PreviewArea
{
    Q_OBJECT

public:
    explicit Viewer(QWidget* parent = nullptr);

    QStringList items() const;
    // The index of the current item; the list's size when the shown picture
    // is not in the list.
    int position() const;
    bool isSlideShowRunning() const;

signals:
    void hideMe();

public slots:
    void slotSetItems(const QList<QString>& items);
    void slotSlideShow();
    void slotShowNext();
    void slotShowPrevious();
    void slotTimeOut();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void stopSlideShow();

    QStringList m_items;
    int m_position = 0;
    QTimer* m_slideTimer = nullptr;
};

} // namespace QMViewer
