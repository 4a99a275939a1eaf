#pragma once

#include <QFrame>

namespace REDerur {

// The share of right answers in green beside the wrong ones in red, with the
// right share as a whole percentage. Setting a count does not repaint; the
// owner calls update().
class NotesLernBar : public QFrame
{
    Q_OBJECT

public:
    explicit NotesLernBar(QWidget* parent = nullptr);

    void setWrong(const int& wrong);
    void setRight(const int& right);
    void incrementWrong();
    void incrementRight();
    void reset();
    int wrong() const;
    int right() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_wrong = 0;
    int m_right = 0;
};

} // namespace REDerur
