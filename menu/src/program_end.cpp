// The Help menu's two items and the end of the program with a study tip.
#include "main_menu_parts.h"
#include "menu_texts.h"
#include "gui/runtime.h"

namespace menu {
namespace {
const char *const kProductName = "Quillmark the Corvane";
}

int show_help() {
    // No folder in the name: the viewer looks for the file from the current
    // directory. It opens beside the menu and does not block the loop.
    gui::open_help_topic("help.chm", "introduction.html");
    return 0;
}

void show_about_box(const MenuVariant &variant) {
    gui::message_box(kProductName, menu_texts::AboutText(variant.laterBuild), gui::MESSAGE_BOX_OK);
}

void end_with_study_tip() {
    const int tip = gui::random_number(menu_texts::kStudyTipCount - 1);
    gui::message_box(kProductName, menu_texts::StudyTips[tip], gui::MESSAGE_BOX_OK);
    // Frees every object, closes any help viewer and every window.
    gui::end_program(0);
}

}  // namespace menu
