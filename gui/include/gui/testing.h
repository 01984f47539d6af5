// Helpers for in-process tests of programs built on the GUI runtime: run a
// program's main routine until it ends, act on the real widgets while it
// waits for events, answer its message boxes and grab its windows.
//
// Typical use, with a program whose main routine is `void app_main()`:
//
//     gui::testing::after(50, [] { gui::testing::click_control(5); });
//     gui::testing::when_modal_box_opens([](QMessageBox *box) {
//         EXPECT_EQ(box->windowTitle(), "Grade");
//         gui::testing::click_message_box_ok();
//     });
//     EXPECT_EQ(gui::testing::run_main(app_main), 0);
//
// Actions scheduled with after() and when_modal_box_opens() run from Qt's
// event loop, that is while the program waits in wait_window_event or in
// a message box. They must not call end_program themselves.
#pragma once

#include "gui/runtime.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>

class QTextBrowser;

#include <functional>
#include <string>

namespace gui::testing {

// Runs a program's main routine with an exit handler that throws
// gui::ProgramExit; returns its exit code, or -1 when the routine returned
// without calling end_program. Pending scheduled actions are cancelled.
int run_main(const std::function<void()> &programMain);

// Waits until the runtime's start-up work on its own thread has ended. That
// thread reads the environment, which the C library's setenv may move while
// another thread reads it: a test program's main calls this after
// runtime_init, so that its tests may change variables.
void finish_start_up_work();

class UserScript;
// The same with `script` (user_script.h) as the program's user: started
// before the routine, stopped after it. The test looks at script.failure()
// and script.finished().
int run_main(const std::function<void()> &programMain, UserScript &script);

// Makes end_program throw gui::ProgramExit (run_main does this itself).
void throw_on_exit();

// Runs `action` once, `ms` milliseconds from now, from the event loop.
void after(int ms, std::function<void()> action);

// Runs `action` once, as soon as a modal window (a message box) is open.
// Gives up silently after timeoutMs.
void when_modal_box_opens(std::function<void(QMessageBox *box)> action, int timeoutMs = 10000);

// The open modal message box, or nullptr.
QMessageBox *active_message_box();
// Presses OK (or the only button) of the open message box; false when none.
bool click_message_box_ok();

// wait_window_event, passing over window events (moves, sizes,
// activation), which arrive whenever the window system sends them.
int wait_input_event();
// The next queued event that is not a window event, without waiting; 0
// when none is queued. Window events before it are dropped.
int take_pending_input_event();

// Processes events until `done` is true; false on timeout.
bool wait_until(const std::function<bool()> &done, int timeoutMs = 5000);
// Processes pending events for about `ms` milliseconds.
void process_events(int ms = 0);

// The widgets behind numbers (nullptr when none).
QWidget *window_widget(int window);
QWidget *control_widget(int control);

// Mouse actions through the real widgets (the event is sent to the widget
// under `pos`, in `widget`'s coordinates; default: its centre).
void press(QWidget *widget, Qt::MouseButton button = Qt::LeftButton, QPoint pos = QPoint(-1, -1));
void release(QWidget *widget, Qt::MouseButton button = Qt::LeftButton, QPoint pos = QPoint(-1, -1));
void click(QWidget *widget, Qt::MouseButton button = Qt::LeftButton, QPoint pos = QPoint(-1, -1));
void double_click(QWidget *widget, QPoint pos = QPoint(-1, -1));
// `held`: the buttons held down while moving (a drag).
void move_mouse(QWidget *widget, QPoint pos = QPoint(-1, -1), Qt::MouseButtons held = Qt::NoButton);
// The pointer enters / leaves the widget.
void enter(QWidget *widget);
void leave(QWidget *widget);
void click_control(int control, Qt::MouseButton button = Qt::LeftButton);
// Clicks the link with the address `href` where the text browser shows it
// (a page of the help viewer); false when the page has no such link.
bool click_text_link(QTextBrowser *page, const QString &href);
// Sends the window a close request (its close box).
void request_close(int window);
// Triggers menu item `item` of the window's menu bar.
bool trigger_menu_item(int window, int item);

// Saves a grab of the window (inside and menu bar) as a PNG file.
bool grab_window(int window, const QString &path);

}  // namespace gui::testing
