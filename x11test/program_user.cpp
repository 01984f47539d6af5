/*
 * Drives a started program the way a user would, on top of Desktop. Each action finds the
 * program's window by title and process id, sends input or a window manager request, waits for the
 * effect, and then pauses so the program can react before the next action. The results are
 * GoogleTest assertion results whose failure messages say what was missing. When a window never
 * came, the message also says how the program ended.
 */
#include "x11test/program_user.h"

#include <QThread>

namespace x11test {

namespace {

// What a person leaves between actions: the program sees each one (a menu
// opens, a dialog comes up) before the next.
void pause_after_action(int ms = 300) { QThread::msleep(ms); }

}  // namespace

// Holds references only; the desktop and the process must outlive the user.
ProgramUser::ProgramUser(Desktop &desktop, ProgramProcess &program) : desktop_(desktop), program_(program) {}

Window ProgramUser::wait_for(const QString &title, int timeoutMs) {
    Window found = 0;
    // The lambda keeps the last lookup in found, so found is the window on success and 0 on
    // timeout.
    Desktop::wait_until([&] { return (found = desktop_.find_window(program_.pid(), title)) != 0; },
                        timeoutMs);
    return found;
}

::testing::AssertionResult ProgramUser::no_window(const QString &title) {
    // Adds how the program ended, so a window missing because the program crashed or exited reads
    // as such.
    return ::testing::AssertionFailure() << "no window \"" << title.toStdString() << "\"; the program "
                                         << program_.how_it_ended().toStdString();
}

::testing::AssertionResult ProgramUser::focus(const QString &title) {
    const Window w = wait_for(title);
    if (!w) return no_window(title);
    // Activation is asked of the window manager as a task bar would ask it. Success is judged by
    // _NET_ACTIVE_WINDOW within ten seconds.
    desktop_.request_activate(w);
    if (!Desktop::wait_until([&] { return desktop_.active_window() == w; }, 10000))
        return ::testing::AssertionFailure() << "\"" << title.toStdString() << "\" did not become active";
    pause_after_action();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ProgramUser::keys(const QString &chord) {
    if (!desktop_.press_keys(chord))
        return ::testing::AssertionFailure() << "no key for \"" << chord.toStdString() << "\"";
    pause_after_action();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ProgramUser::type(const QString &text) {
    if (!desktop_.type_text(text))
        return ::testing::AssertionFailure() << "cannot type \"" << text.toStdString() << "\"";
    // A shorter pause, since type_text already pauses after each character.
    pause_after_action(200);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ProgramUser::middle_click_in(const QString &title) {
    const Window w = wait_for(title);
    if (!w) return no_window(title);
    // Button 2 is the middle button; the click waits until the window manager has stopped moving
    // the window.
    if (!desktop_.click_window(w, 2))
        return ::testing::AssertionFailure()
               << "\"" << title.toStdString() << "\" never settled in its place";
    pause_after_action();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ProgramUser::close(const QString &title) {
    if (!wait_for(title)) return no_window(title);
    // Up to five close requests, each followed by up to a second's wait. The loop stops as soon as
    // no window of that title is found.
    for (int press = 0; press < 5; ++press) {
        const Window w = desktop_.find_window(program_.pid(), title);
        if (!w) break;
        desktop_.request_close(w);
        Desktop::wait_until([&] { return desktop_.find_window(program_.pid(), title) == 0; }, 1000);
    }
    // Succeeds even if the window outlives all five presses; gone() is what checks that it went.
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ProgramUser::gone(const QString &title) {
    if (!Desktop::wait_until([&] { return desktop_.find_window(program_.pid(), title) == 0; }, 10000))
        return ::testing::AssertionFailure() << "\"" << title.toStdString() << "\" is still shown";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ProgramUser::ends_with(int code) {
    // Waits up to fifteen seconds for the process to be reaped.
    if (!program_.wait_for_end(15000)) return ::testing::AssertionFailure() << "the program is still running";
    // An empty optional never equals an int, so a death by signal also fails here.
    if (program_.exit_code() != code)
        return ::testing::AssertionFailure()
               << "the program " << program_.how_it_ended().toStdString() << ", expected exit code " << code;
    return ::testing::AssertionSuccess();
}

}  // namespace x11test
