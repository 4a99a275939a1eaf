#pragma once

#include <QByteArray>

#include <functional>

// Runs body in a forked copy of the test process, with its standard error
// captured and an alarm that ends it after the given number of seconds.
// The copy has only the calling thread: keep body to plain computation and
// file writes, never anything that starts threads (sound, networking).
struct ChildOutcome
{
    bool exited = false; // ended by returning from body
    int exitCode = -1;
    int signal = 0; // the signal that ended it, 0 when it exited
    QByteArray errorOutput;
};

ChildOutcome runInChild(const std::function<void()>& body, unsigned seconds);
