#include "child_reaper.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/wait.h>

namespace platform::detail {

namespace {

// Children started and not yet reaped; a slot holds 0 when free.
constexpr int kTrackedChildren = 256;
std::atomic<pid_t> children[kTrackedChildren];
struct sigaction previousChildHandler;

void reap_children() {
    for (auto &slot : children) {
        pid_t pid = slot.load();
        if (pid <= 0) continue;
        // ECHILD: reaped by the other caller (the handler and a thread may
        // both be here); the slot goes either way, so that it never keeps a
        // number the system may give to another child.
        const pid_t reaped = waitpid(pid, nullptr, WNOHANG);
        if (reaped == pid || (reaped < 0 && errno == ECHILD)) slot.compare_exchange_strong(pid, 0);
    }
}

void on_child_ended(int signal, siginfo_t *info, void *context) {
    const int savedErrno = errno;
    reap_children();
    errno = savedErrno;
    // Whoever handled SIGCHLD before still hears of its own children.
    if (previousChildHandler.sa_flags & SA_SIGINFO) {
        if (previousChildHandler.sa_sigaction) previousChildHandler.sa_sigaction(signal, info, context);
    } else if (previousChildHandler.sa_handler != SIG_DFL && previousChildHandler.sa_handler != SIG_IGN &&
               previousChildHandler.sa_handler) {
        previousChildHandler.sa_handler(signal);
    }
}

}  // namespace

void watch_children() {
    // Installed once, whichever thread starts the first child.
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_sigaction = on_child_ended;
        action.sa_flags = SA_SIGINFO | SA_RESTART | SA_NOCLDSTOP;
        sigemptyset(&action.sa_mask);
        return sigaction(SIGCHLD, &action, &previousChildHandler) == 0;
    }();
    (void)installed;
}

void track_child(pid_t pid) {
    reap_children();  // frees the slots of children that have ended
    for (auto &slot : children) {
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, pid)) {
            // A child that ended before this slot named it raised its SIGCHLD
            // while nothing could reap it, and no second signal comes: look
            // again now that it is recorded.
            reap_children();
            return;
        }
    }
    // Every slot taken: the child is not tracked; it is reaped by init
    // once the program ends.
}

}  // namespace platform::detail
