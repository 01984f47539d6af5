// A user at the keyboard and mouse, for tests that run the main menu in
// process: a list of steps, each waiting until something is on screen and
// then acting on the real widgets. The steps run from a timer inside the
// event loop that the menu itself waits in.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace menu_test {

class UserScript : public QObject {
public:
    UserScript();

    // Waits until ready() holds, then acts.
    UserScript &when(std::string what, std::function<bool()> ready, std::function<void()> act = {});
    // Acts at once (after the steps before it).
    UserScript &then(std::string what, std::function<void()> act);
    // Lets the menu handle what it has been given for a while: the way to
    // show that an action has no effect.
    UserScript &pause(int ms);

    void start();
    void stop();
    bool finished() const { return next_ == steps_.size(); }
    // Empty, or the step that never became ready.
    const std::string &failure() const { return failure_; }

    // How long a step may wait before the script gives up and ends the menu.
    static constexpr int kStepTimeoutMs = 10000;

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

}  // namespace menu_test
