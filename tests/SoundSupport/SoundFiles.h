#pragma once

#include <QString>
#include <QVector>

namespace ArpelioSound {

// Sample rate of the generated sounds, the test sink and the recordings.
constexpr int kRate = 48000;

// A sine tone, 16-bit mono at kRate; amplitude is a fraction of full scale.
QVector<qint16> sineTone(double frequency, int milliseconds, double amplitude);

// Writes 16-bit mono PCM as a WAV file.
bool writeWav(const QString& path, const QVector<qint16>& samples, int rate = kRate);

// Encodes a WAV file to MP3 with lame; on failure false and the reason.
bool encodeMp3(const QString& wavPath, const QString& mp3Path, QString* error);

} // namespace ArpelioSound

namespace ArpelioSound {

// Good and bad sample files in one folder, made by create().
struct SampleFiles
{
    QString wav;     // 300 ms of 440 Hz
    QString mp3;     // 300 ms of 330 Hz, through lame
    QString missing; // no such file
    QString folder;  // a directory named like a sample
    QString garbage; // text named like an MP3
    QString empty;   // an empty WAV file

    bool create(const QString& dir, QString* error);
};

} // namespace ArpelioSound
