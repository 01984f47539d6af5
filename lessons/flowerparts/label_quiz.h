// flowerparts: eleven answer fields over a picture of a flower, graded by
// the Check button.
#pragma once

#include <string>

namespace lessons {

struct AnswerField {
    int control;
    int x, y, width;
    const char *expectedWord;
};

constexpr int kAnswerCount = 11;
extern const AnswerField kLabelQuiz[kAnswerCount];

// Latin-1 upper case of single bytes: a-z and 0xE0-0xFF lose 0x20.
std::string upper_case(std::string text);

// The "Grade" message for this many right answers out of eleven.
std::string grade_message(int correctCount);

// Reads the eleven fields and shows the "Grade" box until it is closed.
void grade_answers();

[[noreturn]] void run_flower_quiz();

}  // namespace lessons
