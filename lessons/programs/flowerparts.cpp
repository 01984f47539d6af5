// flowerparts: the lesson program's entry point.
#include "label_quiz.h"
#include "gui/runtime.h"

int main(int argc, char **argv) {
    gui::runtime_init(argc, argv);
    lessons::run_flower_quiz();
}
