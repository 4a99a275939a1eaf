#pragma once

#include "DecoratedNotesWidget.h"
#include "NotesFinderPanel.h"

#include <functional>

namespace REDerur {

// A note finder that also trains: the board's "Training" turns the staff
// into the trainer, whose requests for a note the board answers, and "Find
// Note" is refused while a training run goes on.
class TrainingNotesFinder : public NotesFinderPanel
{
    Q_OBJECT

public slots:
    // Refused, with a message, while the trainer runs.
    void slotSetFindNoteMode();
    void slotSetTraningMode();

protected:
    explicit TrainingNotesFinder(QWidget* parent);

    // Wires a board (a BoardBase or the guitar's) to the staff and builds
    // the panel in find-note mode.
    template<class Board>
    void assemble(Board* board, const NotesFinderLook& look);

private:
    std::function<void()> m_checkTrainingButton;
};

template<class Board>
void TrainingNotesFinder::assemble(Board* board, const NotesFinderLook& look)
{
    m_board = board;
    connect(board, &Board::traningSelected, this, &TrainingNotesFinder::slotSetTraningMode);
    connect(board, &Board::findNoteSelected, this, &TrainingNotesFinder::slotSetFindNoteMode);
    connect(m_staff, &DecoratedNotesWidget::needNextNote, board, &Board::slotNextNote);
    connect(m_staff, &DecoratedNotesWidget::trainingStarted, board, &Board::slotSetInTraining);
    m_checkTrainingButton = [board] { board->checkTrainingButton(); };

    dressStaff(look);
    addSidePictures(look);

    connect(m_staff, &DecoratedNotesWidget::noteChanged, board, &Board::slotSetNote);
    connect(board, &Board::noteChanged, m_staff, &DecoratedNotesWidget::slotShowNote);

    layOut();
    slotSetFindNoteMode();
}

} // namespace REDerur
