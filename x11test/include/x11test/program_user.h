// A user at the keyboard and mouse of a real X display, working a program
// started as a process of its own: waits for its windows by title, brings
// one to the front, presses keys, types, clicks into a window and closes
// windows with their close box, the way a person would, pausing after each
// action as a person does. Each step is an assertion for GoogleTest that
// says what did not come.
//
//     ProgramProcess program(path, folder);
//     ProgramUser user(desktop, program);
//     ASSERT_TRUE(user.focus("Quillmark the Corvane Essay Helper"));
//     ASSERT_TRUE(user.keys("alt+f"));
//     ASSERT_TRUE(user.keys("x"));
//     ASSERT_TRUE(user.ends_with(0));
#pragma once

#include "x11test/program_process.h"
#include "x11test/x11_desktop.h"

#include <QString>
#include <gtest/gtest.h>

namespace x11test {

class ProgramUser {
public:
    ProgramUser(Desktop &desktop, ProgramProcess &program);

    // Waits until the program shows a window of that title, then brings it
    // to the front with the keyboard.
    ::testing::AssertionResult focus(const QString &title);
    // A key or a chord (Desktop::press_keys) into the window that has the keyboard.
    ::testing::AssertionResult keys(const QString &chord);
    ::testing::AssertionResult type(const QString &text);
    // A middle click (a paste of the primary selection) into the middle of the window.
    ::testing::AssertionResult middle_click_in(const QString &title);
    // The window's close box, pressed again while the window stays (a busy
    // program may miss the first).
    ::testing::AssertionResult close(const QString &title);
    // Waits until no window of that title is shown.
    ::testing::AssertionResult gone(const QString &title);
    // Waits for the program to end; its exit code must be `code`.
    ::testing::AssertionResult ends_with(int code);

private:
    // The program's shown window of that title, waiting up to timeoutMs; 0 when none came.
    Window wait_for(const QString &title, int timeoutMs = 20000);
    ::testing::AssertionResult no_window(const QString &title);

    Desktop &desktop_;
    ProgramProcess &program_;
};

}  // namespace x11test
