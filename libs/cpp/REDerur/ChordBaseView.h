#pragma once

#include <QPoint>
#include <QString>
#include <QVector>
#include <QWidget>

class QPainter;

namespace REDerur {

// Appends line and a line feed to fileName in the data directory unless the
// file already holds that line. Failures are not reported.
void appendLineOnce(const QString& fileName, const QString& line);

// Common base of the three chord views: the chord it shows, the instrument,
// the white background and dragging the view's picture out as an image.
class ChordBaseView : public QWidget
{
    Q_OBJECT

public:
    explicit ChordBaseView(QWidget* parent = nullptr);

    // Stores the chord and repaints.
    void setChord(int index, const QVector<int>& fingering, const QString& name);
    // Stores the instrument id ("banjo", "piano", ...); no repaint.
    void setInstrument(const QString& id);

    int chordIndex() const;
    QString chordName() const;
    QVector<int> fingering() const;
    QString instrument() const;

    // One character per key class C to B: "0" when pressed in either octave
    // of a piano fingering (value 0), "X" otherwise; missing values count as
    // not pressed.
    QString pianoKeyString() const;
    static QString pianoKeyString(const QVector<int>& fingering);

    // Drags what the view shows out as image data (copy only).
    void startDrag();

    // ":/" + resource prefix + "_resources/imgs/Chords/" + fileName.
    static QString chordPicturePath(const QString& fileName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    // Draws the picture at path scaled to fit the view, aspect kept, centred;
    // a missing picture draws nothing.
    void drawFittedPicture(QPainter* painter, const QString& path) const;
    // The piano picture "<prefix><key string>.png" with the chord name on a banner.
    void drawPianoPicture(QPainter* painter, const QString& prefix) const;
    // Sets the name font and the black pen and writes the chord name at the top.
    void drawChordName(QPainter* painter) const;
    QFont nameFont() const;
    // The view's own font at the given pixel size (at least 1).
    QFont fontOfSize(int pixelSize) const;

    bool isPiano() const;

private:
    QPixmap renderPixmap() const;

    QPoint m_dragStart;
    int m_chordIndex = 0;
    QString m_chordName;
    QVector<int> m_fingering;
    QString m_instrument;
};

} // namespace REDerur
