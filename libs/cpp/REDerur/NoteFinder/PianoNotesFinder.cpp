/*
 * Builds the piano panel: a PianoBoard becomes the panel's board, the staff is dressed and flanked
 * with the look's pictures, and then the panel is laid out. Staff and board are wired both ways,
 * so a staff note marks a key and a clicked key shows on the staff; no training signals are
 * connected.
 */
#include "PianoNotesFinder.h"

#include "DecoratedNotesWidget.h"
#include "PianoBoard.h"

namespace REDerur {

namespace {

const NotesFinderLook look = {
    nullptr, "piano", false, 1.0f, 0, 27, 0, false, false,
    ":/pianoleft.png", ":/pianoright.png", "PianoLeftLabel", "PianoRightLabel",
};

} // namespace

PianoNotesFinder::PianoNotesFinder(QWidget* parent)
    : NotesFinderPanel(parent)
{
    PianoBoard* board = new PianoBoard;
    m_board = board;
    dressStaff(look);
    addSidePictures(look);
    connect(m_staff, &DecoratedNotesWidget::noteChanged, board, &PianoBoard::slotSetNote);
    connect(board, &PianoBoard::noteChanged, m_staff, &DecoratedNotesWidget::slotShowNote);
    layOut();
}

} // namespace REDerur
