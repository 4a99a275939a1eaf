#pragma once

#include <QFrame>

namespace REDerur {

class NotesTrainerWidget;
class NotesWidget;

// The middle of a note-finder panel: the staff in find-note mode, the notes
// trainer in training mode, one of them shown at a time. Notes handed in go to
// both; the staff's and the trainer's signals come out under their own names.
class DecoratedNotesWidget : public QFrame
{
    Q_OBJECT

public:
    explicit DecoratedNotesWidget(QWidget* parent = nullptr);

    // True while the trainer's Start/Stop button is checked.
    bool isTraining() const;

    // The staff's drawing parameters, passed on unchanged.
    void setScale(const float& scale);
    void setFirstLine(const int& line);
    void setLineCount(const int& count);
    void setLineOffset(const int& offset);
    void setHideBassStaff(bool hide);
    void setHideTrebleStaff(bool hide);
    void setInstrument(const QString& instrument);

    // Test seams.
    NotesWidget* staff() const;
    NotesTrainerWidget* trainer() const;

signals:
    void noteChanged(const QString& note, int sign);
    void needNextNote();
    void trainingStarted(bool started);

public slots:
    void slotShowNote(const QString& note, int sign);
    void slotSetTraningMode();
    void slotSetFindNoteMode();

private:
    NotesWidget* m_staff = nullptr;
    NotesTrainerWidget* m_trainer = nullptr;
};

} // namespace REDerur
