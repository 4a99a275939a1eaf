/*
 * Lets the base tab bar handle each mouse release, tab insertion and tab removal first, then emits
 * tabClicked or the new count.
 */
#include "ChordsTabBar.h"

namespace REDerur {

ChordsTabBar::ChordsTabBar(QWidget* parent)
    : QTabBar(parent)
{
}

void ChordsTabBar::mouseReleaseEvent(QMouseEvent* event)
{
    QTabBar::mouseReleaseEvent(event);
    emit tabClicked();
}

void ChordsTabBar::tabInserted(int index)
{
    QTabBar::tabInserted(index);
    // count() here already includes the tab just inserted.
    emit countChanged(count());
}

void ChordsTabBar::tabRemoved(int index)
{
    QTabBar::tabRemoved(index);
    emit countChanged(count());
}

} // namespace REDerur
