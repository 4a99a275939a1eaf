/*
 * Implements the two mode slots that assemble wires to the board. Training passes straight to the
 * staff. Find-note passes only when no training runs; otherwise it re-checks the board's training
 * button through the stored callback and shows a message.
 */
#include "TrainingNotesFinder.h"

#include "QMWidgets/MMessageBox.h"

namespace REDerur {

TrainingNotesFinder::TrainingNotesFinder(QWidget* parent)
    : NotesFinderPanel(parent)
{
}

void TrainingNotesFinder::slotSetFindNoteMode()
{
    if (!m_staff->isTraining()) {
        m_staff->slotSetFindNoteMode();
        return;
    }
    // The board's "Find Note" is already checked: put "Training" back.
    if (m_checkTrainingButton)
        m_checkTrainingButton();
    QMWidgets::MMessageBox::information(this, tr("Info"), tr("Please, stop the training to be able to do other actions."),
        QMessageBox::Ok, QMessageBox::NoButton);
}

void TrainingNotesFinder::slotSetTraningMode()
{
    m_staff->slotSetTraningMode();
}

} // namespace REDerur
