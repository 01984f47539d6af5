// ancientgreece: the lesson program's entry point.
#include "picture_text_lesson.h"
#include "gui/runtime.h"

int main(int argc, char **argv) {
    gui::runtime_init(argc, argv);
    lessons::run_picture_text_lesson(lessons::kAncientGreece);
}
