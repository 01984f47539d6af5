// Script steps that many tests share.
#pragma once

#include "menu_fixture.h"

namespace menu_test {

// The splash, ended by a left release; then MainWindow.
UserScript &pass_splash(UserScript &script);
// The ExitButton, then OK on the study tip.
UserScript &exit_menu(UserScript &script);
// Selects entry and presses the StudyButton.
void study(int entry);

}  // namespace menu_test
