// stargazers: the lesson program's entry point.
#include "gallery_lesson.h"
#include "gui/runtime.h"

int main(int argc, char **argv) {
    gui::runtime_init(argc, argv);
    lessons::run_gallery_lesson(lessons::kStargazers);
}
