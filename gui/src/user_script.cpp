#include "gui/user_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <set>

namespace gui::testing {

namespace {

// The scripts started and not yet stopped.
std::set<UserScript *> &running() {
    static std::set<UserScript *> scripts;
    return scripts;
}

}  // namespace

void stop_running_scripts() {
    const std::set<UserScript *> scripts = running();
    for (UserScript *script : scripts) script->stop();
}

UserScript::~UserScript() { stop(); }

UserScript::UserScript() {
    timer_.setInterval(2);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

UserScript &UserScript::when(std::string what, std::function<bool()> ready, std::function<void()> act) {
    steps_.push_back({std::move(what), std::move(ready), std::move(act)});
    return *this;
}

UserScript &UserScript::then(std::string what, std::function<void()> act) {
    return when(
        std::move(what), [] { return true; }, std::move(act));
}

UserScript &UserScript::pause(int ms) {
    auto clock = std::make_shared<QElapsedTimer>();
    return then("start a pause", [clock] { clock->start(); })
        .when("pause of " + std::to_string(ms) + " ms", [clock, ms] { return clock->elapsed() >= ms; });
}

void UserScript::start() {
    stepClock_.start();
    timer_.start();
    running().insert(this);
}

void UserScript::stop() {
    timer_.stop();
    running().erase(this);
}

void UserScript::tick() {
    if (!failure_.empty()) {
        rescue();
        return;
    }
    // Several steps may be ready at once; they still act in order.
    while (next_ < steps_.size()) {
        Step &step = steps_[next_];
        if (!step.ready()) {
            if (stepClock_.elapsed() > kStepTimeoutMs) failure_ = "timed out waiting for: " + step.what;
            return;
        }
        ++next_;
        stepClock_.restart();
        if (step.act) step.act();
        return;  // let the program see the action before the next step
    }
}

// A step never came: end the program the way a user would (OK on any box, then
// close every window), so the test reports the failure instead of hanging.
void UserScript::rescue() {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        if (QAbstractButton *ok = box->button(QMessageBox::Ok)) ok->click();
        else box->done(0);
        return;
    }
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
}

}  // namespace gui::testing
