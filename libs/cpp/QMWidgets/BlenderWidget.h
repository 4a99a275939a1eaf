#pragma once

#include <QLabel>

namespace QMWidgets {

// The shading label laid over the main widget; its look comes from the style
// sheet ("MainWidgetBlender").
class BlenderWidget : public QLabel
{
    Q_OBJECT

public:
    explicit BlenderWidget(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace QMWidgets
