#pragma once

#include <QIcon>
#include <QString>

namespace QMWidgets {

// Makes the note editor's drawn pictures (cursors, tool and button icons,
// thickness icons, the preview's glass) available under ":/".
void initNoteEditorPictures();

// The icon ":/" + name + ".png" of a button of the note editor.
QIcon noteEditorIcon(const QString& name);

} // namespace QMWidgets
