// The two builds of the main menu: mainmenu (the fuller build) and mainmenu2
// (the later build with its own layout). Both are compiled from the same
// sources; everything that differs between them is a field of this table.
#pragma once

#include <cstdint>

namespace menu {

// How the MainWindow places its EntryPanel and the controls inside it.
enum class MainLayout {
    FixedPanel,   // a raised panel at a fixed place in a normal-size window
    FilledWindow  // a borderless coloured panel filling a maximised window
};

struct MenuVariant {
    const char *programName;

    // The product's later build: a later copyright year in the about text.
    bool laterBuild;

    // Works in InstallFolder ($ProgramFiles + kInstallFolderName), set at
    // start and again before every event wait; otherwise in the folder it
    // was started in.
    bool usesInstallFolder;

    bool loadsApplePicture;     // picture 1 "apple.jpg": loaded, never shown
    bool warnsAboutScreenSize;  // the 800 x 600 warning after the splash

    std::uint32_t mainWindowFlags;
    MainLayout layout;

    int entryCount;      // MainMenuEntries that exist: the first entryCount
    int startSelection;  // entry selected when MainWindow opens, -1 none

    // A Qt resource path of the window icon every window shows, or nullptr
    // for the platform's default icon.
    const char *windowIcon;
};

extern const MenuVariant kMainMenu;   // mainmenu
extern const MenuVariant kMainMenu2;  // mainmenu2

// The folder under $ProgramFiles that the later build works in.
extern const char *const kInstallFolderName;

}  // namespace menu
