#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QString>
#include <QVector>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace REDerur {

class NotesLernStatistic;

// The notes trainer: Start/Stop, a clock and twelve note keys laid out like an
// octave of a keyboard under the statistics panel. While it runs, every key
// press is judged against the note last given to setNote(), counted, recorded
// under the pressed key, and the next note is asked for, right or wrong.
// It knows nothing of boards or staffs: needNextNote() must come back as a
// setNote() call.
class NotesTrainerWidget : public QFrame
{
    Q_OBJECT

public:
    explicit NotesTrainerWidget(QWidget* parent = nullptr);

    // The note ("C4") and its sign (-1 flat, 0 natural, 1 sharp) that the next
    // key press is judged against.
    void setNote(const QString& note, int sign);
    bool isStarted() const;
    void setKeysDisabled(bool disabled);
    static void styleKey(QPushButton* key);

    // The clock's text for a run of the given length; the hours go on past 24.
    static QString clockText(qint64 elapsedMs);
    // Test seam: where the clock reads the milliseconds since Start; an empty
    // function goes back to the monotonic clock.
    void setElapsedSource(std::function<qint64()> source);

signals:
    void needNextNote();
    void trainingStarted(bool started);

public slots:
    void slotStartClicked(bool checked);
    void slotTimeOut();
    void slotCClicked();
    void slotCDClicked();
    void slotDClicked();
    void slotDDClicked();
    void slotEClicked();
    void slotFClicked();
    void slotFDClicked();
    void slotGClicked();
    void slotGDClicked();
    void slotAClicked();
    void slotADClicked();
    void slotBClicked();

private:
    // Judges the answer given with key number index (0 for C .. 11 for B).
    void answer(int index);
    qint64 elapsed() const;

    QTimer* m_timer = nullptr;
    QLabel* m_timeLabel = nullptr;
    QPushButton* m_startButton = nullptr;
    // Monotonic, so a run past midnight or a change of the system clock
    // keeps counting; invalid until the first Start.
    QElapsedTimer m_startTime;
    std::function<qint64()> m_elapsedSource;
    QString m_note;
    int m_sign = 0;
    NotesLernStatistic* m_statistic = nullptr;
    QVector<QPushButton*> m_keys;
};

} // namespace REDerur
