/*
 * Wraps one NativeAudioPlayer and passes control calls and queries straight to it. The single
 * instance is created on first use and takes its mute state and volume from the App settings.
 * Looping works by a chain: play(looped) sets the flags, each finished signal reaches
 * slotMediumEnded, and that queues loopedPlay. loopedPlay restarts the medium unless m_stopped is
 * set. stop and slotSetAboutToQuit set that flag, which ends the loop. The destructor saves the
 * settings through slotSetAboutToQuit.
 */
#include "AudioPlayer.h"

#include "NativeAudioPlayer.h"

#include "QMWidgets/App.h"

namespace QMMultiMedia {

namespace {

AudioPlayer* s_instance = nullptr;

const QString volumeKey = QStringLiteral("/SoundVolume");
const QString muteKey = QStringLiteral("/SoundMute");

// A first run, or a stored value that is no number, plays at half volume.
constexpr double defaultVolume = 50;

} // namespace

AudioPlayer::AudioPlayer()
    : QObject(nullptr)
    , m_player(new NativeAudioPlayer(this))
    , m_stopped(false)
    , m_looped(false)
{
    // Connected before slotMediumEnded, so receivers of finished, such as the list player, run
    // before the loop restart is queued.
    connect(m_player, &NativeAudioPlayer::finished, this, &AudioPlayer::finished);
    connect(m_player, &NativeAudioPlayer::positionChanged, this, &AudioPlayer::positionChanged);
    connect(m_player, &NativeAudioPlayer::finished, this, &AudioPlayer::slotMediumEnded);
}

AudioPlayer::~AudioPlayer()
{
    slotSetAboutToQuit();
    // The next use creates a player anew from the saved settings.
    if (s_instance == this)
        s_instance = nullptr;
}

AudioPlayer* AudioPlayer::instance()
{
    if (!s_instance) {
        s_instance = new AudioPlayer();
        const QMWidgets::App* app = QMWidgets::App::instance();
        // Without an App, the player starts unmuted and, because ok stays false, at the default
        // volume.
        const bool muted = app && app->value(muteKey, false).toBool();
        bool ok = false;
        // A missing key or text that is no number leaves ok false; for example "abc" gives 50.
        double volume = app ? app->value(volumeKey).toReal(&ok) : 0;
        if (!ok)
            volume = defaultVolume;
        s_instance->m_player->setMuted(muted);
        s_instance->m_player->setVolume(volume);
    }
    return s_instance;
}

void AudioPlayer::play(const QString& path, bool looped)
{
    m_player->setFile(path);
    m_looped = looped;
    if (looped) {
        // Clears an earlier stop, which would otherwise make loopedPlay do nothing.
        m_stopped = false;
        loopedPlay();
    } else {
        // Stops first so that resume plays the new file from the beginning.
        m_player->stop();
        m_player->resume();
    }
}

void AudioPlayer::loopedPlay()
{
    // A restart queued before stop() arrives here and does nothing.
    if (m_stopped)
        return;
    m_player->stop();
    m_player->resume();
}

// The loop restarts when the medium has ended, so it needs no length.
void AudioPlayer::slotMediumEnded()
{
    if (m_looped && !m_stopped)
        QMetaObject::invokeMethod(this, &AudioPlayer::loopedPlay, Qt::QueuedConnection);
}

void AudioPlayer::stop()
{
    // Also ends a loop, including a restart that is already queued.
    m_stopped = true;
    m_player->stop();
}

void AudioPlayer::slotStop()
{
    stop();
}

void AudioPlayer::pause()
{
    m_player->pause();
}

void AudioPlayer::resume()
{
    m_player->resume();
}

bool AudioPlayer::isMuted() const
{
    return m_player->isMuted();
}

double AudioPlayer::volume() const
{
    return m_player->volume();
}

bool AudioPlayer::isPlaying() const
{
    return m_player->isPlaying();
}

bool AudioPlayer::isStopped() const
{
    return m_player->isStopped();
}

bool AudioPlayer::isPaused() const
{
    return m_player->isPaused();
}

QString AudioPlayer::fileName() const
{
    return m_player->fileName();
}

qint64 AudioPlayer::duration() const
{
    return m_player->duration();
}

qint64 AudioPlayer::position() const
{
    return m_player->position();
}

void AudioPlayer::setPosition(qint64 ms)
{
    m_player->setPosition(ms);
}

qint64 AudioPlayer::remaining() const
{
    return duration() - position();
}

void AudioPlayer::setMuted(bool on)
{
    m_player->setMuted(on);
}

void AudioPlayer::setVolume(double volume)
{
    m_player->setVolume(volume);
}

void AudioPlayer::slotSetAboutToQuit()
{
    QMWidgets::App* app = QMWidgets::App::instance();
    if (app) {
        // Saved before stopping, so the next instance starts with this volume and mute state.
        app->setValue(volumeKey, volume());
        app->setValue(muteKey, isMuted());
    }
    m_stopped = true;
    m_player->stop();
}

} // namespace QMMultiMedia
