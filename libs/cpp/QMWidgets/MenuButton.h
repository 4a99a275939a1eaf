#pragma once

#include <QPushButton>

namespace QMWidgets {

// A push button that writes "Menu" in white over the lower half of its look.
class MenuButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MenuButton(QWidget* parent = nullptr);
    explicit MenuButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace QMWidgets
