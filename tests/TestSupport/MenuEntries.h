#pragma once

#include <QAction>
#include <QMenu>
#include <QStringList>

namespace ArpelioTest {

// A menu's entry texts in order, "-" for a separator; optionally only the visible ones.
inline QStringList menuEntries(const QMenu* menu, bool visibleOnly = false)
{
    QStringList texts;
    const auto actions = menu->actions();
    for (const QAction* action : actions) {
        if (!visibleOnly || action->isVisible())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

// The first entry with the text, or null.
inline QAction* menuEntry(const QMenu* menu, const QString& text)
{
    const auto actions = menu->actions();
    for (QAction* action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace ArpelioTest
