#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

// Common look of the toolkit's widgets: object names the application style
// sheet selects, flat buttons, configurable window transparency.
namespace QMWidgets {

void setObjectNameAndToolTip(QWidget* w, const QString& name, const QString& toolTip);
void stylePushButton(QPushButton* b);
void styleIconButton(QPushButton* b);

// Opacity 1.3 - value / 100 from "TransparencyParameters/<name>" (default 35).
qreal transparencyOpacity(const QString& name);
void applyChartDialogOpacity(QWidget* w);
// Also applies to every menu below w.
void applyContextMenuOpacity(QWidget* w);

// The part of the screen a grab covers for a screen rectangle and scale factor.
QRect scaledGrabRect(const QRect& screen, qreal scale);
QPixmap grabDesktop();

} // namespace QMWidgets
