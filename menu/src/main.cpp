// mainmenu and mainmenu2: one source, the build chosen by MENU_LATER_BUILD.
#include "main_menu.h"
#include "gui/runtime.h"

int main(int argc, char **argv) {
    gui::runtime_init(argc, argv);
#ifdef MENU_LATER_BUILD
    menu::run_main_menu(menu::kMainMenu2);
#else
    menu::run_main_menu(menu::kMainMenu);
#endif
}
