#pragma once

#include <QMediaPlayer>
#include <QObject>

namespace QMMultiMedia {

// The media framework behind NativeAudioPlayer: owns the media player, caches
// the medium's duration and turns its notifications into plain signals.
class NativeAudioPlayerInternal : public QObject
{
    Q_OBJECT

public:
    explicit NativeAudioPlayerInternal(QObject* parent);

    QMediaPlayer* mediaPlayer() const;
    qint64 duration() const;
    // Sets a local file as the medium; the duration is unknown (-1) again.
    void setMedium(const QString& path);
    void play();
    // An end of the medium the framework reports after this is not sent.
    void stop();

signals:
    void finished();
    void failed();
    void positionChanged(qint64 position);
    void durationChanged(qint64 ms);

public slots:
    void setDuration(qint64 ms);
    void setPosition(qint64 ms);
    void setVolume(int volume);
    void slotMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void slotError(QMediaPlayer::Error error);

private:
    void reportFailure();

    QMediaPlayer* m_player;
    qint64 m_duration;
    bool m_failureReported;
    bool m_stopRequested;
};

} // namespace QMMultiMedia
