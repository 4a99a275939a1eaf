#pragma once

#include "BaseMainPage.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace REDerur {

class ChordsButtonsPanel;
class ChordView;
class Transposer;

// The common base of the instrument chord pages: the root and quality buttons,
// the chord view and the transposer under the page's menu bar, and the two
// tables of 132 chords (sample paths and fingering) that the instrument fills.
class ChordsMainPage : public BaseMainPage
{
    Q_OBJECT

public:
    static constexpr int chordCount = 132;

    explicit ChordsMainPage(QWidget* parent = nullptr);

    int transposerIndex() const;
    void setTransposerIndex(int index);
    QStringList transposerChords() const;
    void setTransposerChords(const QStringList& chords);
    void reloadSoundState();
    void reloadFavorites();
    // Selects the chord on the buttons panel, which shows it.
    void setChord(const QString& name);
    QString chordName() const;
    void setInstrument(const QString& id);

    // Fills samples and fingerings for every chord index 0 to 131.
    virtual void fillChords() = 0;

public slots:
    void slotSetChordAndName(int index, const QString& name);
    // Plays the shown chord, as slotPlayChord.
    void slotPlay();
    // Starts one player per non-empty path at once, unless the last play's
    // turn of the event loop has not ended: then the paths wait for it, in
    // place of any that were waiting, so presses that pile up while this
    // thread is behind sound only the newest.
    void slotPlayChord(const QStringList& files);

protected:
    void showEvent(QShowEvent* event) override;

    ChordView* chordView = nullptr;
    // Entry i: one sample path per string or key of chord i, empty for a silent one.
    QVector<QStringList> samples;
    // Entry i: chord i's values, one per string or key.
    QVector<QVector<int>> fingerings;
    // The resources directory the sample file names are prefixed with.
    QString dataDir;

private slots:
    void slotPlayTurnEnded();

private:
    void startChord(const QStringList& files);

    ChordsButtonsPanel* m_buttonsPanel = nullptr;
    Transposer* m_transposer = nullptr;
    int m_currentIndex = 0;
    // A chord was started and the event loop has not yet come round since.
    bool m_playTurnOpen = false;
    bool m_chordWaiting = false;
    QStringList m_waitingChord;
};

} // namespace REDerur
