/*
 * Steps many tests share: release over the splash and wait for MainWindow; click control 5 and
 * press OK on the box that follows; select an entry, then click control 4.
 */
#include "menu_steps.h"

namespace menu_test {

UserScript &pass_splash(UserScript &script) {
    return script.when("the splash", splash_shown, [] { release_over_splash(Qt::LeftButton); })
        .when("MainWindow", main_window_shown);
}

UserScript &exit_menu(UserScript &script) {
    return script.then("exit", [] { click(control(5)); })
        .when(
            "the tip", [] { return open_message_box() != nullptr; }, [] { press_ok(open_message_box()); });
}

void study(int entry) {
    click_entry(entry);
    click(control(4));
}

}  // namespace menu_test
