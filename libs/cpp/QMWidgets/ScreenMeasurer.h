#pragma once

#include "ScreenCropper.h"

namespace QMWidgets {

// The cropper's window as an on-screen ruler: while the user drags, the
// rectangle and its size in pixels are drawn; nothing is cropped or saved.
class ScreenMeasurer : public ScreenCropper
{
    Q_OBJECT

public:
    explicit ScreenMeasurer(QWidget* parent = nullptr);

    void setupSaveLocation() override;
    QString helpText() const override;

    // The label drawn for a selection between two points, corners inclusive.
    static QString sizeLabel(const QPoint& start, const QPoint& end, double scale);

signals:
    void done();
    void doQuit();

public slots:
    void slotClose() override;
    void grabScreen() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

} // namespace QMWidgets
