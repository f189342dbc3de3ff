#pragma once

// Runs a step in a child process and gives its answer back: several
// programs at once, or a program whose writes the system refuses part-way.

#include "tests/support/FileSizeLimit.h"

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

// Starts step in a child process; waitForChild gives back what it returned.
inline pid_t startChild(const std::function<bool()>& step) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(step() ? 0 : 1);
    return child;
}

// The child's answer; false when it failed or did not end by itself.
inline bool waitForChild(pid_t child) {
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Runs step in a child process that may write no file beyond maxBytes: a
// write past it fails with EFBIG, as on a full disk, instead of killing it.
inline bool withFileSizeLimit(rlim_t maxBytes, const std::function<bool()>& step) {
    return waitForChild(startChild([&] {
        const FileSizeLimit limit(maxBytes);
        return step();
    }));
}
