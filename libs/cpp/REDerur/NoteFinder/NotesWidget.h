#pragma once

#include <QFrame>
#include <QMap>
#include <QPixmap>
#include <QStringList>

class QLabel;
class QPainter;
class QPushButton;

namespace REDerur {

// The note finder's staff: a grand staff (or one of its halves) with clefs and
// one note head that follows the pointer. Every change of the named note is
// written into the note label (letter, octave and solfege name with the
// accidental) and announced; a press sounds the note. Three exclusive buttons
// choose the accidental. A note from outside (the panel's board) is placed
// from the instrument's position table.
//
// Geometry: u = height * scale / line count; line i lies at i*u - offset*u,
// lines 10..14 are the treble staff, 15 middle C, 16..20 the bass staff. Step
// k (half a spacing) names the note with k = 58 - 7*octave - letter index:
// 30 is C4, 58 is C0, -4 is B8.
class NotesWidget : public QFrame
{
    Q_OBJECT

public:
    explicit NotesWidget(QWidget* parent = nullptr);

    // Each stores its value only; the position table follows at the next resize.
    void setScale(const float& scale);
    void setFirstLine(const int& line);
    void setLineCount(const int& count);
    void setLineOffset(const int& offset);
    void setHideBassStaff(bool hide);
    void setHideTrebleStaff(bool hide);
    void setInstrument(const QString& instrument);

    bool isFlat() const;
    bool isSharp() const;
    bool isNatural() const;
    int lineCount() const;
    float lineSpacing() const;
    float noteIndent() const;
    float ledgerHalfLength() const;
    // (10, table y), or (10, 0) for a note without an entry.
    QPoint notePosition(const QString& note) const;

    // Writes the label with the buttons' sign and emits noteChanged.
    void announceNote(const QString& note, const QString& solfege);
    void setNoteLabel(const QString& note, const QString& solfege, int sign);
    void updateNotePositions();

    // The step whose line or space is nearest to a pointer y at the current
    // size and parameters.
    int stepAt(int y) const;
    // The note of a step ("C4" for 30), "" outside -4..58.
    static QString noteOfStep(int step);
    // The step of a natural note name ("C4" gives 30), or a value outside
    // -4..58 for anything else.
    static int stepOfNote(const QString& note);

    // Test seams.
    QString currentNote() const;
    // What a press on the current note plays, "" when it names no note.
    QString samplePath() const;

signals:
    void noteChanged(const QString& note, int sign);

public slots:
    void slotShowNote(const QString& note, int sign);
    void slotSetFlat();
    void slotSetSharp();
    void slotSetNatural();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Draws the head and its accidental and names the note under the pointer.
    void paintNote(QPainter& painter);

private:
    int sign() const;
    // The current note with the buttons' accidental in sample spelling ("Cd4").
    QString spelledNote() const;
    // A y inside the step, as close to the table's y as the step allows.
    int yInsideStep(int tableY, int step) const;

    int m_x = 0;
    int m_y = 0;
    QStringList m_solfege;
    QString m_currentNote;
    QLabel* m_noteLabel = nullptr;
    QPushButton* m_flatButton = nullptr;
    QPushButton* m_sharpButton = nullptr;
    QPushButton* m_naturalButton = nullptr;
    QPixmap m_noteHead;
    QMap<QString, int> m_notePositions;
    QString m_instrument;
    float m_scale = 1.0f;
    int m_firstLine = 0;
    int m_lineCount = 27;
    int m_lineOffset = 0;
    QPixmap m_trebleClef;
    QPixmap m_bassClef;
    bool m_clefsNeedScaling = true;
    bool m_headNeedsScaling = true;
    bool m_hideBassStaff = false;
    bool m_hideTrebleStaff = false;
};

} // namespace REDerur
