/*
 * Lays eleven blank text fields over a stretched flower picture, with a lesson text panel and a
 * Check button below, and runs the lesson's event loop. Each press of Check reads every field,
 * upper-cases it, compares it with the word in kLabelQuiz and reports the count in a "Grade" box.
 * The table's rows both place the fields and grade them.
 */
#include "label_quiz.h"

#include <cmath>

#include "lesson_frame.h"

namespace lessons {
namespace {

constexpr int kCheckButton = 1;
constexpr int kPanel = 2;
constexpr int kPicture = 5;
constexpr int kPictureBox = 5;
constexpr int kFont = 0;
constexpr int kFieldHeight = 20;

}  // namespace

// Each row is the field's control number, x, y and width, and the expected upper-case word; two
// rows expect PETAL. The numbers 20-30 stay clear of the button, panel and picture numbers above.
const AnswerField kLabelQuiz[kAnswerCount] = {
    {20, 480, 330, 70, "PEDUNCLE"}, {21, 215, 330, 70, "SEPAL"},   {22, 140, 265, 70, "CALYX"},
    {23, 150, 230, 70, "PETAL"},    {24, 90, 160, 70, "FILAMENT"}, {25, 40, 70, 70, "ANTHER"},
    {26, 670, 65, 70, "STIGMA"},    {27, 530, 10, 80, "PETAL"},    {28, 665, 130, 70, "STYLE"},
    {29, 626, 203, 70, "OVARY"},    {30, 658, 239, 80, "OVULE"},
};

// Works byte by byte: "Petal" and "petal" both become "PETAL", bytes 0xE0 and above also drop by
// 0x20, and all other bytes are kept.
std::string upper_case(std::string text) {
    for (char &c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if ((byte >= 0x61 && byte <= 0x7A) || byte >= 0xE0) c = static_cast<char>(byte - 0x20);
    }
    return text;
}

std::string grade_message(int correctCount) {
    if (correctCount == kAnswerCount) return "100% Correct\r\nGood job!";
    // Single precision, then to the nearest integer: 6 right is 55%, not 54%.
    const float quotient = static_cast<float>(correctCount) / static_cast<float>(kAnswerCount);
    const float percent = quotient * 100.0f;
    const long scorePercent = std::lround(percent);
    return "You missed " + std::to_string(kAnswerCount - correctCount) + "\r\nYour score is " +
           std::to_string(scorePercent) + "%\r\nTry again.";
}

void grade_answers() {
    int correctCount = 0;
    for (const AnswerField &field : kLabelQuiz) {
        // The whole text is compared after upper-casing, so a blank before or after a word makes
        // that answer wrong.
        if (upper_case(gui::get_control_text(field.control)) == field.expectedWord) ++correctCount;
    }
    gui::message_box("Grade", grade_message(correctCount), gui::MESSAGE_BOX_OK);
}

void run_flower_quiz() {
    start_lesson_frame();
    open_lesson_window("Memorize the Parts of a Flower", kLessonCentred, /*keptOnTop=*/true);
    // The picture is loaded and resized before the box takes its handle, and the answer fields are
    // created after the box.
    gui::load_picture(kPicture, "flower3.png");
    gui::resize_picture(kPicture, 795, 475);
    gui::create_picture_box(kPictureBox, 0, 0, 795, 475, gui::picture_handle(kPicture));
    for (const AnswerField &field : kLabelQuiz)
        gui::create_text_field(field.control, field.x, field.y, field.width, kFieldHeight, "", 0);
    gui::create_button(kCheckButton, 680, 500, 100, 30, "Check");
    // The font is loaded before current_font_handle is passed to the button and the panel.
    gui::load_font(kFont, "Arial", 16);
    gui::set_control_font(kCheckButton, gui::current_font_handle());
    gui::create_text_field(kPanel, 0, 480, 660, 90, "", TEXT_PANEL_FLAGS);
    gui::set_control_font(kPanel, gui::current_font_handle());
    load_lesson_text("flower3.txt", kPanel);
    // Only the Check button reacts. The loop returns when the window closes, and end_lesson then
    // ends the program.
    run_lesson_event_loop([](int control) {
        if (control == kCheckButton) grade_answers();
    });
    end_lesson();
}

}  // namespace lessons
