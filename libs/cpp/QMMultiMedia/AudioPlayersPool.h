#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace QMMultiMedia {

class NativeAudioPlayer;

// The players behind AudioPoolPlayer. Unlimited (maximum 0 or less): every
// play starts a new player, released when its sound has ended or failed.
// Limited: at most the maximum players, kept and reused; a play while all of
// them are playing is dropped.
class AudioPlayersPool : public QObject
{
    Q_OBJECT

public:
    AudioPlayersPool(int maxPlayers, QObject* parent = nullptr);

    // The volume (clamped to 0..100) of players created from now on.
    void setVolume(int volume);
    int volume() const;
    void play(const QString& path);
    NativeAudioPlayer* getPlayer();

    // Sets the media back end up by playing path at volume 0, once per pool:
    // the first play of a process otherwise waits while the back end loads.
    // Not announced by started(); the player is released like any other.
    void warmUp(const QString& path);

    // The players alive in the pool, oldest first.
    const QList<NativeAudioPlayer*>& players() const;

signals:
    // Sent by every play that started a player: what it plays and on which
    // player (which the pool may delete once the sound is over).
    void started(const QString& path, QMMultiMedia::NativeAudioPlayer* player);

public slots:
    void slotPlayerFinished();

private:
    NativeAudioPlayer* createPlayer();

    QList<NativeAudioPlayer*> m_players;
    int m_maxPlayers;
    int m_volume;
    bool m_warmedUp = false;
};

} // namespace QMMultiMedia
