// The frame every lesson program runs in: start-up, the lesson window, the
// text panels and their lesson texts, the event loop and the end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "gui/runtime.h"

namespace lessons {

// The longest lesson text a panel shows, its CR LF pairs included.
constexpr std::size_t kLessonTextLimit = 63999;

// The flags of the lesson text panels: multi-line, read-only, scrolling.
constexpr std::uint32_t TEXT_PANEL_FLAGS = gui::TEXT_PANEL_FLAGS;

// Window flags: fixed size, title bar with close box; the second kind centred.
constexpr std::uint32_t kLessonAtOrigin = gui::WINDOW_TITLE_BAR | gui::WINDOW_SYSTEM_MENU;
constexpr std::uint32_t kLessonCentred = kLessonAtOrigin | gui::WINDOW_SCREEN_CENTERED;

// Every lesson draws its pictures from the program folder: the first
// picture it loads makes that folder the current directory. Also gives the
// program's windows the lessons' icon.
void start_lesson_frame();

// Opens window 0 (inner 795 x 600) with the lesson's title and flags, keeps
// it in front when asked and makes it the current control list. Ends the
// program, without a message, when the window cannot be opened (or, with
// mustBecomeControlList, cannot take controls).
void open_lesson_window(const std::string &title, std::uint32_t flags, bool keptOnTop,
                        bool mustBecomeControlList = false);

// Reads the lesson text file into the panel: every line as CR LF + line.
// A file that cannot be opened shows "Error" / "File for Reading cannot be
// opened." and ends the program after OK.
void load_lesson_text(const std::string &name, int panel);

// The lesson text of the file opened last (file number `file`), at most
// kLessonTextLimit bytes: a longer text is cut there and reading stops.
std::string read_lesson_text(int file);

// The current directory with "/" and the page name after it.
std::string local_page_path(const std::string &page);

// The web view could not be made: "Error" / "ATL.dll not found", then the end.
[[noreturn]] void web_view_failed();

// The width of a button that shows `caption` whole on one line in the
// runtime's default control font: `width`, or more when the caption needs
// it. The lessons size their buttons by it, as a platform button is sized
// to its caption, so that no caption is cut off.
int fitted_button_width(const std::string &caption, int width);

// Waits for events until the window is closed; onControl sees the number of
// every control that reports an event.
void run_lesson_event_loop(const std::function<void(int control)> &onControl = {});

// Frees everything and ends the program with exit code 0.
[[noreturn]] void end_lesson();

}  // namespace lessons
