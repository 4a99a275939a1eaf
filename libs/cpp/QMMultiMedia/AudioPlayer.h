#pragma once

#include <QObject>
#include <QString>

namespace QMMultiMedia {

class NativeAudioPlayer;

// The process-wide player of one file at a time, once or over and over. Its
// volume and mute state outlive the process in the settings
// ("/SoundVolume", "/SoundMute"). Created on first use; once deleted, the
// next use creates it again from the saved settings.
class AudioPlayer : public QObject
{
    Q_OBJECT

public:
    static AudioPlayer* instance();
    ~AudioPlayer() override;

    // Looped: plays until stopped, from the beginning each time the medium
    // ends. Otherwise once from the beginning; the stop flag is left alone.
    void play(const QString& path, bool looped);
    void stop();
    void pause();
    void resume();

    bool isMuted() const;
    double volume() const;
    bool isPlaying() const;
    bool isStopped() const;
    bool isPaused() const;
    QString fileName() const;
    qint64 duration() const;
    qint64 position() const;
    void setPosition(qint64 ms);
    // Duration minus position; negative while the duration is not known.
    qint64 remaining() const;

signals:
    void stopped();
    void finished();
    void positionChanged(qint64 position);

public slots:
    void setMuted(bool on);
    void setVolume(double volume);
    void slotStop();
    void loopedPlay();
    // Saves volume and mute state, then stops for good.
    void slotSetAboutToQuit();

private slots:
    void slotMediumEnded();

private:
    AudioPlayer();

    NativeAudioPlayer* m_player;
    bool m_stopped;
    bool m_looped;
};

} // namespace QMMultiMedia
