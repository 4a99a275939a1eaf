#pragma once

#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;

namespace REDerur {

// Asks which favourite to delete: a list of names, "&Delete" accepts and
// "&Cancel" rejects. The transposer keeps one and refills it.
class FavoritesDeleteDlg : public QDialog
{
    Q_OBJECT

public:
    explicit FavoritesDeleteDlg(QWidget* parent = nullptr);

    // The current row's text, empty when the list is empty.
    QString selectedName() const;
    // Inserts the name as the new first row.
    void addName(const QString& name);
    void clearNames();

    QListWidget* nameList() const;
    QPushButton* cancelButton() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QListWidget* m_nameList = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

} // namespace REDerur
