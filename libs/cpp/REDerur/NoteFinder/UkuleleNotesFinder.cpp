/*
 * Builds the ukulele panel by passing a new UkuleleBoard and this file's look to assemble, which
 * wires board and staff and starts in find-note mode.
 */
#include "UkuleleNotesFinder.h"

#include "UkuleleBoard.h"

namespace REDerur {

namespace {

const NotesFinderLook look = {
    "DecoratedNotesWidgetUkulele", "Ukulele", true, 1.6f, 8, 16, 6, true, false,
    ":/ukuleft.jpg", ":/ukuright.jpg", "UkuleleLeftLabel", "UkuleleRightLabel",
};

} // namespace

UkuleleNotesFinder::UkuleleNotesFinder(QWidget* parent)
    : TrainingNotesFinder(parent)
{
    assemble(new UkuleleBoard, look);
}

} // namespace REDerur
