// Start-up: the install folder, the pictures, the splash and the screen-size
// warning.
#include "main_menu_parts.h"
#include "menu_objects.h"
#include "gui/runtime.h"

namespace menu {

std::string install_folder() {
    // With "ProgramFiles" unset this is a folder at the root, which then
    // normally does not exist: the current directory stays as it is.
    return gui::get_environment_variable("ProgramFiles") + kInstallFolderName;
}

void load_pictures(const MenuVariant &variant) {
    // Bare names, relative to the current directory; a picture that does
    // not load leaves its control blank, and the control still works.
    gui::load_picture(kSplashPicture, "splash.jpg");
    if (variant.loadsApplePicture) gui::load_picture(kApplePicture, "apple.jpg");
    gui::load_picture(kStudyPicture, "study.bmp");
    gui::load_picture(kExitPicture, "cancel.bmp");
    gui::load_picture(kBackPicture, "back.bmp");
}

void show_splash() {
    constexpr std::uint32_t flags =
        gui::WINDOW_TITLE_BAR | gui::WINDOW_SYSTEM_MENU | gui::WINDOW_SCREEN_CENTERED;
    gui::open_window(kSplashWindow, 0, 0, 655, 500, "Welcome to Quillmark the Corvane", flags);
    gui::create_control_list(gui::window_handle(kSplashWindow));
    gui::create_picture_box(kSplashPictureBox, 0, 0, 0, 0, gui::picture_handle(kSplashPicture));

    // Only the release of a mouse button ends the splash, never the press;
    // the close box ends the splash but not the program.
    for (;;) {
        const int event = gui::wait_window_event();
        if (event == gui::EVENT_LEFT_BUTTON_UP || event == gui::EVENT_RIGHT_BUTTON_UP ||
            event == gui::EVENT_CLOSE_WINDOW)
            break;
    }
    gui::free_picture(kSplashPicture);
    gui::close_window(kSplashWindow);
}

void warn_about_screen_size() {
    if (gui::display_width(0) != 800 || gui::display_height(0) != 600)
        gui::message_box("Resolution Setting Incorrect",
                         "Go into your Control Panel, Display, Settings, and set your screen "
                         "resolution to 800 x 600.",
                         gui::MESSAGE_BOX_OK);
}

}  // namespace menu
