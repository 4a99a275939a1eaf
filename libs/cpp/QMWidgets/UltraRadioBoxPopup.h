#pragma once

#include <QWidget>

namespace QMWidgets {

// The frameless window of an UltraRadioBox that lists the other options; it
// hides itself when its window is deactivated.
class UltraRadioBoxPopup : public QWidget
{
    Q_OBJECT

public:
    explicit UltraRadioBoxPopup(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    bool isMouseInside() const;

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_mouseInside = false;
};

} // namespace QMWidgets
