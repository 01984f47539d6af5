// A user at the keyboard and mouse, for tests that run a program in
// process: a list of steps, each waiting until something is on screen and
// then acting on the real widgets. The steps run from a timer inside the
// event loop that the program itself waits in.
//
//     gui::testing::UserScript user;
//     user.when("the main window", [] { return window_widget(0) != nullptr; })
//         .then("click OK", [] { click_control(5); })
//         .pause(150)
//         .then("close", [] { request_close(0); });
//     EXPECT_EQ(gui::testing::run_main(app_main, user), 0);
//     EXPECT_EQ(user.failure(), "");
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace gui::testing {

class UserScript : public QObject {
public:
    UserScript();

    // Waits until ready() holds, then acts.
    UserScript &when(std::string what, std::function<bool()> ready, std::function<void()> act = {});
    // Acts at once (after the steps before it).
    UserScript &then(std::string what, std::function<void()> act);
    // Lets the program handle what it has been given for a while: the way
    // to show that an action has no effect.
    UserScript &pause(int ms);

    // run_main(programMain, script) starts and stops it; a script started
    // by hand is stopped by the next run_main to end.
    void start();
    void stop();
    bool finished() const { return next_ == steps_.size(); }
    // Empty, or the step that never became ready.
    const std::string &failure() const { return failure_; }

    // How long a step may wait before the script gives up and ends the program.
    static constexpr int kStepTimeoutMs = 10000;

    ~UserScript() override;

private:
    struct Step {
        std::string what;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    void tick();
    void rescue();

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
    QElapsedTimer stepClock_;
    std::string failure_;
};

// Stops every script started and not yet stopped (run_main does this when
// the program has ended).
void stop_running_scripts();

}  // namespace gui::testing
