#pragma once

#include <QObject>
#include <QString>

namespace QMMultiMedia {

class NativeAudioPlayerInternal;

// Plays one local audio file through the framework's media player, at volume
// 50 until told otherwise. Volumes count 0 to 100; values outside are clamped.
class NativeAudioPlayer : public QObject
{
    Q_OBJECT

public:
    explicit NativeAudioPlayer(QObject* parent = nullptr);

    // Plays path without storing it: fileName() keeps what setFile stored.
    void play(const QString& path);
    void resume();
    void setFile(const QString& path);
    QString fileName() const;
    // The medium's length in ms; -1 until the media player has told it.
    qint64 duration() const;

    void setVolume(double volume);
    double volume() const;
    bool isMuted() const;
    // Muting is volume 0; unmuting restores the volume from before the first
    // of any number of mutes.
    void setMuted(bool on);

    void setPosition(qint64 ms);
    qint64 position() const;
    void stop();
    void pause();
    bool isPlaying() const;
    bool isStopped() const;
    bool isPaused() const;

    // The media framework's volume for v: truncated toward zero, within 0..100.
    static int boundedVolume(double v);

signals:
    // The current medium played to its end (not sent by stop()).
    void finished();
    // The current medium cannot be played (missing, unreadable, undecodable);
    // sent once per medium, never together with finished().
    void failed();
    void positionChanged(qint64 position);
    // The media player told the current medium's length.
    void durationChanged(qint64 ms);

private:
    NativeAudioPlayerInternal* m_internal;
    QString m_fileName;
    double m_rememberedVolume;
};

} // namespace QMMultiMedia
