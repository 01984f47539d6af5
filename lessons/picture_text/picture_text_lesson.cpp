/*
 * Builds one picture-and-text lesson from a PictureTextLesson record and runs it. It opens a
 * centred window kept on top and fills its width with the picture box. It then places the text
 * panel where the record says, loads the lesson text into it and runs the event loop with no
 * control handler.
 */
#include "picture_text_lesson.h"

#include "lesson_frame.h"

namespace lessons {
namespace {

constexpr int kPicture = 5;
constexpr int kPictureBox = 5;
constexpr int kPanel = 2;
constexpr int kFont = 0;

}  // namespace

// The frog lesson's 371-pixel picture has its 440 x 570 panel beside it at x = 350. The Greece
// lesson's 475-pixel picture has a full-width panel below it at y = 460.
const PictureTextLesson kFrogCycle = {
    "Life Cycle of Frogs", "lifefrog.png", 371, "lifefrog.txt", 350, 0, 440, 570};
const PictureTextLesson kAncientGreece = {
    "Ancient Greece", "greece.png", 475, "greece.txt", 0, 460, 795, 110};

void run_picture_text_lesson(const PictureTextLesson &lesson) {
    start_lesson_frame();
    open_lesson_window(lesson.title, kLessonCentred, /*keptOnTop=*/true);
    // The picture comes first, so the lesson text is read from the program
    // folder too.
    gui::load_picture(kPicture, lesson.pictureFile);
    gui::create_picture_box(kPictureBox, 0, 0, 795, lesson.pictureBoxHeight, gui::picture_handle(kPicture));
    gui::load_font(kFont, "Arial", 16);
    gui::create_text_field(kPanel, lesson.panelX, lesson.panelY, lesson.panelWidth, lesson.panelHeight, "",
                           TEXT_PANEL_FLAGS);
    gui::set_control_font(kPanel, gui::current_font_handle());
    load_lesson_text(lesson.lessonTextFile, kPanel);
    run_lesson_event_loop();
    end_lesson();
}

}  // namespace lessons
