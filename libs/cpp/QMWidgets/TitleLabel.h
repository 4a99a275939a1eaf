#pragma once

#include <QLabel>
#include <QPoint>

namespace QMWidgets {

// The title bar of a frameless window: dragging it moves the window, and an
// optional overlay window stays glued to it while the window moves.
class TitleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TitleLabel(QWidget* parent = nullptr);
    ~TitleLabel() override;

    // Takes ownership of w; the previous overlay is deleted.
    void setOverlay(QWidget* w, const QPoint& offset);
    QWidget* overlay() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void placeOverlay();

    QPoint m_pressPos;
    QPoint m_overlayOffset;
    QWidget* m_overlay = nullptr;
    QWidget* m_watchedWindow = nullptr;
};

} // namespace QMWidgets
