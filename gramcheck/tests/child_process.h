#pragma once
// Runs a test body in a child process, so that a crash (SIGBUS, SIGSEGV)
// shows as the child's end instead of ending the test run.
#include <sys/wait.h>
#include <unistd.h>

namespace gramcheck::testing {

// The child's exit status, or 128 + the signal that ended it.
template <typename F> int exitOfChild(F body) {
    pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace gramcheck::testing
