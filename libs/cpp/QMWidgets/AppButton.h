#pragma once

#include <QPushButton>

namespace QMWidgets {

class AppMenu;

// A push button that opens the application menu and passes its quitPressed() on.
class AppButton : public QPushButton
{
    Q_OBJECT

public:
    explicit AppButton(QWidget* parent = nullptr);

    void hideSupportPage();
    void hideRate();
    void hideMoreApps();
    void hideShare();
    void hideJoin();

signals:
    void quitPressed();

private:
    AppMenu* m_menu = nullptr;
};

} // namespace QMWidgets
