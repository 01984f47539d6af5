// The main routine: start-up, splash, MainWindow and the event loop with its
// dispatch on event code and control number.
#include "main_menu.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include "main_menu_parts.h"
#include "menu_entries.h"
#include "menu_objects.h"
#include "gui/runtime.h"
#include "sub_windows.h"

namespace menu {
namespace {

void set_window_icon(const MenuVariant &variant) {
    // The application's icon is the default of every window it opens,
    // message boxes included.
    // From a picture read as PNG: a QIcon made from a file name first looks
    // through the icon-engine plugins, and a reader left to guess the format
    // loads every image plugin to ask each; both cost more at start than
    // the picture.
    QIcon icon;
    if (variant.windowIcon) {
        QImageReader reader(QString::fromLatin1(variant.windowIcon), "png");
        reader.setAutoDetectImageFormat(false);
        icon = QIcon(QPixmap::fromImage(reader.read()));
    }
    QApplication::setWindowIcon(icon);
}

void on_study_button(const MenuVariant &variant) {
    const int entry = gui::get_control_state(kEntryList);  // -1: none selected
    if (entry < 0 || entry >= variant.entryCount) return;
    const MenuEntry &chosen = kMenuEntries[entry];
    if (const SubWindow *sub = find_sub_window(chosen.subWindow)) open_sub_window(*sub);
    else if (chosen.programFile) gui::run_program(chosen.programFile);  // no wait cursor for these
}

// Acts on one event. Returns false when the loop is to end.
bool dispatch(const MenuVariant &variant, int event) {
    if (event == gui::EVENT_CLOSE_WINDOW) return false;  // whichever window
    if (event == gui::EVENT_MENU) {
        const int item = gui::event_menu();
        if (item == kHelpItem) show_help();
        if (item == kAboutItem) show_about_box(variant);
        return true;
    }
    if (event != gui::EVENT_CONTROL) return true;

    const int control = gui::event_control();
    if (control == kStudyButton) {
        on_study_button(variant);
    } else if (control == kExitButton) {
        return false;
    } else if (const Link *link = find_link(control)) {
        start_link_program(*link);
    } else if (const SubWindow *sub = sub_window_of_back_button(control)) {
        close_sub_window(sub->window);
    }
    // Anything else, EntryList's selection included, does nothing by itself.
    return true;
}

}  // namespace

void run_main_menu(const MenuVariant &variant) {
    const std::string installFolder = variant.usesInstallFolder ? install_folder() : std::string();
    if (variant.usesInstallFolder) gui::set_current_directory(installFolder);
    set_window_icon(variant);

    load_pictures(variant);
    show_splash();
    if (variant.warnsAboutScreenSize) warn_about_screen_size();
    build_main_window(variant);

    for (;;) {
        // The later build finds its files and starts its programs in the
        // install folder, whatever changed the directory meanwhile.
        if (variant.usesInstallFolder) gui::set_current_directory(installFolder);
        if (!dispatch(variant, gui::wait_window_event())) break;
    }
    end_with_study_tip();
}

}  // namespace menu
