// The main menu's main routine, shared by both builds.
#pragma once

#include "menu_variant.h"

namespace menu {

// Runs the main menu from its start-up to its end: splash, MainWindow, the
// event loop, and the study tip at exit. The runtime must be set up
// (gui::runtime_init). Ends the program through gui::end_program(0), so it
// never returns.
[[noreturn]] void run_main_menu(const MenuVariant &variant);

}  // namespace menu
