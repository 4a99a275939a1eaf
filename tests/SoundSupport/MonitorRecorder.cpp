/*
 * Records the test sink's monitor through a parecord child process and reads its raw output on a
 * background thread. start() spawns the child with its stdout on a pipe, starts readLoop() and
 * waits for the first audio. stop() ends the child, joins the thread and closes the pipe, in that
 * order. readLoop() appends samples and lowers the clock origin under m_mutex. samples(),
 * sampleTime() and indexAt() take the same mutex, so they may be called while recording runs.
 */
#include "MonitorRecorder.h"

#include "SoundFiles.h"
#include "SoundServer.h"

#include <chrono>
#include <cmath>
#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawnp so that parecord inherits this process's environment.
extern char** environ;

namespace ArpelioSound {

MonitorRecorder::~MonitorRecorder()
{
    // A std::thread that is still joinable calls std::terminate when it is destroyed.
    stop();
}

qint64 MonitorRecorder::now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool MonitorRecorder::start(QString* error)
{
    int fds[2];
    // Close-on-exec keeps both ends out of the child except the dup2 copy on its stdout, so the
    // pipe reaches end of file once parecord exits.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        *error = QStringLiteral("pipe failed");
        return false;
    }
    const QByteArray device = QStringLiteral("--device=%1").arg(testMonitor()).toLocal8Bit();
    const QByteArray rate = QStringLiteral("--rate=%1").arg(kRate).toLocal8Bit();
    const char* argv[] = {"parecord", "--raw", "--format=s16le", "--channels=1", rate.constData(),
                          "--latency-msec=5", device.constData(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    const int spawned = posix_spawnp(&m_pid, "parecord", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end is closed in either case, because otherwise read() would never see
    // end of file.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        m_pid = -1;
        *error = QStringLiteral("cannot start parecord");
        return false;
    }
    m_fd = fds[0];
    m_thread = std::thread(&MonitorRecorder::readLoop, this);

    // The monitor sends silence all the time; wait for the first of it.
    for (int i = 0; i < 500; ++i) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // kRate / 50 is 960 samples, or 20 ms of audio, polled every 10 ms up to 500 times,
            // which is about 5 s.
            if (m_samples.size() >= size_t(kRate / 50))
                return true;
        }
        usleep(10000);
    }
    stop();
    *error = QStringLiteral("parecord on %1 records nothing").arg(testMonitor());
    return false;
}

void MonitorRecorder::stop()
{
    if (m_pid > 0) {
        // The child must end first, because the reader thread blocks in read() until the pipe
        // closes and joining earlier would hang.
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
}

void MonitorRecorder::readLoop()
{
    char buffer[4096];
    bool haveOdd = false;
    char odd = 0;
    qint64 bytes = 0;
    for (;;) {
        const ssize_t got = read(m_fd, buffer, sizeof buffer);
        if (got <= 0)
            return;
        const qint64 arrival = now();
        bytes += got;
        std::lock_guard<std::mutex> lock(m_mutex);
        for (ssize_t i = 0; i < got; ++i) {
            if (haveOdd) {
                // Samples are little-endian pairs, low byte first, so bytes 0x34 then 0x12 give
                // 0x1234; a low byte left over at the end of one read pairs with the first byte of
                // the next.
                m_samples.push_back(qint16(quint16(quint8(odd)) | quint16(quint8(buffer[i])) << 8));
                haveOdd = false;
            } else {
                odd = buffer[i];
                haveOdd = true;
            }
        }
        // Every sample read so far passed the sink no later than now.
        const qint64 origin = arrival - (bytes / 2) * 1000000000LL / kRate;
        if (!m_haveOrigin || origin < m_origin) {
            m_origin = origin;
            m_haveOrigin = true;
        }
    }
}

std::vector<qint16> MonitorRecorder::samples() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_samples;
}

qint64 MonitorRecorder::sampleTime(qint64 index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_origin + index * 1000000000LL / kRate;
}

qint64 MonitorRecorder::indexAt(qint64 ns) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Rounds up so the sample's time is at or after ns; for example, 1,010,000 ns past the origin
    // is 48.48 samples, which gives 49.
    return qint64(std::ceil(double(ns - m_origin) * kRate / 1e9));
}

} // namespace ArpelioSound
