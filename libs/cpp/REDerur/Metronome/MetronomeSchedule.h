#pragma once

#include <QMutex>
#include <QVector>

#include <array>
#include <deque>

namespace REDerur {

// The beats as the output stream plays them. The GUI thread sets the grid
// (beat k at start + k * interval on the monotonic clock, k from 1) and what
// the coming beats sound like; the output's thread mixes every beat into the
// stream at the sample that is heard at the beat's grid point, however late
// the GUI thread comes to the beat. Both sides hold the lock only briefly.
//
// Each mix() tells when its first sample will be heard; the earliest such
// estimate over the last quarter second fixes where a moment falls in the
// stream. That place is kept while the stream runs unbroken and the
// estimates stay near it, so beats land a whole grid apart to the sample.
class MetronomeSchedule
{
public:
    enum Sound { Silence, Tick, Bell };

    struct Placement
    {
        Sound sound = Silence;
        // When the beat's sample is heard (ns, monotonic clock); -1 while the
        // stream cannot tell.
        qint64 heardAt = -1;
    };

    static constexpr int kRate = 44100;

    MetronomeSchedule() = default;
    MetronomeSchedule(const MetronomeSchedule&) = delete;
    MetronomeSchedule& operator=(const MetronomeSchedule&) = delete;

    void setSamples(Sound sound, const QVector<qint16>& samples);
    bool hasSamples(Sound sound) const;

    // Starts the beats anew: beat k is due at startNs + k * intervalNs.
    void setGrid(qint64 startNs, qint64 intervalNs);
    qint64 gridTime(qint64 beat) const;
    // From beat `from` on, with the bar position of that beat (as the
    // metronome counts it), the beats per bar (0: no accent) and whether the
    // beats are heard.
    void setPattern(qint64 from, int barPosition, int beatsPerBar, bool audible);

    // The output's side: fills count samples, the first of which is heard at
    // heardNs (an estimate: it may come late, never much early).
    void mix(qint16* out, int count, qint64 heardNs);
    // The stream broke (it ran dry): where a moment falls in it is found anew.
    void resync();

    // Where beat k of the grid went or will go; Silence for a beat the stream
    // passed before it could place it.
    Placement placement(qint64 beat) const;

    // The sound of the beat `offset` beats after one at barPosition.
    static Sound soundOf(int barPosition, qint64 offset, int beatsPerBar);

private:
    struct Voice
    {
        QVector<qint16> samples;
        qint64 start; // stream sample
    };
    struct Estimate
    {
        qint64 heardAt; // of the block's first sample
        qint64 anchor;  // ns at which stream sample 0 is heard
    };

    qint64 sampleOf(qint64 ns) const;
    qint64 timeOf(qint64 sample) const;

    mutable QMutex m_mutex;
    std::array<QVector<qint16>, 3> m_samples;
    qint64 m_gridStart = 0;
    qint64 m_interval = 0;
    qint64 m_patternFrom = 1;
    int m_barPosition = 0;
    int m_beatsPerBar = 0;
    bool m_audible = false;

    std::deque<Estimate> m_estimates;
    bool m_locked = false;
    qint64 m_anchor = 0;
    qint64 m_firstHeard = 0;
    qint64 m_generated = 0; // samples mixed so far
    qint64 m_lastMixedBeat = 0;
    std::array<Placement, 16> m_placed; // by beat number modulo its size
    QVector<Voice> m_voices;
};

} // namespace REDerur
