/*
 * Builds the balalaika's training note finder by handing assemble a new balalaika board and the
 * balalaika's look record.
 */
#include "BalalaikaNotesFinder.h"

#include "BalalaikaBoard.h"

namespace REDerur {

namespace {

const NotesFinderLook look = {
    "DecoratedNotesWidgetBalalaika", "Balalaika", true, 1.53f, 7, 15, 6, true, false,
    ":/balalaikaleft.jpg", ":/balalaikaright.jpg", "BalalaikaLeftLabel", "BalalaikaRightLabel",
};

} // namespace

BalalaikaNotesFinder::BalalaikaNotesFinder(QWidget* parent)
    : TrainingNotesFinder(parent)
{
    assemble(new BalalaikaBoard, look);
}

} // namespace REDerur
