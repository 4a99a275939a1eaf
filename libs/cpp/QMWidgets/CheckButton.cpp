/*
 * A checkable button that turns each toggled() into onClicked() or offClicked(). It starts
 * unchecked, so nothing is emitted while it is built.
 */
#include "CheckButton.h"

namespace QMWidgets {

CheckButton::CheckButton(QWidget* parent)
    : QPushButton(parent)
{
    setCheckable(true);
    setChecked(false);
    connect(this, &QPushButton::toggled, this, &CheckButton::slotClicked);
}

void CheckButton::slotClicked(bool checked)
{
    if (checked)
        emit onClicked();
    else
        emit offClicked();
}

} // namespace QMWidgets
