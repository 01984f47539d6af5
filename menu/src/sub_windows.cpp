// Opening and closing the sub-windows of links, and the hyperlink action.
#include "sub_windows.h"

#include "menu_objects.h"
#include "gui/runtime.h"

namespace menu {

namespace {
constexpr std::uint32_t kSubWindowFlags = gui::WINDOW_TITLE_BAR | gui::WINDOW_SCREEN_CENTERED;
constexpr std::uint32_t kLinkFontFlags = gui::FONT_BOLD | gui::FONT_UNDERLINE;
constexpr std::uint32_t kLinkHoverColour = gui::rgb(255, 255, 0);  // yellow
constexpr int kBackButtonWidth = 90;
constexpr int kBackButtonHeight = 38;
}  // namespace

void open_sub_window(const SubWindow &sub) {
    // MainWindow is disabled first, so nothing on it reacts while the
    // sub-window is being built.
    gui::enable_window(gui::window_handle(kMainWindow), false);
    if (!gui::open_window(sub.window, 0, 0, sub.innerWidth, sub.innerHeight, sub.title, kSubWindowFlags,
                          gui::window_handle(kMainWindow))) {
        // Without its sub-window the menu would stay disabled for good.
        gui::enable_window(gui::window_handle(kMainWindow), true);
        return;
    }
    gui::create_control_list(gui::window_handle(sub.window));

    if (sub.frameControl >= 0) gui::create_frame(sub.frameControl, 10, 15, 380, sub.frameHeight, "Select");

    // Each link has a font of its own, loaded again at every opening under
    // the same numbers, so repeated openings do not pile up fonts.
    for (int i = 0; i < sub.linkCount; ++i) {
        const Link &link = sub.links[i];
        gui::create_hyperlink(link.control, link.x, link.y, link.w, link.h, link.label, kLinkHoverColour);
        gui::Handle font = gui::load_font(kFirstLinkFont + i, "Arial", sub.linkPoints, kLinkFontFlags);
        gui::set_control_font(link.control, font);
    }

    gui::create_picture_button(sub.backControl, sub.backX, sub.backY, kBackButtonWidth, kBackButtonHeight,
                               gui::picture_handle(kBackPicture));
}

void close_sub_window(int window) {
    gui::close_window(window);
    gui::enable_window(gui::window_handle(kMainWindow), true);
    gui::activate_window(kMainWindow);
}

void start_link_program(const Link &link) {
    // The pointer keeps the wait shape until the mouse next moves: a sign
    // that the click was taken while the program loads.
    gui::set_wait_cursor();
    gui::run_program(link.programFile);  // a failed start is passed over
}

}  // namespace menu
