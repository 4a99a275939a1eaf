#pragma once

#include <QFrame>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

#include "MetronomeSchedule.h"

namespace QMMultiMedia {
class NativeAudioPlayer;
}

namespace REDerur {

class MetronomeBeats;
class MetronomeControls;
class MetronomeSound;

// The metronome: a black panel with a face that shows every beat, the beat
// lamps along its top and the controls near its bottom. It beats from its
// construction on: "bell.wav" on the first beat of a bar, "tick.wav" on the
// others, every 60000 / tempo ms.
//
// The beats lie on a grid of the exact interval (60 / tempo s) from the
// tempo's setting on the monotonic clock. The sounds are mixed onto that grid
// by the output stream's own thread (MetronomeSchedule, MetronomeSound), which
// knows the coming beats' sounds ahead, so a busy GUI thread delays no sound.
// The beat timer keeps its whole-millisecond interval; it is re-aimed at the
// grid whenever it has wandered off it, and each beat's face and lamp are
// shown when the stream plays that beat. Without an output stream, or for a
// file it cannot read, each sound has a media player of its own, created and
// loaded after the beat before, so that a beat only starts a player that is
// ready.
class Metronome : public QFrame
{
    Q_OBJECT

public:
    explicit Metronome(QWidget* parent = nullptr);
    ~Metronome() override;

    // Test seams.
    MetronomeControls* controls() const;
    MetronomeBeats* beats() const;
    QTimer* timer();
    QPixmap currentFace() const;
    // Plays every sound through a media player of its own, as when no output
    // stream can be opened.
    void useMediaPlayers();
    // Closes the output stream but keeps the sounds on the schedule, which
    // the test then mixes itself.
    void detachOutput();
    MetronomeSchedule* schedule();
    // The monotonic clock in ns that the grid and the faces follow.
    void setClock(const std::function<qint64()>& clock);

    // The face pictures, loaded and scaled to the widget on first use.
    QPixmap baseEyesLeftPixmap();
    QPixmap eyesRightPixmap();
    QPixmap beatPixmap();
    QPixmap muteEyesLeftPixmap();
    QPixmap muteEyesRightPixmap();
    QPixmap muteBeatPixmap();
    QPixmap eyesClosedPixmap();
    QPixmap eyesClosedMutePixmap();

signals:
    // Test seam: sent for every sound started, with its path and its player,
    // which deletes itself once the sound has ended or failed; no player for
    // a sound of the output stream, sent only when the stream holds it on its
    // beat.
    void soundStarted(const QString& path, QMMultiMedia::NativeAudioPlayer* player);

public slots:
    void slotTickIntervalChanged(int bpm);
    void slotTick();
    // Checked means that tick is switched off.
    void slotVisibleTickChanged(bool on);
    void slotAudibleTickChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void beat(bool advance);
    void tick(bool advance);
    void advance();
    void publishPattern();
    void showWhenHeard();
    void showBeat();
    void aimTimer();
    qint64 now() const;
    void playSound(const QString& fileName);
    bool isStreamed(const QString& fileName);
    void prepareSound(const QString& fileName);
    QMMultiMedia::NativeAudioPlayer* createPlayer(QObject* parent);
    void drawCentered(QPainter& painter, const QPixmap& pixmap);
    void clearPixmapCache();
    QPixmap cachedPixmap(QPixmap& cache, const QString& path);

    MetronomeControls* m_controls;
    MetronomeBeats* m_beats;
    QPixmap m_baseEyesLeft;
    QPixmap m_eyesRight;
    QPixmap m_beat;
    QPixmap m_muteEyesLeft;
    QPixmap m_muteEyesRight;
    QPixmap m_muteBeat;
    QPixmap m_eyesClosed;
    QPixmap m_eyesClosedMute;
    QPixmap m_face;
    QTimer m_timer;
    int m_tickCount = 0;
    bool m_visible = true;
    bool m_audible = true;
    int m_barPosition = 0;
    QString m_soundDir;
    MetronomeSchedule m_schedule;
    MetronomeSound* m_sound = nullptr;
    bool m_streamed = false;
    std::function<qint64()> m_clock;
    // The beat of the grid the last tick stood for, from 1.
    qint64 m_beatNumber = 0;
    // The face and lamp of the last beat, shown once the beat is heard.
    QPixmap m_beatFace;
    int m_beatLamp = -1;
    QTimer m_showTimer;
    // When the last beat was shown, until its repaint; how long repaints take.
    qint64 m_shownAt = 0;
    qint64 m_repaintDelay = 0;
    // Restarts the beat timer at the moment that puts it back on the grid.
    QTimer m_aimTimer;
    bool m_aimTicks = false;
    // The next player of each sound, its file loaded; owned until played.
    QMap<QString, QPointer<QMMultiMedia::NativeAudioPlayer>> m_preparedPlayers;
};

} // namespace REDerur
