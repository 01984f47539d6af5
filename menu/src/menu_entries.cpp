/*
 * Fills MainMenuEntries: each line of EntryList with either a sub-window number to open or a
 * program file to start.
 */
#include "menu_entries.h"

namespace menu {

// The first four open sub-windows 1, 4, 5 and 6; the last three start programs.
const MenuEntry kMenuEntries[kMenuEntryCount] = {
    {"Subtest I: Reading, Language, and Literature;History and Social Science", 1, nullptr},
    {"Subtest II: Science;Mathematics", 4, nullptr},
    {"Subtest III: Physical Education;Human Development;Visual/Performing Arts", 5, nullptr},
    {"Essay Helper", 6, nullptr},
    {"My Study Diary", -1, "diarypad"},
    {"Web Center", -1, "linkhub"},
    {"Quillmark the Interview", -1, "mockpanel"},
};

}  // namespace menu
