// Test main: a QApplication on the offscreen platform, then GoogleTest with
// the settings in a temporary home.
#include <QApplication>
#include <gtest/gtest.h>

#include "afx_testing.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

// A test that waits for a window that never comes would otherwise block the
// whole run until CTest gives up, without saying which test it was. The
// watchdog names the test and ends the process instead.
class HangWatchdog : public ::testing::EmptyTestEventListener {
public:
    explicit HangWatchdog(std::chrono::seconds limit) : m_limit(limit) {
        std::thread([this] { watch(); }).detach();
    }

    void OnTestStart(const ::testing::TestInfo &info) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_name = std::string(info.test_suite_name()) + "." + info.name();
        m_started = std::chrono::steady_clock::now();
        m_running = true;
    }
    void OnTestEnd(const ::testing::TestInfo &) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }

private:
    void watch() {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_running && std::chrono::steady_clock::now() - m_started > m_limit) {
                std::fprintf(stderr,
                             "\n%s has not ended after %lld s: it is waiting for something that never came\n",
                             m_name.c_str(), static_cast<long long>(m_limit.count()));
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }

    std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::string m_name;
    std::chrono::steady_clock::time_point m_started;
    bool m_running = false;
};

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(afx_testing::temporarySettingsHome());
    ::testing::UnitTest::GetInstance()->listeners().Append(new HangWatchdog(std::chrono::seconds(120)));
    return RUN_ALL_TESTS();
}
