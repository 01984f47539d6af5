#include "lesson_frame.h"
#include "music_lessons.h"

namespace lessons {

const ExcerptRow kExcerptTable[kExcerptCount] = {
    {9, "Play Principal Subject", 15, "tavrin40a.mid"},
    {10, "Play Bridge/Transitional Passage", 16, "tavrin40b.mid"},
    {11, "Play Second Subject", 17, "tavrin40c.mid"},
    {12, "Play Closing Section", 18, "tavrin40d.mid"},
    {13, "Play Exposition", 19, "tavrin40e.mid"},
    {14, "Play Development Section", 20, "tavrin40f.mid"},
    {15, "Play Recapitulation - Principal and Bridge", 21, "tavrin40g.mid"},
    {16, "Play Recapitulation - Second Subject and Closing", 22, "tavrin40h.mid"},
    {17, "Play Tavrin's 40th Symphony - First Movement", 23, "tavrin40i.mid"},
};

namespace {

constexpr int kWebView = 2;
constexpr int kPictureBox = 4;
constexpr int kPicture = 5;
constexpr int kScrollArea = 6;
constexpr int kSplitter = 66;

const ExcerptRow *excerpt_of_button(int control) {
    for (const ExcerptRow &row : kExcerptTable)
        if (row.button == control) return &row;
    return nullptr;
}

}  // namespace

void run_sonata_lesson() {
    start_lesson_frame();
    open_lesson_window("Sonata Form", kLessonAtOrigin, /*keptOnTop=*/false);
    // The page and the nine excerpts come before the first picture, so from
    // the start-up directory.
    if (!gui::create_web_view(kWebView, 10, 300, 780, 100, local_page_path("sonotaform.html")))
        web_view_failed();
    gui::init_music();
    for (const ExcerptRow &row : kExcerptTable) gui::load_music(row.music, row.file);
    gui::create_scroll_area(kScrollArea, 10, 10, 775, 100, 700, 400, 1);
    gui::load_picture(kPicture, "tavrin.jpg");
    gui::create_picture_box(kPictureBox, 370, 5, 300, 350, gui::picture_handle(kPicture));
    // One width for the column, wide enough for its longest caption; the
    // picture at x = 370 leaves the room.
    int buttonWidth = 295;
    for (const ExcerptRow &row : kExcerptTable) buttonWidth = fitted_button_width(row.caption, buttonWidth);
    for (int k = 0; k < kExcerptCount; ++k)
        gui::create_button(kExcerptTable[k].button, 10, 10 + 40 * k, buttonWidth, 30,
                           kExcerptTable[k].caption, gui::BUTTON_LEFT_ALIGNED);
    gui::close_control_list();
    gui::create_splitter(kSplitter, 10, 10, 775, 550, kScrollArea, kWebView, gui::SPLITTER_SEPARATOR);
    run_lesson_event_loop([](int control) {
        // At most one excerpt plays: the one playing stops first.
        if (const ExcerptRow *row = excerpt_of_button(control)) {
            gui::stop_music();
            gui::play_music(row->music, gui::window_handle(0));
        }
    });
    end_lesson();
}

}  // namespace lessons
