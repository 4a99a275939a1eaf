/*
 * Passes plays, warm-ups and the volume to one unlimited AudioPlayersPool and re-emits its started
 * signal as its own. The single instance is created on the first call to instance().
 */
#include "AudioPoolPlayer.h"

#include "AudioPlayersPool.h"
#include "NativeAudioPlayer.h"

namespace QMMultiMedia {

namespace {
AudioPoolPlayer* s_instance = nullptr;
}

AudioPoolPlayer::AudioPoolPlayer()
    : QObject(nullptr)
    , m_pool(new AudioPlayersPool(-1, nullptr))
{
    // Re-emitted as this object's signal, so listeners can connect through instance().
    connect(m_pool, &AudioPlayersPool::started, this, &AudioPoolPlayer::started);
}

AudioPoolPlayer* AudioPoolPlayer::instance()
{
    if (!s_instance)
        s_instance = new AudioPoolPlayer();
    return s_instance;
}

void AudioPoolPlayer::play(const QString& path)
{
    m_pool->play(path);
}

void AudioPoolPlayer::warmUp(const QString& path)
{
    m_pool->warmUp(path);
}

void AudioPoolPlayer::setVolume(int volume)
{
    m_pool->setVolume(volume);
}

AudioPlayersPool* AudioPoolPlayer::pool() const
{
    return m_pool;
}

} // namespace QMMultiMedia
