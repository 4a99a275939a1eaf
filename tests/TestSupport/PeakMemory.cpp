/*
 * Reads this process's current and peak resident sizes from /proc/self/status, and restarts the
 * peak through /proc/self/clear_refs. The readers return -1 when the file cannot be opened or the
 * field is missing or unparsable.
 */
#include "PeakMemory.h"

#include <QFile>

namespace ArpelioTest {

namespace {

qint64 statusField(const QByteArray& name)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(name + ':')) {
            bool ok = false;
            // For a line such as "VmHWM:    1234 kB" this takes the text after the colon, trims it
            // and keeps the first word, 1234, returning 1234*1024 = 1263616 bytes.
            const qint64 kib = line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong(&ok);
            return ok ? kib * 1024 : -1;
        }
    }
    return -1;
}

} // namespace

bool PeakMemory::reset()
{
    // "5" resets the peak resident size to the current one.
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    return file.open(QIODevice::WriteOnly) && file.write("5") == 1;
}

qint64 PeakMemory::currentBytes()
{
    return statusField("VmRSS");
}

qint64 PeakMemory::peakBytes()
{
    return statusField("VmHWM");
}

} // namespace ArpelioTest
