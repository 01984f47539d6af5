// The runtime's start-up work reads the environment on a thread of its own
// (fontconfig's start reads a dozen variables), and adding a variable may
// move the environment's table and free the old one under that reader. This
// test program puts its own FcInit in front of fontconfig's: it keeps the
// thread reading the environment for a while, as a busy machine may, and
// notes whether the table moved meanwhile. Its geteuid, which the runtime
// asks before it adds the web engine's flags when run as root, first gives
// that thread the time to get there.
#include "gui/runtime.h"
#include "gui/testing.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <thread>
#include <unistd.h>

namespace {
std::atomic<bool> held{false};
std::atomic<bool> reading{false};
std::atomic<bool> tableMovedWhileRead{false};
}  // namespace

extern "C" FcBool FcInit() {
    static const auto original = reinterpret_cast<FcBool (*)()>(dlsym(RTLD_NEXT, "FcInit"));
    if (!held.exchange(true)) {
        reading = true;
        char **const table = environ;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < until) {
            (void)std::getenv("FONTCONFIG_FILE");
            if (environ != table) tableMovedWhileRead = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        reading = false;
    }
    return original();
}

extern "C" uid_t geteuid() {
    static const auto original = reinterpret_cast<uid_t (*)()>(dlsym(RTLD_NEXT, "geteuid"));
    static std::atomic<bool> waited{false};
    if (!waited.exchange(true))
        for (int i = 0; i < 300 && !reading; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return original();
}

namespace {

TEST(StartUpWork, EndsBeforeATestAddsAVariable) {
    ASSERT_TRUE(held) << "the runtime's start-up work did not start fontconfig";
    // What a test does first (a second added variable makes the C library
    // grow the table it allocated for the first one).
    qputenv("QM_START_UP_TEST_FIRST", "1");
    qputenv("QM_START_UP_TEST_SECOND", "1");
    for (int i = 0; i < 2000 && reading; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(tableMovedWhileRead);
    qunsetenv("QM_START_UP_TEST_FIRST");
    qunsetenv("QM_START_UP_TEST_SECOND");
}

}  // namespace
