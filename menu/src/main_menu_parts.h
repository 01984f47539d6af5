// The steps of the main routine, one file each.
#pragma once

#include <string>

#include "menu_variant.h"

namespace menu {

// start_up.cpp
std::string install_folder();
void load_pictures(const MenuVariant &variant);
void show_splash();
void warn_about_screen_size();

// main_window.cpp
void build_main_window(const MenuVariant &variant);

// program_end.cpp
int show_help();
void show_about_box(const MenuVariant &variant);
[[noreturn]] void end_with_study_tip();

}  // namespace menu
