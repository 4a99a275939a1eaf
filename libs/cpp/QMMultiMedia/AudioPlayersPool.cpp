#include "AudioPlayersPool.h"

#include "NativeAudioPlayer.h"

#include <QTimer>

namespace QMMultiMedia {

AudioPlayersPool::AudioPlayersPool(int maxPlayers, QObject* parent)
    : QObject(parent)
    , m_maxPlayers(maxPlayers)
    , m_volume(1)
    , m_trimTimer(new QTimer(this))
{
    m_trimTimer->setObjectName(QStringLiteral("IdleTrimTimer"));
    m_trimTimer->setSingleShot(true);
    connect(m_trimTimer, &QTimer::timeout, this, &AudioPlayersPool::slotTrimIdle);
    // Lets listeners of started() queue or record it.
    qRegisterMetaType<NativeAudioPlayer*>();
}

// Players still sounding stay alive (they have no parent); waiting ones go.
AudioPlayersPool::~AudioPlayersPool()
{
    qDeleteAll(m_idle);
}

void AudioPlayersPool::setVolume(int volume)
{
    m_volume = NativeAudioPlayer::boundedVolume(volume);
}

int AudioPlayersPool::volume() const
{
    return m_volume;
}

const QList<NativeAudioPlayer*>& AudioPlayersPool::players() const
{
    return m_players;
}

const QList<NativeAudioPlayer*>& AudioPlayersPool::idlePlayers() const
{
    return m_idle;
}

NativeAudioPlayer* AudioPlayersPool::createPlayer()
{
    auto* player = new NativeAudioPlayer(nullptr);
    player->setVolume(double(m_volume));
    m_players.append(player);
    return player;
}

void AudioPlayersPool::play(const QString& path)
{
    NativeAudioPlayer* player = nullptr;
    if (m_maxPlayers <= 0) {
        player = voice();
    } else {
        player = getPlayer();
        if (!player)
            return;
    }
    player->play(path);
    emit started(path, player);
}

void AudioPlayersPool::warmUp(const QString& path)
{
    if (m_warmedUp)
        return;
    m_warmedUp = true;
    auto* player = new NativeAudioPlayer(nullptr);
    player->setVolume(0);
    m_players.append(player);
    connect(player, &NativeAudioPlayer::finished, this, &AudioPlayersPool::slotPlayerFinished);
    connect(player, &NativeAudioPlayer::failed, this, &AudioPlayersPool::slotPlayerFailed);
    player->play(path);
}

NativeAudioPlayer* AudioPlayersPool::voice()
{
    NativeAudioPlayer* player = nullptr;
    if (m_trimTimer->isActive())
        m_trimTimer->start(IdleTrimMs);
    if (!m_idle.isEmpty()) {
        player = m_idle.takeLast();
    } else if (m_players.size() >= MaximumVoices) {
        // The oldest voice gives way; stop() reports nothing.
        player = m_players.takeFirst();
        player->stop();
    } else {
        player = new NativeAudioPlayer(nullptr);
        // Connected before playing, so no report can come before the pool listens.
        connect(player, &NativeAudioPlayer::finished, this, &AudioPlayersPool::slotPlayerFinished);
        connect(player, &NativeAudioPlayer::failed, this, &AudioPlayersPool::slotPlayerFailed);
    }
    // A player used again is a new voice: today's volume, newest in the list.
    player->setVolume(double(m_volume));
    m_players.append(player);
    return player;
}

NativeAudioPlayer* AudioPlayersPool::getPlayer()
{
    if (m_players.size() < m_maxPlayers)
        return createPlayer();
    NativeAudioPlayer* idle = nullptr;
    for (NativeAudioPlayer* player : qAsConst(m_players)) {
        if (!player->isPlaying())
            idle = player;
    }
    return idle;
}

void AudioPlayersPool::slotPlayerFinished()
{
    auto* player = qobject_cast<NativeAudioPlayer*>(sender());
    if (!player || !m_players.removeOne(player))
        return;
    // Starting a player costs threads and a connection to the sound server:
    // one that has ended is kept for the next sound. Beyond a chord's worth,
    // they go once the plays have paused.
    m_idle.append(player);
    if (m_idle.size() > KeptIdle)
        m_trimTimer->start(IdleTrimMs);
}

void AudioPlayersPool::slotTrimIdle()
{
    while (m_idle.size() > KeptIdle)
        m_idle.takeFirst()->deleteLater();
}

void AudioPlayersPool::slotPlayerFailed()
{
    auto* player = qobject_cast<NativeAudioPlayer*>(sender());
    if (!player || !m_players.removeOne(player))
        return;
    player->deleteLater();
}

} // namespace QMMultiMedia
