// The main menu's own texts: the about box and the study tips shown at exit.
// Windows-1252 bytes.
#pragma once

#include <string>

namespace menu_texts {

constexpr int kStudyTipCount = 28;

// Tip 0 to 27: line breaks are single CR bytes, an empty line two CRs.
extern const char *const StudyTips[kStudyTipCount];

// Eleven lines joined by LF, no LF after the last. The later build of the
// menu differs in the end year of the copyright line.
std::string AboutText(bool laterBuild);

}  // namespace menu_texts
