#pragma once

#include <QObject>
#include <QString>

namespace QMMultiMedia {

class AudioPlayersPool;
class NativeAudioPlayer;

// The process-wide sample player: every play starts its own player, so calls
// in quick succession sound together. Created on first use, never deleted.
class AudioPoolPlayer : public QObject
{
    Q_OBJECT

public:
    static AudioPoolPlayer* instance();

    void play(const QString& path);
    // Plays path silently once per process, so that the first real play
    // sounds as fast as the later ones (see AudioPlayersPool::warmUp).
    void warmUp(const QString& path);
    // The volume (0..100) of players started from now on; 1 until set.
    void setVolume(int volume);

    // Test seam: the pool behind the facade, for its volume() and players().
    AudioPlayersPool* pool() const;

signals:
    // Test seam: sent once per play with the path and its player, so a test
    // can count and check what a page sounds (a QSignalSpy on instance()).
    // Tests that need no real sound set QT_GSTREAMER_PLAYBIN_AUDIOSINK=fakesink
    // before their first play; each player is then released within milliseconds.
    void started(const QString& path, QMMultiMedia::NativeAudioPlayer* player);

private:
    AudioPoolPlayer();

    AudioPlayersPool* m_pool;
};

} // namespace QMMultiMedia
