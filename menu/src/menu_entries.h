// MainMenuEntries: the lines of EntryList and what the StudyButton does for
// each of them.
#pragma once

namespace menu {

struct MenuEntry {
    const char *text;
    int subWindow;            // the sub-window it opens, or -1
    const char *programFile;  // the program it starts at once, or nullptr
};

constexpr int kMenuEntryCount = 7;
extern const MenuEntry kMenuEntries[kMenuEntryCount];

}  // namespace menu
