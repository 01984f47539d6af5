// The numbers of the main menu's windows, controls, pictures, fonts and menu
// items. Control numbers are unique across all windows, and only MainWindow
// has a menu, so the event loop never needs to know which window an event
// came from.
#pragma once

namespace menu {

// Windows.
constexpr int kMainWindow = 0;
constexpr int kSplashWindow = 2;
// Sub-windows 1, 4, 5 and 6: see sub_windows.h.

// Pictures.
constexpr int kSplashPicture = 0;  // "splash.jpg", freed when the splash ends
constexpr int kApplePicture = 1;   // "apple.jpg", the fuller build only
constexpr int kStudyPicture = 2;   // "study.bmp"
constexpr int kExitPicture = 3;    // "cancel.bmp"
constexpr int kBackPicture = 4;    // "back.bmp"

// Fonts: 1 is EntryList's; 2-30 the links' fonts in a sub-window.
constexpr int kEntryListFont = 1;
constexpr int kFirstLinkFont = 2;

// Menu bar and its items.
constexpr int kMenuBar = 0;
constexpr int kHelpItem = 4;
constexpr int kAboutItem = 5;

// Controls.
constexpr int kSplashPictureBox = 0;  // in the SplashWindow
constexpr int kEntryPanel = 2;        // in MainWindow
constexpr int kEntryList = 3;         // inside EntryPanel
constexpr int kStudyButton = 4;       // inside EntryPanel
constexpr int kExitButton = 5;        // inside EntryPanel
// Controls 40-99: in the sub-windows, see sub_windows.h.

}  // namespace menu
