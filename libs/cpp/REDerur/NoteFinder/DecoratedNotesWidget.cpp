/*
 * Holds a staff and a notes trainer in one vertical layout and switches between them: find-note
 * mode shows the staff, training mode shows the trainer. Their signals are forwarded signal to
 * signal, and each note shown is handed to both, so either one is current when the mode changes.
 */
#include "DecoratedNotesWidget.h"

#include "NotesTrainerWidget.h"
#include "NotesWidget.h"

#include <QVBoxLayout>

namespace REDerur {

DecoratedNotesWidget::DecoratedNotesWidget(QWidget* parent)
    : QFrame(parent)
{
    setMinimumSize(400, 300);
    setObjectName(QStringLiteral("DecoratedNotesWidget"));

    m_trainer = new NotesTrainerWidget;
    connect(m_trainer, &NotesTrainerWidget::needNextNote, this, &DecoratedNotesWidget::needNextNote);
    connect(m_trainer, &NotesTrainerWidget::trainingStarted, this, &DecoratedNotesWidget::trainingStarted);

    m_staff = new NotesWidget;
    connect(m_staff, &NotesWidget::noteChanged, this, &DecoratedNotesWidget::noteChanged);

    // The trainer starts hidden, so a new widget opens in find-note mode.
    m_trainer->hide();

    QVBoxLayout* layout = new QVBoxLayout;
    layout->setContentsMargins(15, 15, 15, 15);
    layout->setSpacing(15);
    layout->addWidget(m_staff);
    layout->addWidget(m_trainer);
    setLayout(layout);
}

bool DecoratedNotesWidget::isTraining() const
{
    // Reports the trainer's started state, not which child is visible, so it can be false while
    // the trainer is shown.
    return m_trainer->isStarted();
}

void DecoratedNotesWidget::setScale(const float& scale)
{
    m_staff->setScale(scale);
}

void DecoratedNotesWidget::setFirstLine(const int& line)
{
    m_staff->setFirstLine(line);
}

void DecoratedNotesWidget::setLineCount(const int& count)
{
    m_staff->setLineCount(count);
}

void DecoratedNotesWidget::setLineOffset(const int& offset)
{
    m_staff->setLineOffset(offset);
}

void DecoratedNotesWidget::setHideBassStaff(bool hide)
{
    m_staff->setHideBassStaff(hide);
}

void DecoratedNotesWidget::setHideTrebleStaff(bool hide)
{
    m_staff->setHideTrebleStaff(hide);
}

void DecoratedNotesWidget::setInstrument(const QString& instrument)
{
    m_staff->setInstrument(instrument);
}

NotesWidget* DecoratedNotesWidget::staff() const
{
    return m_staff;
}

NotesTrainerWidget* DecoratedNotesWidget::trainer() const
{
    return m_trainer;
}

void DecoratedNotesWidget::slotShowNote(const QString& note, int sign)
{
    m_staff->slotShowNote(note, sign);
    // The trainer gets the note even while it is hidden, so it already holds the current note when
    // it is shown.
    m_trainer->setNote(note, sign);
}

void DecoratedNotesWidget::slotSetTraningMode()
{
    if (m_trainer->isVisible())
        return;
    // The staff is hidden before the trainer is shown, so only one of them is laid out at a time.
    m_staff->hide();
    m_trainer->show();
}

void DecoratedNotesWidget::slotSetFindNoteMode()
{
    if (m_staff->isVisible())
        return;
    m_trainer->hide();
    m_staff->show();
}

} // namespace REDerur
