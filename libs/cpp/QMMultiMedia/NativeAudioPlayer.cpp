/*
 * Forwards each call to NativeAudioPlayerInternal or straight to its media player, and relays the
 * internal object's four signals as its own. Volumes pass through boundedVolume on the way in,
 * mute is kept as volume 0 with the earlier volume in m_rememberedVolume, and the playback states
 * are read from the media player itself.
 */
#include "NativeAudioPlayer.h"

#include "NativeAudioPlayerInternal.h"

namespace QMMultiMedia {

NativeAudioPlayer::NativeAudioPlayer(QObject* parent)
    : QObject(parent)
    , m_internal(new NativeAudioPlayerInternal(this))
    , m_rememberedVolume(50)
{
    // Matches m_rememberedVolume, so an unmute with no mute before it restores 50 as well.
    m_internal->mediaPlayer()->setVolume(50);
    connect(m_internal, &NativeAudioPlayerInternal::finished, this, &NativeAudioPlayer::finished);
    connect(m_internal, &NativeAudioPlayerInternal::failed, this, &NativeAudioPlayer::failed);
    connect(m_internal, &NativeAudioPlayerInternal::positionChanged, this, &NativeAudioPlayer::positionChanged);
    connect(m_internal, &NativeAudioPlayerInternal::durationChanged, this, &NativeAudioPlayer::durationChanged);
}

void NativeAudioPlayer::play(const QString& path)
{
    m_internal->setMedium(path);
    m_internal->play();
}

// Going through the internal play clears its stop flag, so the end of the current medium is
// reported again.
void NativeAudioPlayer::resume()
{
    m_internal->play();
}

void NativeAudioPlayer::setFile(const QString& path)
{
    m_fileName = path;
    m_internal->setMedium(path);
}

QString NativeAudioPlayer::fileName() const
{
    return m_fileName;
}

qint64 NativeAudioPlayer::duration() const
{
    return m_internal->duration();
}

int NativeAudioPlayer::boundedVolume(double v)
{
    // Examples: -3 and NaN give 0, 57.9 gives 57, 250 gives 100.
    if (!(v > 0)) // also NaN
        return 0;
    if (v >= 100)
        return 100;
    return int(v);
}

void NativeAudioPlayer::setVolume(double volume)
{
    m_internal->setVolume(boundedVolume(volume));
}

double NativeAudioPlayer::volume() const
{
    return m_internal->mediaPlayer()->volume();
}

bool NativeAudioPlayer::isMuted() const
{
    return m_internal->mediaPlayer()->volume() <= 0;
}

void NativeAudioPlayer::setMuted(bool on)
{
    if (on) {
        // A second mute must not overwrite the volume to restore with 0.
        if (!isMuted())
            m_rememberedVolume = volume();
        m_internal->setVolume(0);
    } else {
        // A volume set to 0 by hand also counts as muted, so a mute after it keeps the older
        // remembered volume, which this then restores.
        m_internal->setVolume(boundedVolume(m_rememberedVolume));
    }
}

void NativeAudioPlayer::setPosition(qint64 ms)
{
    m_internal->setPosition(ms);
}

qint64 NativeAudioPlayer::position() const
{
    return m_internal->mediaPlayer()->position();
}

void NativeAudioPlayer::stop()
{
    m_internal->stop();
}

void NativeAudioPlayer::pause()
{
    m_internal->mediaPlayer()->pause();
}

bool NativeAudioPlayer::isPlaying() const
{
    return m_internal->mediaPlayer()->state() == QMediaPlayer::PlayingState;
}

bool NativeAudioPlayer::isStopped() const
{
    return m_internal->mediaPlayer()->state() == QMediaPlayer::StoppedState;
}

bool NativeAudioPlayer::isPaused() const
{
    return m_internal->mediaPlayer()->state() == QMediaPlayer::PausedState;
}

} // namespace QMMultiMedia
