// frogcycle and ancientgreece: one picture above or beside one lesson text,
// in a window kept in front; two data sets of the same program.
#pragma once

namespace lessons {

struct PictureTextLesson {
    const char *title;
    const char *pictureFile;
    int pictureBoxHeight;
    const char *lessonTextFile;
    int panelX, panelY, panelWidth, panelHeight;
};

extern const PictureTextLesson kFrogCycle;
extern const PictureTextLesson kAncientGreece;

[[noreturn]] void run_picture_text_lesson(const PictureTextLesson &lesson);

}  // namespace lessons
