#include "MetronomeSchedule.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace REDerur {

namespace {

constexpr qint64 kSecond = 1000000000LL;
// How far back the earliest estimate is looked for: long enough to hold a
// read that came right when the stream had room.
constexpr qint64 kEstimateWindowNs = 250 * 1000000LL;
// How far the estimates may part from the place kept before the beats follow
// them. An unbroken stream plays each sample at a steady time, but the
// estimates wander by up to about 20 ms as the sound server's requests change
// their rhythm; a stream that broke (resync()) is followed at once. While the
// stream starts, the sound server settles it; the beats follow closely then.
constexpr qint64 kRelockNs = 40 * 1000000LL;
constexpr qint64 kSettleRelockNs = 1000000LL;
constexpr qint64 kSettleNs = 1000 * 1000000LL;
// A beat the stream has passed by no more than this still sounds, late; one
// passed further (before the stream's first read, or after a stall of the
// output's thread) is left out.
constexpr qint64 kLateNs = 50 * 1000000LL;
// The level of a media player at its initial volume of 50.
constexpr int kGainPercent = 50;

qint64 samplesToNs(qint64 samples)
{
    return samples / MetronomeSchedule::kRate * kSecond + samples % MetronomeSchedule::kRate * kSecond / MetronomeSchedule::kRate;
}

} // namespace

void MetronomeSchedule::setSamples(Sound sound, const QVector<qint16>& samples)
{
    QMutexLocker lock(&m_mutex);
    m_samples[sound] = samples;
}

bool MetronomeSchedule::hasSamples(Sound sound) const
{
    QMutexLocker lock(&m_mutex);
    return !m_samples[sound].isEmpty();
}

void MetronomeSchedule::setGrid(qint64 startNs, qint64 intervalNs)
{
    QMutexLocker lock(&m_mutex);
    m_gridStart = startNs;
    m_interval = std::max<qint64>(0, intervalNs);
    m_lastMixedBeat = 0;
    m_placed.fill(Placement());
}

qint64 MetronomeSchedule::gridTime(qint64 beat) const
{
    QMutexLocker lock(&m_mutex);
    return m_gridStart + beat * m_interval;
}

void MetronomeSchedule::setPattern(qint64 from, int barPosition, int beatsPerBar, bool audible)
{
    QMutexLocker lock(&m_mutex);
    m_patternFrom = from;
    m_barPosition = barPosition;
    m_beatsPerBar = beatsPerBar;
    m_audible = audible;
}

MetronomeSchedule::Sound MetronomeSchedule::soundOf(int barPosition, qint64 offset, int beatsPerBar)
{
    if (beatsPerBar <= 0)
        return Tick;
    // A position at or beyond the bar's end is the next accent.
    const qint64 position = std::min(barPosition, beatsPerBar) + offset;
    if (position <= 0)
        return Silence;
    return position % beatsPerBar == 0 ? Bell : Tick;
}

qint64 MetronomeSchedule::sampleOf(qint64 ns) const
{
    return std::llround(double(ns - m_anchor) * kRate / kSecond);
}

qint64 MetronomeSchedule::timeOf(qint64 sample) const
{
    return sample >= 0 ? m_anchor + samplesToNs(sample) : m_anchor - samplesToNs(-sample);
}

void MetronomeSchedule::mix(qint16* out, int count, qint64 heardNs)
{
    if (count <= 0)
        return;
    std::fill(out, out + count, qint16(0));
    QMutexLocker lock(&m_mutex);
    const qint64 first = m_generated;
    const qint64 last = first + count;

    m_estimates.push_back({heardNs, heardNs - samplesToNs(first)});
    while (m_estimates.front().heardAt < heardNs - kEstimateWindowNs)
        m_estimates.pop_front();
    qint64 anchor = m_estimates.front().anchor;
    for (const Estimate& estimate : m_estimates)
        anchor = std::min(anchor, estimate.anchor);
    if (!m_locked)
        m_firstHeard = heardNs;
    const qint64 relock = heardNs - m_firstHeard < kSettleNs ? kSettleRelockNs : kRelockNs;
    if (!m_locked || std::abs(anchor - m_anchor) > relock) {
        m_anchor = anchor;
        m_locked = true;
    }

    while (m_interval > 0) {
        const qint64 beat = m_lastMixedBeat + 1;
        qint64 start = sampleOf(m_gridStart + beat * m_interval);
        if (start >= last)
            break;
        Placement& placed = m_placed[size_t(beat % qint64(m_placed.size()))];
        placed = Placement();
        if (first - start <= kLateNs * kRate / kSecond) {
            start = std::max(start, first);
            if (m_audible && beat >= m_patternFrom)
                placed.sound = soundOf(m_barPosition, beat - m_patternFrom, m_beatsPerBar);
            if (m_samples[placed.sound].isEmpty())
                placed.sound = Silence;
            if (placed.sound != Silence)
                m_voices.append({m_samples[placed.sound], start});
        }
        placed.heardAt = timeOf(start);
        m_lastMixedBeat = beat;
    }

    for (auto voice = m_voices.begin(); voice != m_voices.end();) {
        const qint64 end = voice->start + voice->samples.size();
        const qint16* samples = voice->samples.constData();
        for (qint64 i = std::max(first, voice->start); i < std::min(last, end); ++i) {
            const int mixed = out[i - first] + samples[i - voice->start] * kGainPercent / 100;
            out[i - first] = qint16(std::clamp(mixed, -32768, 32767));
        }
        voice = end <= last ? m_voices.erase(voice) : voice + 1;
    }
    m_generated = last;
}

void MetronomeSchedule::resync()
{
    QMutexLocker lock(&m_mutex);
    m_locked = false;
    m_estimates.clear();
}

MetronomeSchedule::Placement MetronomeSchedule::placement(qint64 beat) const
{
    QMutexLocker lock(&m_mutex);
    Placement result;
    if (beat <= 0 || m_interval <= 0)
        return result;
    if (beat <= m_lastMixedBeat) {
        if (m_lastMixedBeat - beat < qint64(m_placed.size()))
            result = m_placed[size_t(beat % qint64(m_placed.size()))];
        return result;
    }
    if (!m_locked)
        return result;
    // Not mixed yet: it will be, on its grid point or, when the stream has
    // passed that, as soon as it can.
    const qint64 start = sampleOf(m_gridStart + beat * m_interval);
    if (m_generated - start <= kLateNs * kRate / kSecond) {
        if (m_audible && beat >= m_patternFrom)
            result.sound = soundOf(m_barPosition, beat - m_patternFrom, m_beatsPerBar);
        if (m_samples[result.sound].isEmpty())
            result.sound = Silence;
    }
    result.heardAt = timeOf(std::max(start, m_generated));
    return result;
}

} // namespace REDerur
