/*
 * Helpers that give widgets the object names and flat look the application style sheet expects,
 * set window opacity from the "TransparencyParameters" settings, and grab the primary screen.
 */
#include "WidgetStyle.h"

#include "App.h"
#include "FocusFontRoom.h"
#include "Os/Os.h"

#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

namespace QMWidgets {

void setObjectNameAndToolTip(QWidget* w, const QString& name, const QString& toolTip)
{
    w->setObjectName(name);
    // An empty tool tip leaves any earlier one in place.
    if (!toolTip.isEmpty())
        w->setToolTip(toolTip);
}

void stylePushButton(QPushButton* b)
{
    b->setObjectName(QStringLiteral("PushButton"));
    b->setFlat(true);
    b->setMinimumHeight(32);
    // The sheet's focused look draws a larger font than the button measures with.
    new FocusFontRoom(b);
}

void styleIconButton(QPushButton* b)
{
    b->setFlat(true);
    b->setFixedSize(32, 32);
}

qreal transparencyOpacity(const QString& name)
{
    const App* app = App::instance();
    // Without an App instance the default 35 is used; a value of 30 gives opacity 1.0, 100 gives
    // 0.3, and values under 30 give more than 1.
    const int value = app ? app->value(QStringLiteral("TransparencyParameters/") + name, 35).toInt() : 35;
    // Single precision on purpose: the default 35 gives 0.9499999523.
    const float opacity = 1.3f - float(value) / 100.0f;
    return double(opacity);
}

void applyChartDialogOpacity(QWidget* w)
{
    w->setWindowOpacity(transparencyOpacity(QStringLiteral("ChartDialogs")));
}

void applyContextMenuOpacity(QWidget* w)
{
    const qreal opacity = transparencyOpacity(QStringLiteral("ContextMenus"));
    w->setWindowOpacity(opacity);
    const QList<QMenu*> menus = w->findChildren<QMenu*>();
    // Every QMenu anywhere below w gets the same opacity, not just the direct children.
    for (QMenu* menu : menus)
        menu->setWindowOpacity(opacity);
}

QRect scaledGrabRect(const QRect& screen, qreal scale)
{
    // Only the size is scaled, with the fraction dropped: (0, 0, 1366, 768) at 1.25 gives 1707 by
    // 960.
    return QRect(screen.x(), screen.y(), int(screen.width() * scale), int(screen.height() * scale));
}

QPixmap grabDesktop()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the result is a null pixmap.
    if (!screen)
        return QPixmap();
    // Window 0 is the desktop's root window; the rectangle is in its coordinates.
    const QRect r = scaledGrabRect(screen->geometry(), Os::scaleFactor());
    return screen->grabWindow(0, r.x(), r.y(), r.width(), r.height());
}

} // namespace QMWidgets
