#pragma once

#include <QIODevice>
#include <QString>
#include <QThread>
#include <QVector>

#include <atomic>

class QAudioOutput;

namespace REDerur {

class MetronomeSchedule;

// The metronome's sound output: one audio stream, open while the metronome
// lives, that pulls its samples from the schedule. The stream and its mixing
// run in a thread of their own, so a busy GUI thread neither empties the
// stream nor moves a beat. Each read tells the schedule when its first sample
// will be heard: now, plus what the stream holds that has not been played.
class MetronomeSound : public QIODevice
{
    Q_OBJECT

public:
    // Created without a parent: it moves to the output's thread while open.
    explicit MetronomeSound(MetronomeSchedule* schedule);
    ~MetronomeSound() override;

    // Opens the stream on the default output; false when there is none.
    bool start();
    // Closes the stream and ends its thread.
    void stop();
    bool isActive() const;

    // The monotonic clock in ns, the one the schedule takes.
    static qint64 now();

    // The samples of a 16-bit PCM WAV file of at most 10 s at the stream's
    // rate; empty when the file is missing or is no such file.
    static QVector<qint16> loadWav(const QString& path);
    // 16-bit mono samples at rate of a WAV file's bytes; empty when they are
    // no 16-bit PCM WAV of 1 or 2 channels.
    static QVector<qint16> decodeWav(const QByteArray& bytes, int rate);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override;

private:
    // Run in the output's thread.
    Q_INVOKABLE bool openOutput();
    Q_INVOKABLE void closeOutput();

    MetronomeSchedule* m_schedule;
    QThread m_thread;
    QAudioOutput* m_output = nullptr;
    std::atomic<bool> m_active{false};
};

} // namespace REDerur
