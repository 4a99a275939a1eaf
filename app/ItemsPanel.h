#pragma once

#include <QDialog>

class QBoxLayout;
class QButtonGroup;
class QLabel;
class QPushButton;

// The instrument chooser: one picture button per instrument with its caption
// under it, in three rows, and "Cancel". A click on an instrument emits the
// button's object name ("BanjoItem", ...) and closes the dialog. The pictures
// come from the application style sheet by those object names.
class ItemsPanel : public QDialog
{
    Q_OBJECT

public:
    explicit ItemsPanel(QWidget* parent = nullptr);

signals:
    void itemChanged(const QString& item);

public slots:
    void slotItemClicked();

private:
    void createItemButton(QPushButton* button, const QString& objectName);
    void createItemLabel(QLabel* label);
    QBoxLayout* createItemLayout(QPushButton* button, QLabel* label);

    QButtonGroup* m_items = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
