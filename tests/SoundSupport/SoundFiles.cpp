/*
 * Makes test sounds from computed samples. sineTone() computes 16-bit samples, writeWav() stores
 * them behind a 44-byte PCM header and encodeMp3() runs the lame command. SampleFiles::create()
 * uses these to fill one folder with good files and deliberately bad ones.
 */
#include "SoundFiles.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <cmath>

namespace ArpelioSound {

QVector<qint16> sineTone(double frequency, int milliseconds, double amplitude)
{
    // Multiplies in 64 bits before dividing; 300 ms at 48000 Hz gives 14400 samples.
    const int count = int(qint64(milliseconds) * kRate / 1000);
    QVector<qint16> samples(count);
    for (int i = 0; i < count; ++i)
        samples[i] = qint16(std::lround(32767.0 * amplitude * std::sin(2.0 * M_PI * frequency * i / kRate)));
    return samples;
}

bool writeWav(const QString& path, const QVector<qint16>& samples, int rate)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const quint32 dataBytes = quint32(samples.size()) * 2;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the data, which
    // is 28836 for 14400 samples.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    // The fmt chunk holds a length of 16, format 1 (PCM), one channel, the rate, rate * 2 bytes
    // per second, 2-byte frames and 16 bits.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (qint16 sample : samples)
        out << sample;
    return out.status() == QDataStream::Ok && file.flush();
}

bool encodeMp3(const QString& wavPath, const QString& mp3Path, QString* error)
{
    QProcess lame;
    // Merged channels put lame's error output into readAll(), so it can go into the failure
    // message.
    lame.setProcessChannelMode(QProcess::MergedChannels);
    lame.start(QStringLiteral("lame"), {QStringLiteral("--silent"), QStringLiteral("-b"), QStringLiteral("128"), wavPath, mp3Path});
    // Fails on a 60 s timeout, a crash or a nonzero exit code.
    if (!lame.waitForFinished(60000) || lame.exitStatus() != QProcess::NormalExit || lame.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("lame failed: ") + lame.errorString() + QLatin1Char(' ') + QString::fromLocal8Bit(lame.readAll());
        return false;
    }
    return true;
}

} // namespace ArpelioSound

namespace ArpelioSound {

bool SampleFiles::create(const QString& dir, QString* error)
{
    // The paths are set before anything is written, so they are filled in even when creation
    // fails.
    wav = dir + QStringLiteral("/tone440.wav");
    mp3 = dir + QStringLiteral("/tone330.mp3");
    missing = dir + QStringLiteral("/missing.mp3");
    folder = dir + QStringLiteral("/folder.mp3");
    garbage = dir + QStringLiteral("/garbage.mp3");
    empty = dir + QStringLiteral("/empty.wav");

    // The MP3 is encoded from this intermediate WAV file, which stays in the folder.
    const QString mp3Source = dir + QStringLiteral("/tone330.wav");
    if (!writeWav(wav, sineTone(440, 300, 0.5)) || !writeWav(mp3Source, sineTone(330, 300, 0.5))) {
        *error = QStringLiteral("cannot write WAV files in ") + dir;
        return false;
    }
    if (!encodeMp3(mp3Source, mp3, error))
        return false;
    QFile text(garbage);
    QFile nothing(empty);
    // Stops at the first failure. The text file gets 4096 'x' bytes, and the empty file is only
    // opened, so it keeps zero bytes when its QFile closes at the end of scope.
    if (!QDir().mkpath(folder) || !text.open(QIODevice::WriteOnly) || text.write(QByteArray(4096, 'x')) != 4096
        || !nothing.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write bad sample files in ") + dir;
        return false;
    }
    return true;
}

} // namespace ArpelioSound
