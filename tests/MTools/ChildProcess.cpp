/*
 * Runs a function in a forked child with its standard error piped back to the parent, core dumps
 * turned off and an alarm that ends it. The parent then reports whether the child exited, with
 * what code, or which signal ended it. If the pipe, fork or wait fails, the outcome keeps its
 * defaults.
 */
#include "ChildProcess.h"

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

ChildOutcome runInChild(const std::function<void()>& body, unsigned seconds)
{
    ChildOutcome outcome;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return outcome;
    // Stdio buffers are flushed before fork so that pending output is not written twice, once by
    // each process.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return outcome;
    }
    if (pid == 0) {
        close(pipeEnds[0]);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[1]);
        // A core limit of 0 keeps a crashing body from leaving a core file.
        const rlimit noCore = {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // SIGALRM's default action kills the child, which the parent then sees as a signal.
        alarm(seconds);
        body();
        std::fflush(stderr);
        // _exit skips the exit handlers and static destructors of the state copied from the
        // parent.
        _exit(0);
    }
    close(pipeEnds[1]);
    char buffer[4096];
    ssize_t n;
    // Read returns 0 only after every write end is closed, which is why the parent's own end is
    // closed first; otherwise this loop would never end.
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        outcome.errorOutput.append(buffer, static_cast<int>(n));
    close(pipeEnds[0]);
    int status = 0;
    // If waitpid fails, exited stays false and signal stays 0.
    if (waitpid(pid, &status, 0) == pid) {
        if (WIFEXITED(status)) {
            outcome.exited = true;
            outcome.exitCode = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            outcome.signal = WTERMSIG(status);
        }
    }
    return outcome;
}
