/*
 * A dialog titled "Join us" whose content is a JoinWidget, passed to layoutPanelDialog with a
 * Close label.
 */
#include "JoinDialog.h"

#include "JoinWidget.h"
#include "TellDialog.h"

namespace QMWidgets {

JoinDialog::JoinDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Join us"));
    setObjectName(QStringLiteral("Dialog"));
    layoutPanelDialog(this, nullptr, new JoinWidget, tr("&Close"));
}

} // namespace QMWidgets
