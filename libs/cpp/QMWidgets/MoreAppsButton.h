#pragma once

#include <QPushButton>

class QMenu;
class QSignalMapper;

namespace QMWidgets {

// A push button with a menu of other applications; each entry opens its address.
class MoreAppsButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MoreAppsButton(QWidget* parent = nullptr);

    void addApp(const QPixmap& icon, const QString& title, const QString& url);
    void addStoreApp(const QPixmap& icon, const QString& title, const QString& name, const QString& id);
    void addMenuSeparator();
    // The action stays owned by the caller.
    void addMenuAction(QAction* action);

    // The application store's page of an application: the name lower-cased, the id as given.
    static QString storeAddress(const QString& name, const QString& id);

public slots:
    void slotCallUrl(const QString& url);

private:
    QMenu* m_menu = nullptr;
    QSignalMapper* m_urlMapper = nullptr;
};

} // namespace QMWidgets
