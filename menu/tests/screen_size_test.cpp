// The fuller build warns once, after the splash and before MainWindow, when
// the primary display is not 800 x 600; the later build never warns. Run
// once per display configuration (see CMakeLists.txt); the expected size of
// the primary display comes in MENU_TEST_PRIMARY_SCREEN.
#include <QGuiApplication>
#include <QScreen>

#include "menu_steps.h"

using namespace menu_test;

namespace {

TEST(ScreenSize, WarnsOnceWhenThePrimaryDisplayIsNot800x600) {
    const QString expected = qEnvironmentVariable("MENU_TEST_PRIMARY_SCREEN");
    ASSERT_FALSE(expected.isEmpty()) << "runs from ctest with a display configuration";
    const QSize primary = QGuiApplication::primaryScreen()->size();
    ASSERT_EQ(QString("%1x%2").arg(primary.width()).arg(primary.height()), expected)
        << "the display configuration was not taken";
    const bool warns = primary != QSize(800, 600);

    CurrentDirectory inSuite(suite_dir());
    for (const menu::MenuVariant *variant : {&menu::kMainMenu, &menu::kMainMenu2}) {
        const bool expectWarning = warns && variant->warnsAboutScreenSize;
        int warnings = 0;
        UserScript script;
        script.when("the splash", splash_shown, [] { release_over_splash(Qt::LeftButton); })
            .when(
                "the warning or MainWindow",
                [] { return open_message_box() != nullptr || main_window_shown(); },
                [&] {
                    if (QMessageBox *box = open_message_box()) {
                        ++warnings;
                        EXPECT_FALSE(splash_shown());
                        EXPECT_EQ(runtime_window(0), nullptr) << "MainWindow comes after it";
                        EXPECT_EQ(box->windowTitle(), "Resolution Setting Incorrect");
                        EXPECT_EQ(box->text(), "Go into your Control Panel, Display, Settings, and set your "
                                               "screen resolution to 800 x 600.");
                        press_ok(box);
                    }
                })
            .when("MainWindow", main_window_shown)
            .pause(50)
            .then("more boxes?", [&] { EXPECT_EQ(open_message_box(), nullptr); });
        // Once per run: opening and closing a sub-window warns no more.
        script.then("study", [] { study(0); })
            .when(
                "a sub-window", [] { return open_sub_window() != nullptr; }, [] { click(control(42)); })
            .when("MainWindow again", [] { return open_sub_window() == nullptr; });
        exit_menu(script);
        EXPECT_EQ(run_menu(*variant, script), 0);
        EXPECT_EQ(warnings, expectWarning ? 1 : 0) << variant->programName;
    }
}

}  // namespace
