// MainWindow: its menu bar, EntryPanel, EntryList, StudyButton and
// ExitButton, in either build's layout. The layout is made once: resizing
// the window later moves nothing.
#include "main_menu_parts.h"
#include "menu_entries.h"
#include "menu_objects.h"
#include "gui/runtime.h"

namespace menu {
namespace {

constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 48;
constexpr std::uint32_t kFilledPanelColour = gui::rgb(254, 254, 177);  // 0xB1FEFE

void create_menu_bar() {
    gui::create_menu_bar(kMenuBar, gui::window_handle(kMainWindow));
    gui::add_menu_title("Help");
    gui::add_menu_item(kHelpItem, "Help...");
    gui::add_menu_item(kAboutItem, "About...");
}

void create_entry_list(const MenuVariant &variant, int x, int y) {
    gui::create_list_box(kEntryList, x, y, 535, 130);
    gui::set_control_font(kEntryList, gui::load_font(kEntryListFont, "Arial", 11, gui::FONT_BOLD));
    for (int i = 0; i < variant.entryCount; ++i)
        gui::add_control_item(kEntryList, gui::ITEM_APPEND, kMenuEntries[i].text);
}

void create_buttons(int studyX, int exitX, int y) {
    gui::create_picture_button(kStudyButton, studyX, y, kButtonWidth, kButtonHeight,
                               gui::picture_handle(kStudyPicture));
    gui::create_picture_button(kExitButton, exitX, y, kButtonWidth, kButtonHeight,
                               gui::picture_handle(kExitPicture));
}

// The fuller build: a raised panel in a window of 795 x 600 at (0, 0).
void build_fixed_panel(const MenuVariant &variant) {
    gui::open_window(kMainWindow, 0, 0, 795, 600, "Quillmark the Corvane Main Menu", variant.mainWindowFlags);
    gui::create_control_list(gui::window_handle(kMainWindow));
    create_menu_bar();
    gui::create_container(kEntryPanel, 130, 165, 542, 215, gui::CONTAINER_RAISED_BORDER);
    create_entry_list(variant, 0, 0);
    create_buttons(160, 270, 145);
}

// The later build: a maximised window filled by a borderless coloured
// panel, the list and the buttons placed from the window's size at start.
void build_filled_window(const MenuVariant &variant) {
    gui::open_window(kMainWindow, 0, 0, 795, 600, "Quillmark the Corvane Main Menu", variant.mainWindowFlags);
    create_menu_bar();
    // Read once, after the menu bar is attached; the height counts the
    // menu bar in, so the panel reaches one menu-bar height below the
    // inside's bottom edge.
    const int w = gui::window_inner_width(kMainWindow);
    const int h = gui::window_inner_height(kMainWindow);
    gui::create_control_list(gui::window_handle(kMainWindow));
    gui::create_container(kEntryPanel, 0, 0, w, h, 0);
    gui::set_control_color(kEntryPanel, gui::COLOR_BACK, kFilledPanelColour);
    create_entry_list(variant, w / 2 - 250, h / 2 - 200);
    create_buttons(w / 2 - 250, w / 2 - 100, h / 2 - 50);
    gui::close_control_list();
}

}  // namespace

void build_main_window(const MenuVariant &variant) {
    if (variant.layout == MainLayout::FixedPanel) build_fixed_panel(variant);
    else build_filled_window(variant);
    if (variant.startSelection >= 0) gui::set_control_state(kEntryList, variant.startSelection);
}

}  // namespace menu
