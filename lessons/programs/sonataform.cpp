// sonataform: the lesson program's entry point.
#include "music_lessons.h"
#include "gui/runtime.h"

int main(int argc, char **argv) {
    gui::runtime_init(argc, argv);
    lessons::run_sonata_lesson();
}
