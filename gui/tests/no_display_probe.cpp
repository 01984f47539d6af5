// Starts the runtime and reports the exit code if it ever comes back: with
// no display, runtime_init ends the process with code 1 before that.
#include "gui/runtime.h"

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv) {
    const pid_t child = fork();
    if (child == 0) {
        gui::runtime_init(argc, argv);
        std::printf("runtime started\n");
        return 0;
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::fflush(stderr);
    std::printf("exit code %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return 0;
}
