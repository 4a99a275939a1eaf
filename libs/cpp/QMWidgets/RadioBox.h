#pragma once

#include <QBoxLayout>
#include <QWidget>

class QAbstractButton;

namespace QMWidgets {

// Checkable buttons in a row or column; a click checks the clicked button and
// unchecks all others.
class RadioBox : public QWidget
{
    Q_OBJECT

public:
    explicit RadioBox(QBoxLayout::Direction direction = QBoxLayout::LeftToRight, QWidget* parent = nullptr);

    void addButton(QAbstractButton* button);

public slots:
    void slotButtonClicked();

private:
    QBoxLayout* m_layout = nullptr;
};

} // namespace QMWidgets
