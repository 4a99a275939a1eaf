#include "MetronomeSound.h"

#include "MetronomeSchedule.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <chrono>

#ifdef Q_OS_LINUX
#include <pthread.h>
#include <sched.h>
#endif

namespace REDerur {

namespace {

constexpr int kRate = MetronomeSchedule::kRate;
// The framework feeds the stream in periods of 20 ms and waits for a whole
// period to be free, so the buffer holds at least three; the rest rides out
// the output thread's own late wake-ups on a loaded machine. The beats do not
// wait for it: they are mixed ahead onto their grid points; a change of the
// beats reaches the ones not yet mixed.
constexpr qint64 kBufferMs = 200;
constexpr qint64 kMaxWavBytes = 10 * 2 * 2 * 48000 + 4096;

} // namespace

MetronomeSound::MetronomeSound(MetronomeSchedule* schedule)
    : m_schedule(schedule)
{
}

MetronomeSound::~MetronomeSound()
{
    stop();
}

qint64 MetronomeSound::now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool MetronomeSound::start()
{
    if (m_thread.isRunning())
        return isActive();
    m_thread.setObjectName(QStringLiteral("MetronomeSound"));
    moveToThread(&m_thread);
    m_thread.start();
    bool opened = false;
    QMetaObject::invokeMethod(this, "openOutput", Qt::BlockingQueuedConnection, Q_RETURN_ARG(bool, opened));
    if (!opened)
        stop();
    return opened;
}

void MetronomeSound::stop()
{
    if (!m_thread.isRunning())
        return;
    QMetaObject::invokeMethod(this, "closeOutput", Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

bool MetronomeSound::isActive() const
{
    return m_active;
}

bool MetronomeSound::openOutput()
{
#ifdef Q_OS_LINUX
    // A loaded machine may keep an ordinary thread from running for longer
    // than the stream holds; where the system grants it, this one comes first.
    // Without the right it stays as it is.
    sched_param param = {};
    param.sched_priority = sched_get_priority_min(SCHED_RR);
    pthread_setschedparam(pthread_self(), SCHED_RR, &param);
#endif
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    if (!device.isFormatSupported(format))
        return false;
    // Unbuffered: every read of the stream reaches readData, so each read
    // knows what the stream holds.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_output = new QAudioOutput(device, format, this);
    m_output->setBufferSize(int(kRate * 2 * kBufferMs / 1000));
    connect(m_output, &QAudioOutput::stateChanged, this,
            [this](QAudio::State state) {
                m_active = state != QAudio::StoppedState;
                // Ran dry: the sound server starts the stream again later.
                if (state == QAudio::IdleState && m_output->error() == QAudio::UnderrunError)
                    m_schedule->resync();
            });
    m_output->start(this);
    m_active = m_output->error() == QAudio::NoError && m_output->state() != QAudio::StoppedState;
    return m_active;
}

// Hands the device back to the GUI thread, which deletes it.
void MetronomeSound::closeOutput()
{
    m_active = false;
    if (m_output) {
        m_output->stop();
        delete m_output;
        m_output = nullptr;
    }
    close();
    moveToThread(QCoreApplication::instance()->thread());
}

qint64 MetronomeSound::readData(char* data, qint64 maxSize)
{
    const qint64 count = std::min<qint64>(maxSize / 2, kRate);
    if (count <= 0)
        return 0;
    // What the stream holds is played before these samples.
    const qint64 held = m_output ? std::max(0, m_output->bufferSize() - m_output->bytesFree()) / 2 : 0;
    const qint64 heard = now() + held * 1000000000LL / kRate;
    m_schedule->mix(reinterpret_cast<qint16*>(data), int(count), heard);
    return count * 2;
}

qint64 MetronomeSound::writeData(const char* data, qint64 size)
{
    Q_UNUSED(data)
    Q_UNUSED(size)
    return -1;
}

qint64 MetronomeSound::bytesAvailable() const
{
    return qint64(kRate) * 2 + QIODevice::bytesAvailable();
}

bool MetronomeSound::isSequential() const
{
    return true;
}

QVector<qint16> MetronomeSound::loadWav(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxWavBytes)
        return {};
    return decodeWav(file.read(kMaxWavBytes), kRate);
}

QVector<qint16> MetronomeSound::decodeWav(const QByteArray& bytes, int rate)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return {};
    auto u16 = [&](int at) { return int(uchar(bytes[at])) | int(uchar(bytes[at + 1])) << 8; };
    auto u32 = [&](int at) { return qint64(u16(at)) | qint64(u16(at + 2)) << 16; };
    int channels = 0;
    int fileRate = 0;
    for (int at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 size = u32(at + 4);
        const int body = at + 8;
        if (id == "fmt " && body + 16 <= bytes.size()) {
            if (u16(body) != 1 || u16(body + 14) != 16)
                return {};
            channels = u16(body + 2);
            fileRate = int(u32(body + 4));
        } else if (id == "data") {
            if (channels < 1 || channels > 2 || fileRate < 8000 || fileRate > 192000)
                return {};
            const qint64 frames = std::min<qint64>(size, bytes.size() - body) / (2 * channels);
            QVector<qint16> mono(static_cast<int>(frames));
            for (int i = 0; i < mono.size(); ++i) {
                int sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += qint16(u16(body + 2 * (i * channels + c)));
                mono[i] = qint16(sum / channels);
            }
            if (fileRate == rate)
                return mono;
            // Linear interpolation to the stream's rate.
            const qint64 length = mono.size() * qint64(rate) / fileRate;
            QVector<qint16> resampled(static_cast<int>(length));
            for (int i = 0; i < resampled.size(); ++i) {
                const double position = double(i) * fileRate / rate;
                const int left = int(position);
                const int right = std::min(left + 1, mono.size() - 1);
                const double share = position - left;
                resampled[i] = qint16(mono[left] * (1.0 - share) + mono[right] * share);
            }
            return resampled;
        }
        if (size > bytes.size())
            return {};
        at = body + int(size) + int(size & 1);
    }
    return {};
}

} // namespace REDerur
