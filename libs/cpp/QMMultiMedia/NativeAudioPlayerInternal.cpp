#include "NativeAudioPlayerInternal.h"

#include "NativeAudioPlayer.h"

#include <QFileInfo>
#include <QUrl>

namespace QMMultiMedia {

NativeAudioPlayerInternal::NativeAudioPlayerInternal(QObject* parent)
    : QObject(parent)
    , m_player(new QMediaPlayer(this))
    , m_duration(-1)
    , m_failureReported(false)
    , m_stopRequested(false)
{
    connect(m_player, &QMediaPlayer::positionChanged, this, &NativeAudioPlayerInternal::positionChanged);
    connect(m_player, &QMediaPlayer::durationChanged, this, &NativeAudioPlayerInternal::setDuration);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &NativeAudioPlayerInternal::slotMediaStatusChanged);
    connect(m_player, qOverload<QMediaPlayer::Error>(&QMediaPlayer::error), this, &NativeAudioPlayerInternal::slotError);
}

QMediaPlayer* NativeAudioPlayerInternal::mediaPlayer() const
{
    return m_player;
}

qint64 NativeAudioPlayerInternal::duration() const
{
    return m_duration;
}

void NativeAudioPlayerInternal::setMedium(const QString& path)
{
    m_failureReported = false;
    // The media framework resolves no relative file URL: pages name their
    // samples relative to the working directory ("Resources/...").
    m_player->setMedia(QMediaContent(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())));
    m_duration = -1;
}

void NativeAudioPlayerInternal::play()
{
    m_stopRequested = false;
    m_player->play();
}

// The framework may already have queued the end of a short medium when the
// stop comes: a stopped player has not finished, and a play list must not
// move on from it.
void NativeAudioPlayerInternal::stop()
{
    m_stopRequested = true;
    m_player->stop();
}

void NativeAudioPlayerInternal::setDuration(qint64 ms)
{
    m_duration = ms;
    emit durationChanged(ms);
}

void NativeAudioPlayerInternal::setPosition(qint64 ms)
{
    m_player->setPosition(ms);
}

void NativeAudioPlayerInternal::setVolume(int volume)
{
    m_player->setVolume(NativeAudioPlayer::boundedVolume(volume));
}

void NativeAudioPlayerInternal::slotMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    if (status == QMediaPlayer::EndOfMedia) {
        if (!m_stopRequested)
            emit finished();
    } else if (status == QMediaPlayer::InvalidMedia)
        reportFailure();
}

void NativeAudioPlayerInternal::slotError(QMediaPlayer::Error error)
{
    if (error != QMediaPlayer::NoError)
        reportFailure();
}

// A medium that cannot be played fails once, however many ways the media
// player tells it.
void NativeAudioPlayerInternal::reportFailure()
{
    if (m_failureReported)
        return;
    m_failureReported = true;
    emit failed();
}

} // namespace QMMultiMedia
