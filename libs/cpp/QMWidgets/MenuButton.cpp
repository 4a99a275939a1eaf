#include "MenuButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace QMWidgets {

namespace {

// The white caption needs a dark button under it, whatever the style's own
// button colour is.
void darken(QPushButton* button)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QColor(52, 52, 54));
    palette.setColor(QPalette::ButtonText, QColor(211, 211, 211));
    button->setPalette(palette);
}

} // namespace

MenuButton::MenuButton(QWidget* parent)
    : QPushButton(parent)
{
    darken(this);
}

MenuButton::MenuButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    darken(this);
}

void MenuButton::paintEvent(QPaintEvent*)
{
    // The button's own text moves to the upper half, so that "Menu" in the
    // lower half does not run over it.
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString text = option.text;
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const int half = height() / 2;
    p.setPen(option.palette.color(QPalette::ButtonText));
    p.drawText(QRect(0, 0, width(), half), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic, text);
    p.setPen(Qt::white);
    p.drawText(QRect(0, half, width(), height() / 2), Qt::AlignHCenter | Qt::AlignVCenter, tr("Menu"));
}

} // namespace QMWidgets
