#include "MetronomeSound.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace REDerur {

namespace {

constexpr int kRate = 44100;
// The framework feeds the stream in periods of 20 ms and waits for a whole
// period to be free, so the buffer holds at least three; a fourth rides out
// short stalls of the GUI thread. It is also most of the delay from a beat
// to its sound.
constexpr qint64 kBufferMs = 80;
// From the moment a sound is given to the stream sample it starts at, on top
// of the buffer: more than a beat's slot comes late and than the sound server
// grows the stream's buffer by under load, so that the sample has not been
// handed out yet.
constexpr qint64 kScheduleNs = 40 * 1000000LL;
// How far back the earliest feed is looked for: long enough to hold a feed
// that came right after the stream asked.
constexpr qint64 kAnchorWindowNs = 250 * 1000000LL;
// How far the stream and the clock may part before the sounds follow the
// stream: further than the feeds' own scatter under load.
constexpr qint64 kRelockNs = 12 * 1000000LL;
constexpr qint64 kMaxWavBytes = 10 * 2 * 2 * 48000 + 4096;
// The level of a media player at its initial volume of 50.
constexpr int kGainPercent = 50;

} // namespace

MetronomeSound::MetronomeSound(QObject* parent)
    : QIODevice(parent)
{
}

MetronomeSound::~MetronomeSound()
{
    if (m_output)
        m_output->stop();
}

qint64 MetronomeSound::now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool MetronomeSound::start()
{
    if (m_output)
        return isActive();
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
    // Unbuffered: every read of the stream reaches readData, so each feed
    // tells the moment its samples are asked for.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_output = new QAudioOutput(device, format, this);
    m_output->setBufferSize(int(kRate * 2 * kBufferMs / 1000));
    m_output->start(this);
    return isActive();
}

bool MetronomeSound::isActive() const
{
    return m_output && m_output->error() == QAudio::NoError && m_output->state() != QAudio::StoppedState;
}

bool MetronomeSound::load(const QString& path)
{
    if (m_sounds.contains(path))
        return !m_sounds.value(path).isEmpty();
    QFile file(path);
    QVector<qint16> samples;
    if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxWavBytes)
        samples = decodeWav(file.readAll(), kRate);
    m_sounds.insert(path, samples);
    return !samples.isEmpty();
}

void MetronomeSound::play(const QString& path, qint64 atNs)
{
    const QVector<qint16> samples = m_sounds.value(path);
    if (samples.isEmpty() || m_feeds.empty())
        return;
    qint64 anchor = m_feeds.front().anchor;
    for (const Feed& feed : m_feeds)
        anchor = std::min(anchor, feed.anchor);
    // Moments a whole number of beats apart stay the same number of samples
    // apart until the stream has truly moved against the clock.
    if (!m_locked || std::abs(anchor - m_lockedAnchor) > kRelockNs) {
        m_lockedAnchor = anchor;
        m_locked = true;
    }
    const qint64 start = (atNs + kScheduleNs - m_lockedAnchor) * kRate / 1000000000LL;
    m_voices.append({samples, std::max(start, m_generated)});
}

qint64 MetronomeSound::readData(char* data, qint64 maxSize)
{
    const qint64 count = maxSize / 2;
    if (count <= 0)
        return 0;
    auto* out = reinterpret_cast<qint16*>(data);
    std::fill(out, out + count, qint16(0));
    const qint64 from = m_generated;
    const qint64 to = from + count;
    for (auto voice = m_voices.begin(); voice != m_voices.end();) {
        const qint64 end = voice->start + voice->samples.size();
        for (qint64 i = std::max(from, voice->start); i < std::min(to, end); ++i) {
            const int mixed = out[i - from] + voice->samples[int(i - voice->start)] * kGainPercent / 100;
            out[i - from] = qint16(std::clamp(mixed, -32768, 32767));
        }
        voice = end <= to ? m_voices.erase(voice) : voice + 1;
    }
    m_generated = to;

    // The samples up to `to` are asked for now: sample 0 would have been
    // asked for this long before.
    const qint64 at = now();
    m_feeds.push_back({at, at - to * 1000000000LL / kRate});
    while (m_feeds.size() > 1 && m_feeds.front().at < at - kAnchorWindowNs)
        m_feeds.pop_front();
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
