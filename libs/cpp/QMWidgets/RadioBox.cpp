/*
 * Turns any added buttons into a single-choice group laid out in one box direction. addButton
 * makes each button checkable and routes its click to slotButtonClicked, which leaves only the
 * clicked button checked.
 */
#include "RadioBox.h"

#include <QAbstractButton>

namespace QMWidgets {

RadioBox::RadioBox(QBoxLayout::Direction direction, QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    QPalette palette;
    palette.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::green));
    setPalette(palette);
    m_layout = new QBoxLayout(direction);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setLayout(m_layout);
}

void RadioBox::addButton(QAbstractButton* button)
{
    // The button is checkable so that the slot's setChecked calls take effect.
    button->setCheckable(true);
    m_layout->addWidget(button);
    connect(button, &QAbstractButton::clicked, this, &RadioBox::slotButtonClicked);
}

void RadioBox::slotButtonClicked()
{
    // sender() is null when the slot is called directly rather than through a signal, and then
    // nothing changes.
    auto* clicked = qobject_cast<QAbstractButton*>(sender());
    if (!clicked)
        return;
    // The search covers every button under this widget, nested ones included. Clicking a checked
    // button first toggles it off; the loop and the line after it check it again.
    const QList<QAbstractButton*> buttons = findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons)
        button->setChecked(false);
    clicked->setChecked(true);
}

} // namespace QMWidgets
