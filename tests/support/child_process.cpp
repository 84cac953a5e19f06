/*
 * Forks, runs the check in the child and turns the way it ended into one number, with -1 also
 * standing for a failed fork or wait.
 */
#include "support/child_process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int StatusOfChild(const std::function<void()>& check) {
    // Text still buffered at the fork would be copied and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        check();
        std::fflush(nullptr);
        // `_exit` skips the parent's exit handlers but also the flushing of buffers, hence the
        // flush before it.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
