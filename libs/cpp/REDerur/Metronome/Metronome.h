#pragma once

#include <QFrame>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTimer>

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
// The beat timer is a precise repeating timer: its deadlines lie on the grid
// of its start on the monotonic clock (each one the interval after the one
// before, not after the moment the slot ran), so late wake-ups do not add up.
// The sounds go into one open output stream at the sample that plays a fixed
// delay after the beat's grid point, so neither a late slot nor the start of
// a player moves them. Without an output stream, or for a file it cannot
// read, each sound has a media player of its own, created and loaded after
// the beat before, so that a beat only starts a player that is ready.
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
    // a sound mixed into the output stream.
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
    MetronomeSound* m_sound = nullptr;
    // The timer's start and the grid point of the beat being played, in ns
    // on the monotonic clock.
    qint64 m_gridStart = 0;
    qint64 m_beatTime = 0;
    // The next player of each sound, its file loaded; owned until played.
    QMap<QString, QPointer<QMMultiMedia::NativeAudioPlayer>> m_preparedPlayers;
};

} // namespace REDerur
