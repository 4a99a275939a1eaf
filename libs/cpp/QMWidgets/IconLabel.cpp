/*
 * A QLabel for the icon in a title bar; its mouse presses go straight on to QLabel.
 */
#include "IconLabel.h"

namespace QMWidgets {

IconLabel::IconLabel(QWidget* parent)
    : QLabel(parent)
{
}

void IconLabel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
}

} // namespace QMWidgets
