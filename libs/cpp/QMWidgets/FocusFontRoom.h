#pragma once

#include <QObject>

class QPushButton;

namespace QMWidgets {

// Keeps a button wide enough for its text in the font its focused look draws
// it with. A style sheet may give the focus a larger font than the button's
// own, and the button's size hint knows only its own, so the focused text
// would be cut. Child of the button it watches.
class FocusFontRoom : public QObject
{
    Q_OBJECT

public:
    explicit FocusFontRoom(QPushButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The width the text takes when focused, beyond what it takes now.
    int extraWidth() const;
    void update();

    QPushButton* m_button;
    int m_ownMinimum; // the button's own, never given up
};

} // namespace QMWidgets
