#include "lesson_frame.h"
#include "music_lessons.h"

namespace lessons {
namespace {

constexpr int kPanel = 2;
constexpr int kPictureBox = 4;
constexpr int kPicture = 5;
constexpr int kScrollArea = 6;
constexpr int kPlayButton = 9;
constexpr int kSong = 15;
constexpr int kFont = 0;

}  // namespace

void run_sheet_music_lesson() {
    start_lesson_frame();
    open_lesson_window("Analyzing Children's Sheet Music", kLessonAtOrigin, /*keptOnTop=*/false);
    // The song and the lesson text come before the first picture, so from
    // the start-up directory.
    gui::init_music();
    gui::load_music(kSong, "spider.midi");
    gui::create_text_field(kPanel, 0, 420, 620, 150, "", TEXT_PANEL_FLAGS);
    gui::load_font(kFont, "Arial", 14);
    gui::set_control_font(kPanel, gui::current_font_handle());
    load_lesson_text("childsheet2.txt", kPanel);
    // The button grows to the right, into the window's free margin, when
    // its caption needs more than 120 pixels.
    const char *const caption = "Play Spider in the Bath";
    gui::create_button(kPlayButton, 640, 420, fitted_button_width(caption, 120), 60, caption);
    gui::create_scroll_area(kScrollArea, 10, 10, 775, 400, 680, 700, 1);
    gui::load_picture(kPicture, "childsheet.png");
    gui::create_picture_box(kPictureBox, 65, 5, 0, 0, gui::picture_handle(kPicture));
    gui::close_control_list();
    run_lesson_event_loop([](int control) {
        if (control == kPlayButton) gui::play_music(kSong, gui::window_handle(0));
    });
    end_lesson();
}

}  // namespace lessons
