#pragma once

#include <QWidget>

class QPushButton;
class QTextEdit;

namespace QMWidgets {

// The note text box of the note editor: a translucent text edit over the
// picture with Accept, Cancel and text-size buttons below it.
class NoteEditWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NoteEditWidget(QWidget* parent = nullptr);

    void hideAll();
    // Shows the box and gives the text edit the keyboard focus.
    void showAll();
    QTextEdit* textEdit() const;
    qreal fontPointSize() const;

signals:
    void cancelClicked();
    void okClicked();

public slots:
    // Select all the text and make it (and what is typed next) 5 points larger or smaller.
    void slotIncrease();
    void slotDecrease();

private:
    void changeSize(qreal step);

    QTextEdit* m_textEdit = nullptr;
    QPushButton* m_accept = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace QMWidgets
