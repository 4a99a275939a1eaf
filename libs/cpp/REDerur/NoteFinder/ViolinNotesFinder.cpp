/*
 * Builds the violin panel by passing a new ViolinBoard and this file's look to assemble, which
 * wires board and staff and starts in find-note mode.
 */
#include "ViolinNotesFinder.h"

#include "ViolinBoard.h"

namespace REDerur {

namespace {

const NotesFinderLook look = {
    "DecoratedNotesWidgetViolin", "Violin", true, 1.55f, 8, 17, 6, true, false,
    ":/violinleft.jpg", ":/violinright.jpg", "ViolinLeftLabel", "ViolinRightLabel",
};

} // namespace

ViolinNotesFinder::ViolinNotesFinder(QWidget* parent)
    : TrainingNotesFinder(parent)
{
    assemble(new ViolinBoard, look);
}

} // namespace REDerur
