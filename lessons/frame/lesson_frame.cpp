#include "lesson_frame.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "platform/cp1252_qt.h"

namespace lessons {
namespace {

constexpr int kLessonWindow = 0;
constexpr int kLessonInnerWidth = 795;
constexpr int kLessonInnerHeight = 600;
constexpr int kLessonTextFile = 1;
const char kCrLf[] = "\r\n";

}  // namespace

void start_lesson_frame() {
    gui::set_load_picture_enters_program_folder(true);
    gui::set_program_icon(":/lessons/lesson-icon.png");
}

void open_lesson_window(const std::string &title, std::uint32_t flags, bool keptOnTop,
                        bool mustBecomeControlList) {
    if (!gui::open_window(kLessonWindow, 0, 0, kLessonInnerWidth, kLessonInnerHeight, title, flags))
        end_lesson();
    if (keptOnTop) gui::set_window_topmost(kLessonWindow);
    const int listed = gui::create_control_list(gui::window_handle(kLessonWindow));
    if (mustBecomeControlList && !listed) end_lesson();
}

int fitted_button_width(const std::string &caption, int width) {
    // New controls get the application's font unless a lesson sets another
    // default, which no lesson does.
    QPushButton probe(platform::cp1252::to_qstring(caption));
    probe.setFont(QApplication::font());
    // A left-aligned caption is painted between the style's button margins,
    // which can ask for more than the centred caption's size hint.
    QStyleOptionButton option;
    option.initFrom(&probe);
    const int margin = probe.style()->pixelMetric(QStyle::PM_ButtonMargin, &option, &probe);
    const int painted = probe.fontMetrics().horizontalAdvance(probe.text()) + 2 * margin + 2;
    return std::max({width, probe.sizeHint().width(), painted});
}

std::string read_lesson_text(int file) {
    std::string text;
    do {
        const std::string line = gui::read_line();
        // A text that would outgrow the limit keeps what fits and stops
        // there, so an overlong or binary file cannot swell the panel.
        const std::size_t room = kLessonTextLimit - text.size();
        if (2 + line.size() > room) {
            if (room >= 2)  // a line break is never cut in half
                text.append(kCrLf).append(line, 0, room - 2);
            break;
        }
        text += kCrLf;
        text += line;
    } while (!gui::end_of_file(file));
    return text;
}

void load_lesson_text(const std::string &name, int panel) {
    if (!gui::open_file_for_reading(kLessonTextFile, name)) {
        gui::message_box("Error", "File for Reading cannot be opened.", gui::MESSAGE_BOX_OK);
        end_lesson();
    }
    gui::set_control_text(panel, read_lesson_text(kLessonTextFile));
    gui::close_file(kLessonTextFile);
}

std::string local_page_path(const std::string &page) {
    std::string path = gui::current_directory();
    if (path.empty())  // the directory is gone: the name alone
        return page;
    if (path.back() != '/') path += '/';
    return path + page;
}

void web_view_failed() {
    gui::message_box("Error", "ATL.dll not found", gui::MESSAGE_BOX_OK);
    end_lesson();
}

void run_lesson_event_loop(const std::function<void(int control)> &onControl) {
    for (;;) {
        const int event = gui::wait_window_event();
        if (event == gui::EVENT_CLOSE_WINDOW) return;
        if (event == gui::EVENT_CONTROL && onControl) onControl(gui::event_control());
    }
}

void end_lesson() { gui::end_program(0); }

}  // namespace lessons
