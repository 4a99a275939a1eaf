#pragma once

#include <QString>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace ArpelioSound {

// Records the test sink's monitor (parecord, 16-bit mono at kRate) on a thread
// of its own, and knows when each recorded sample passed the sink on the
// steady clock: the stream's clock is the earliest arrival seen over all
// reads, which irons out the delays of single reads.
class MonitorRecorder
{
public:
    MonitorRecorder() = default;
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    // Starts parecord and waits until samples flow; false with the reason.
    bool start(QString* error);
    void stop();

    std::vector<qint16> samples() const;
    // Steady-clock time (ns) at which the sample of this index passed the sink.
    qint64 sampleTime(qint64 index) const;
    // Index of the first sample that passed the sink at or after time ns.
    qint64 indexAt(qint64 ns) const;

    // The steady clock in ns, the one sampleTime() uses.
    static qint64 now();

private:
    void readLoop();

    pid_t m_pid = -1;
    int m_fd = -1;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<qint16> m_samples;
    qint64 m_origin = 0;
    bool m_haveOrigin = false;
};

} // namespace ArpelioSound
