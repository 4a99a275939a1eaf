#pragma once

#include <QLineEdit>

class QPushButton;

namespace QMWidgets {

// A one-line filter field: a search icon and a hint while empty, a clear
// button while it holds text; Escape anywhere in the window empties it.
class SearchFilter : public QLineEdit
{
    Q_OBJECT

public:
    explicit SearchFilter(QWidget* parent = nullptr);

    QPushButton* clearButton() const;

public slots:
    void slotTextChanged(const QString& t);
    void slotClearClicked();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPushButton* m_clearButton = nullptr;
};

} // namespace QMWidgets
