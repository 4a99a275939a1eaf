#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace REDerur {

// The metronome's tempo (38 to 208 beats per minute) with its down and up
// buttons, the six named tempo ranges, the switches of the visible and the
// audible tick and the beats-per-bar button with its menu. Every change goes
// out as a signal; the tempo is the tempo label's text.
class MetronomeControls : public QFrame
{
    Q_OBJECT

public:
    explicit MetronomeControls(QWidget* parent = nullptr);

    // The tempo label read as a number; 1000 when it holds none.
    int tempo() const;
    // Shows bpm and emits intervalChanged(bpm).
    void setTempo(int bpm);
    // Makes the range holding bpm current unless it already is.
    void selectRangeItem(int bpm);
    int beatsCount() const;

signals:
    void beatsCountChanged(int count);
    // Checked means that tick is switched off.
    void visibleTickChanged(bool checked);
    void audibleTickChanged(bool checked);
    // Carries the tempo in beats per minute.
    void intervalChanged(int bpm);

public slots:
    void slotBeatsCountChanged();
    void slotTempoInc();
    void slotTempoDec();
    void slotCurrentItemChanged();

private:
    QPushButton* m_visibleTickButton;
    QPushButton* m_audibleTickButton;
    QTreeWidget* m_rangeList;
    QPushButton* m_beatsButton;
    QPushButton* m_beatButton;
    QLabel* m_tempoLabel;
    QPushButton* m_tempoIncButton;
    QPushButton* m_tempoDecButton;
    int m_beatsCount;
};

} // namespace REDerur
