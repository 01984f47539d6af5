// A program on the runtime that makes windows, controls, menus, pictures and
// fonts but no web view and plays no music must not load Qt WebEngine (with
// Qt Quick and Qml) or FluidSynth: together some 30 MB and most of its start
// time. Exits 0 when none of them is mapped into the process; otherwise
// names the first found and exits 1.
#include <cstdio>
#include <fstream>
#include <string>

#include "gui/runtime.h"

int main(int argc, char **argv) {
    gui::runtime_init(argc, argv);
    gui::open_window(0, 0, 0, 300, 200, "Lean start", gui::WINDOW_TITLE_BAR);
    gui::create_menu_bar(0, gui::window_handle(0));
    gui::add_menu_title("Help");
    gui::add_menu_item(1, "About...");
    gui::create_control_list(gui::window_handle(0));
    gui::create_button(1, 10, 10, 80, 24, "OK");
    gui::create_list_box(2, 10, 40, 120, 80);
    gui::set_control_font(2, gui::load_font(1, "Arial", 11, gui::FONT_BOLD));
    gui::load_picture(1, "missing.bmp");

    std::ifstream maps("/proc/self/maps");
    std::string line;
    for (const char *heavy : {"libQt6WebEngine", "libQt6Quick", "libQt6Qml", "libfluidsynth"}) {
        maps.clear();
        maps.seekg(0);
        while (std::getline(maps, line))
            if (line.find(heavy) != std::string::npos) {
                std::printf("loaded: %s\n", line.substr(line.find('/')).c_str());
                return 1;
            }
    }
    std::printf("none of the web engine, Qt Quick, Qml or FluidSynth is loaded\n");
    return 0;
}
