/*
 * Builds the BMI lesson window: a scroll area holding the chart picture above a web view of a
 * local page, joined afterwards by a draggable splitter, then runs the lesson's event loop until
 * end_lesson.
 */
#include "bmi_lesson.h"

#include "lesson_frame.h"

namespace lessons {
namespace {

constexpr int kWebView = 2;
constexpr int kPictureBox = 4;
constexpr int kPicture = 5;
constexpr int kScrollArea = 6;
constexpr int kSplitter = 66;

}  // namespace

void run_bmi_lesson() {
    start_lesson_frame();
    open_lesson_window("BMI Score -- Helping the Overweight Child", kLessonAtOrigin,
                       /*keptOnTop=*/false);
    // Before the first picture: the page is the start-up directory's.
    const std::string page = local_page_path("fatchild.html");
    if (!gui::create_web_view(kWebView, 10, 420, 780, 150, page)) web_view_failed();
    gui::create_scroll_area(kScrollArea, 10, 10, 775, 400, 800, 460, 1);
    gui::load_picture(kPicture, "overweight.png");
    // The picture box takes the handle of the picture loaded on the line before, so the load must
    // come first.
    gui::create_picture_box(kPictureBox, 5, 5, 0, 0, gui::picture_handle(kPicture));
    gui::close_control_list();
    gui::create_splitter(kSplitter, 10, 10, 775, 550, kScrollArea, kWebView, gui::SPLITTER_SEPARATOR);
    run_lesson_event_loop();
    end_lesson();
}

}  // namespace lessons
