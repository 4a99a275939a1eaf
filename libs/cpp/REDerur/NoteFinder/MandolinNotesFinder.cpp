/*
 * Builds the mandolin's note finder by handing a new mandolin board and the mandolin's fixed look
 * to assemble.
 */
#include "MandolinNotesFinder.h"

#include "MandolinBoard.h"

namespace REDerur {

namespace {

const NotesFinderLook look = {
    "DecoratedNotesWidgetMandolin", "Mandolin", true, 1.42f, 6, 17, 5, true, false,
    ":/mandolinleft.jpg", ":/mandolinright.jpg", "MandolinLeftLabel", "MandolinRightLabel",
};

} // namespace

MandolinNotesFinder::MandolinNotesFinder(QWidget* parent)
    : TrainingNotesFinder(parent)
{
    assemble(new MandolinBoard, look);
}

} // namespace REDerur
