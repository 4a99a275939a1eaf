#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QTimer;

namespace QMMultiMedia {

class NativeAudioPlayer;

// The players behind AudioPoolPlayer. Unlimited (maximum 0 or less): every
// play sounds at once on a player of its own, beside all earlier ones; a
// player whose sound has ended waits to be used again, one that failed is
// released. So that a burst of plays cannot exhaust the sound server, at most
// MaximumVoices sound at once: the oldest gives way to the newest. Once plays
// have paused for IdleTrimMs, waiting players beyond KeptIdle are released.
// Limited: at most the maximum players, kept and reused; a play while all of
// them are playing is dropped.
class AudioPlayersPool : public QObject
{
    Q_OBJECT

public:
    AudioPlayersPool(int maxPlayers, QObject* parent = nullptr);
    ~AudioPlayersPool() override;

    // Unlimited pool: voices sounding at once (four six-string chords), and
    // ended players kept for reuse (one chord's).
    static constexpr int MaximumVoices = 24;
    static constexpr int KeptIdle = 6;
    static constexpr int IdleTrimMs = 5000;

    // The volume (clamped to 0..100) of players created from now on.
    void setVolume(int volume);
    int volume() const;
    void play(const QString& path);
    NativeAudioPlayer* getPlayer();

    // Sets the media back end up by playing path at volume 0, once per pool:
    // the first play of a process otherwise waits while the back end loads.
    // Not announced by started(); the player is released like any other.
    void warmUp(const QString& path);

    // The players sounding (in a limited pool: all of them), oldest first.
    const QList<NativeAudioPlayer*>& players() const;
    // Unlimited pool: the ended players waiting to be used again.
    const QList<NativeAudioPlayer*>& idlePlayers() const;

signals:
    // Sent by every play that started a player: what it plays and on which
    // player (which the pool may delete once the sound is over).
    void started(const QString& path, QMMultiMedia::NativeAudioPlayer* player);

public slots:
    void slotPlayerFinished();

private slots:
    void slotPlayerFailed();
    void slotTrimIdle();

private:
    NativeAudioPlayer* createPlayer();
    // Unlimited pool: an idle player, a new one, or the oldest voice.
    NativeAudioPlayer* voice();

    QList<NativeAudioPlayer*> m_players;
    QList<NativeAudioPlayer*> m_idle;
    QTimer* m_trimTimer;
    int m_maxPlayers;
    int m_volume;
    bool m_warmedUp = false;
};

} // namespace QMMultiMedia
