#pragma once

#include <QMenu>

class QAction;

namespace QMWidgets {

// The application's own commands: rating or updates, share, join, more apps,
// contact, support page, about and quit. Entries call the application's slots;
// "Quit" only emits quitPressed(), so the owner decides what quitting means.
class AppMenu : public QMenu
{
    Q_OBJECT

public:
    explicit AppMenu(QWidget* parent = nullptr);

    void hideSupportPage();
    void hideRate();
    void hideMoreApps();
    void hideShare();
    void hideJoin();

signals:
    void quitPressed();

private:
    QAction* m_rateAction = nullptr;
    QAction* m_shareAction = nullptr;
    QAction* m_joinAction = nullptr;
    QAction* m_moreAppsAction = nullptr;
    QAction* m_supportPageAction = nullptr;
};

} // namespace QMWidgets
