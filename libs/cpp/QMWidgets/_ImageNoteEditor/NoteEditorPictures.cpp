#include "NoteEditorPictures.h"

#include <QFile>

// Outside any namespace, as the resource macro needs.
static void initNoteEditorBundle()
{
    Q_INIT_RESOURCE(noteEditorPictures);
}

namespace QMWidgets {

void initNoteEditorPictures()
{
    static const bool done = (initNoteEditorBundle(), true);
    Q_UNUSED(done);
}

QIcon noteEditorIcon(const QString& name)
{
    initNoteEditorPictures();
    return QIcon(QStringLiteral(":/") + name + QStringLiteral(".png"));
}

} // namespace QMWidgets
