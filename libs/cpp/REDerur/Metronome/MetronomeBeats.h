#pragma once

#include <QFrame>
#include <QVector>

class QLabel;

namespace REDerur {

// A row of twelve beat lamps, of which the first n are shown; a lamp is lit
// by being enabled, at most one at a time.
class MetronomeBeats : public QFrame
{
    Q_OBJECT

public:
    explicit MetronomeBeats(QWidget* parent = nullptr);

    // Lights lamp i (0 to 11), shown or not; other values change nothing.
    void highlightBeat(int i);
    int beatsCount() const;

    // Test seam: the twelve lamps, left to right.
    const QVector<QLabel*>& lamps() const;

public slots:
    // Shows lamps 0 to n - 1 and hides the rest; n above 12 is ignored.
    void slotSetBeats(int n);

private:
    QVector<QLabel*> m_lamps;
    int m_beatsCount = 0;
};

} // namespace REDerur
