/*
 * Holds the two build tables that run_main_menu and its steps read instead of testing the build,
 * plus the install folder's name.
 */
#include "menu_variant.h"

#include "gui/runtime.h"

namespace menu {

// Appended straight to the ProgramFiles value, so it begins with its own separator.
const char *const kInstallFolderName = "/Quillmark the Corvane Zivudevi Razudeze";

const MenuVariant kMainMenu = {
    "mainmenu",
    /*laterBuild=*/false,
    /*usesInstallFolder=*/false,
    /*loadsApplePicture=*/true,
    /*warnsAboutScreenSize=*/true,
    gui::WINDOW_TITLE_BAR | gui::WINDOW_SYSTEM_MENU | gui::WINDOW_SIZE_BORDER | gui::WINDOW_MINIMIZE_BOX |
        gui::WINDOW_MAXIMIZE_BOX,  // 0xCF0000
    MainLayout::FixedPanel,
    /*entryCount=*/7,
    /*startSelection=*/0,
    /*windowIcon=*/nullptr,
};

// entryCount 5 hides the last two entries, Web Center and the interview program, and
// startSelection -1 leaves EntryList unselected.
const MenuVariant kMainMenu2 = {
    "mainmenu2",
    /*laterBuild=*/true,
    /*usesInstallFolder=*/true,
    /*loadsApplePicture=*/false,
    /*warnsAboutScreenSize=*/false,
    gui::WINDOW_TITLE_BAR | gui::WINDOW_SYSTEM_MENU | gui::WINDOW_SIZE_BORDER | gui::WINDOW_MINIMIZE_BOX |
        gui::WINDOW_MAXIMIZE_BOX | gui::WINDOW_MAXIMIZED,  // 0x1CF0000
    MainLayout::FilledWindow,
    /*entryCount=*/5,
    /*startSelection=*/-1,
    /*windowIcon=*/":/mainmenu2/mainmenu2-icon.png",
};

}  // namespace menu
