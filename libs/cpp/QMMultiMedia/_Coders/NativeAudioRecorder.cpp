/*
 * Keeps a file name and RecorderSettings, relays the internal object's finished signal, and
 * otherwise answers as a recorder with no input: not available, no inputs, nothing recorded.
 */
#include "NativeAudioRecorder.h"

#include "NativeAudioRecorderInternal.h"

namespace QMMultiMedia {

NativeAudioRecorder::NativeAudioRecorder(QObject* parent)
    : QObject(parent)
    , m_internal(new NativeAudioRecorderInternal(this))
{
    // Defaults until setSettings replaces them: WAV, 44100 Hz, two channels, 16-bit samples,
    // 128000 bit/s, quality 3.
    m_settings.format = QStringLiteral("WAV");
    m_settings.sampleRate = 44100;
    m_settings.channels = 2;
    m_settings.sampleSize = 16;
    m_settings.bitRate = 128000;
    m_settings.quality = 3;
    connect(m_internal, &NativeAudioRecorderInternal::finished, this, &NativeAudioRecorder::finished);
}

QString NativeAudioRecorder::fileName() const
{
    return m_fileName;
}

void NativeAudioRecorder::setFileName(const QString& fileName)
{
    m_fileName = fileName;
}

RecorderSettings NativeAudioRecorder::settings() const
{
    return m_settings;
}

void NativeAudioRecorder::setSettings(const RecorderSettings& settings)
{
    m_settings = settings;
}

bool NativeAudioRecorder::isAvailable() const
{
    // False whatever has been set, so a caller can tell that recording is not possible here.
    return false;
}

qint64 NativeAudioRecorder::recordedDuration() const
{
    return 0;
}

QStringList NativeAudioRecorder::audioInputs() const
{
    return QStringList();
}

QString NativeAudioRecorder::audioInput() const
{
    return QString();
}

void NativeAudioRecorder::setAudioInput(const QString& input)
{
    Q_UNUSED(input)
}

void NativeAudioRecorder::initialize()
{
}

void NativeAudioRecorder::release()
{
}

void NativeAudioRecorder::applySettings()
{
}

void NativeAudioRecorder::discard()
{
}

void NativeAudioRecorder::slotStart()
{
}

void NativeAudioRecorder::slotStart(const QString& fileName)
{
    // Only the name is stored; nothing starts, and the internal recorder's slots are not called.
    setFileName(fileName);
}

void NativeAudioRecorder::slotStop()
{
}

void NativeAudioRecorder::slotSuspend()
{
}

void NativeAudioRecorder::slotResume()
{
}

} // namespace QMMultiMedia
