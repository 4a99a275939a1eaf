/*
 * Builds the banjo's training note finder by handing assemble a new banjo board and the banjo's
 * look record.
 */
#include "BanjoNotesFinder.h"

#include "BanjoBoard.h"

namespace REDerur {

namespace {

const NotesFinderLook look = {
    "DecoratedNotesWidgetBanjo", "Banjo", true, 1.42f, 8, 19, 5, true, false,
    ":/banjoleft.jpg", ":/banjoright.jpg", "BanjoLeftLabel", "BanjoRightLabel",
};

} // namespace

BanjoNotesFinder::BanjoNotesFinder(QWidget* parent)
    : TrainingNotesFinder(parent)
{
    assemble(new BanjoBoard, look);
}

} // namespace REDerur
