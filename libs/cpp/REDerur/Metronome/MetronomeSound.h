#pragma once

#include <QHash>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QVector>

#include <deque>

class QAudioOutput;

namespace REDerur {

// The metronome's sound output: one audio stream, open while the metronome
// lives, into which every sound is mixed at the stream sample that plays a
// fixed delay after the moment it is given. A new stream per sound (a media
// player each) starts anywhere from 5 to 30 ms after it is told to; an open
// stream plays each of its samples at a steady time, so the beats keep their
// grid to the sample.
//
// The stream is fed on the GUI thread; each feed tells which sample the
// stream asks for at which moment on the monotonic clock, and the earliest
// such moment over the last quarter second fixes where a given moment falls
// in the stream. That place is kept while the estimate stays near it, so
// sounds given a whole number of beats apart land exactly that many samples
// apart. Sounds overlap: one still sounding is never cut off by the next.
class MetronomeSound : public QIODevice
{
    Q_OBJECT

public:
    explicit MetronomeSound(QObject* parent = nullptr);
    ~MetronomeSound() override;

    // Opens the stream on the default output; false when there is none.
    bool start();
    bool isActive() const;

    // Loads a 16-bit PCM WAV file (at most 10 s) once; false when the file is
    // missing or is not such a file.
    bool load(const QString& path);
    // Mixes the loaded sound of path in at the moment atNs (monotonic clock,
    // ns) plus the output's delay, or as soon as possible when that moment
    // has passed.
    void play(const QString& path, qint64 atNs);

    // The monotonic clock in ns, the one play() takes.
    static qint64 now();

    // 16-bit mono samples at rate of a WAV file's bytes; empty when they are
    // no 16-bit PCM WAV of 1 or 2 channels.
    static QVector<qint16> decodeWav(const QByteArray& bytes, int rate);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override;

private:
    struct Voice {
        QVector<qint16> samples;
        qint64 start; // stream sample index
    };
    struct Feed {
        qint64 at;     // ns
        qint64 anchor; // ns at which stream sample 0 would be asked for
    };

    QAudioOutput* m_output = nullptr;
    QHash<QString, QVector<qint16>> m_sounds;
    QList<Voice> m_voices;
    std::deque<Feed> m_feeds;
    qint64 m_generated = 0; // samples handed to the stream
    bool m_locked = false;
    qint64 m_lockedAnchor = 0;
};

} // namespace REDerur
