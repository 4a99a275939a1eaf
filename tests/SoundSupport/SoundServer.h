#pragma once

#include <QString>

namespace ArpelioSound {

// The test sound server that scripts/test-services.sh starts: a PulseAudio
// server reached through PULSE_SERVER, with a null sink named in
// ARPELIO_TEST_SINK.

// True when the sound tests must fail rather than skip without the server.
bool soundServerRequired();

// Empty when the test sound server answers, else what is wrong.
QString soundServerProblem();

// The null sink and its monitor source.
QString testSink();
QString testMonitor();

} // namespace ArpelioSound
