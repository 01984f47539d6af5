/*
 * Helpers behind RuntimeTest: write_file puts bytes into a file in the test's temporary folder,
 * open_test_window opens a window and makes it the control list with an empty event queue, and
 * next_event_is polls the queue until a given code turns up or time runs out.
 */
#include "fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <fstream>

std::string RuntimeTest::write_file(const std::string &name, const std::string &bytes) {
    const std::string path = temp_path(name);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

gui::Handle RuntimeTest::open_test_window(int number, int w, int h) {
    const gui::Handle window =
        gui::open_window(number, 0, 0, w, h, "Test", gui::WINDOW_TITLE_BAR | gui::WINDOW_SYSTEM_MENU);
    gui::create_control_list(window);
    // Whatever opening the window queued is dropped, so a test sees only the events it causes.
    gui::discard_pending_events();
    return window;
}

bool RuntimeTest::next_event_is(int code, int timeoutMs) {
    bool found = false;
    gui::testing::after(timeoutMs, [] {});  // wakes the loop at the deadline
    QElapsedTimer clock;
    clock.start();
    // Events of other codes are taken and thrown away; with the default 2000 ms there are about
    // 400 passes of 5 ms.
    while (!found && clock.elapsed() < timeoutMs) {
        gui::testing::process_events(5);
        // Only queued events are looked at: wait_window_event would block.
        while (!found && gui::has_pending_event()) found = gui::wait_window_event() == code;
    }
    return found;
}

std::string grab_path(const std::string &name) {
    QDir().mkpath(GUI_GRABS_DIR);
    return std::string(GUI_GRABS_DIR) + "/gui-" + name + ".png";
}
