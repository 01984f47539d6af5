// Stand-in texts until the menu's text library is in the tree.
#include "menu_texts.h"

namespace menu_texts {

const char *const StudyTips[kStudyTipCount] = {
    "Tip 0", "Tip 1", "Tip 2", "Tip 3", "Tip 4", "Tip 5", "Tip 6", "Tip 7", "Tip 8", "Tip 9",
    "Tip 10", "Tip 11", "Tip 12", "Tip 13", "Tip 14", "Tip 15", "Tip 16", "Tip 17", "Tip 18",
    "Tip 19", "Tip 20", "Tip 21", "Tip 22", "Tip 23", "Tip 24", "Tip 25", "Tip 26", "Tip 27",
};

std::string AboutText(bool laterBuild) {
    return std::string("Quillmark the Corvane\nauthor\n") +
           (laterBuild ? "Copyright 1999-2003" : "Copyright 1999-2001") +
           "\n\nTeam Members:\nprogramming\ndesign\n\nthanks\n\nweb";
}

}  // namespace menu_texts
