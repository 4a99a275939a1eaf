/*
 * Builds the bass's training note finder by handing assemble a new bass board and the bass's look
 * record.
 */
#include "BassNotesFinder.h"

#include "BassBoard.h"

namespace REDerur {

namespace {

const NotesFinderLook look = {
    "DecoratedNotesWidgetBass", "Bass", true, 1.94f, 15, 25, 12, false, true,
    ":/bassleft.jpg", ":/bassright.jpg", "BassLeftLabel", "BassRightLabel",
};

} // namespace

BassNotesFinder::BassNotesFinder(QWidget* parent)
    : TrainingNotesFinder(parent)
{
    assemble(new BassBoard, look);
}

} // namespace REDerur
