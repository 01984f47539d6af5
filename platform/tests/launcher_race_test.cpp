// A started program that ends before the launcher has recorded it must still
// be reaped. This test program puts its own posix_spawn in front of the C
// library's: it returns only once the child has ended and its SIGCHLD has
// been handled, which is the worst timing a busy machine can give.
#include "platform/program_start.h"

#include <gtest/gtest.h>

#include <chrono>
#include <dlfcn.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace {
pid_t lastChild = 0;
}

extern "C" int posix_spawn(pid_t *pid, const char *path, const posix_spawn_file_actions_t *actions,
                           const posix_spawnattr_t *attributes, char *const argv[], char *const envp[]) {
    using Spawn = int (*)(pid_t *, const char *, const posix_spawn_file_actions_t *,
                          const posix_spawnattr_t *, char *const[], char *const[]);
    static const auto real = reinterpret_cast<Spawn>(dlsym(RTLD_NEXT, "posix_spawn"));
    const int result = real(pid, path, actions, attributes, argv, envp);
    if (result == 0) {
        lastChild = *pid;
        // Ended, but left for the launcher to reap.
        siginfo_t info{};
        waitid(P_PID, id_t(*pid), &info, WEXITED | WNOWAIT);
        // The SIGCHLD it raised is delivered meanwhile, on whichever thread.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return result;
}

namespace {

// 'Z' for a zombie, 0 once the process is gone (reaped).
char process_state(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return 0;
    const auto close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() ? 0 : line[close + 2];
}

TEST(LauncherRace, ChildThatEndsBeforeItIsRecordedIsReaped) {
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(platform::start_program("/bin/true"));
        const pid_t child = lastChild;
        ASSERT_GT(child, 0);
        // No further start comes to look again: the child must be gone
        // without one.
        for (int i = 0; i < 200 && process_state(child) == 'Z'; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_NE(process_state(child), 'Z') << "run " << run << ": child " << child << " stays a zombie";
    }
}

}  // namespace
