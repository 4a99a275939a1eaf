#pragma once

#include <QtGlobal>

namespace ArpelioTest {

// The peak resident memory of this process (Linux), so that a test can see
// what a bounded operation held at its worst, not only what it returned.
class PeakMemory
{
public:
    // Starts a new peak at the current size; false where the system refuses.
    static bool reset();
    // Bytes resident now, and at the most since the last reset (-1 unknown).
    static qint64 currentBytes();
    static qint64 peakBytes();
};

} // namespace ArpelioTest
