/*
 * Builds the guitar's note finder by handing a new guitar board and the guitar's fixed look to
 * assemble.
 */
#include "GuitarNotesFinder.h"

#include "GuitarBoard.h"

namespace REDerur {

namespace {

const NotesFinderLook look = {
    "DecoratedNotesWidgetGuitar", "guitar", true, 1.3f, 8, 22, 5, false, false,
    ":/guitarleft.jpg", ":/guitarright.jpg", "GuitarLeftLabel", "GuitarRightLabel",
};

} // namespace

GuitarNotesFinder::GuitarNotesFinder(QWidget* parent)
    : TrainingNotesFinder(parent)
{
    assemble(new GuitarBoard, look);
}

} // namespace REDerur
