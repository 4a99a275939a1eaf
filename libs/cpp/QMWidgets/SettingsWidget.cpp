/*
 * Base settings page: a plain constructor and an apply slot that does nothing.
 */
#include "SettingsWidget.h"

namespace QMWidgets {

SettingsWidget::SettingsWidget(QWidget* parent)
    : QWidget(parent)
{
}

void SettingsWidget::slotApply()
{
}

} // namespace QMWidgets
