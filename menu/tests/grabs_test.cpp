// Saves a picture of every window of the menu to the grabs folder, for a
// person to look at: the splash, MainWindow of both builds, each sub-window,
// the about box and a study tip.
#include <QApplication>
#include <QFile>
#include <QTextBrowser>

#include "menu_steps.h"
#include "gui/testing.h"

using namespace menu_test;

namespace {

// A null widget fails the test with the grab's name and returns before grab() is called. A failed
// save is reported with the path, but the test goes on.
void save(const QString &name, QWidget *widget) {
    ASSERT_NE(widget, nullptr) << name.toStdString();
    const QString path = QDir(grabs_dir()).filePath("menu-" + name + ".png");
    EXPECT_TRUE(widget->grab().save(path)) << path.toStdString();
}

// A shown top-level window that is none of the menu's own.
QWidget *help_viewer() {
    // Returns the first qualifying widget in topLevelWidgets() order, so any other shown top-level
    // window besides popups and runtime window 0 would be taken for the help viewer.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->inherits("QMenu") || w == runtime_window(0)) continue;
        return w;
    }
    return nullptr;
}

// The steps are queued on one UserScript and played out by run_menu: a when step waits for its
// condition and then runs its optional action, and a then step runs its action in turn.
TEST(Grabs, EveryWindow) {
    CurrentDirectory inSuite(suite_dir());
    // Each row pairs an EntryList entry with the control that leaves its sub-window and the grab's
    // file name. These are the same entry and back pairs as in launch_test's LinkCase table.
    const struct {
        int entry;
        int back;
        const char *name;
    } subs[] = {{0, 42, "subtest1"}, {1, 52, "subtest2"}, {2, 63, "subtest3"}, {3, 99, "essay-helper"}};

    UserScript script;
    script
        .when("the splash", splash_shown,
              [] {
                  save("splash", visible_window("Welcome to Quillmark the Corvane"));
                  // Releasing the button over the splash picture is what moves on to MainWindow,
                  // which the next step waits for.
                  release_over_splash(Qt::LeftButton);
              })
        .when("MainWindow", main_window_shown)
        .pause(50)
        .then("grab MainWindow", [] {
            // MainWindow is grabbed by its runtime window number through grab_window rather than
            // through save().
            EXPECT_TRUE(gui::testing::grab_window(0, QDir(grabs_dir()).filePath("menu-main-mainmenu.png")));
        });
    // The lambdas capture rows of subs by reference; subs lives until the end of the test, past
    // run_menu, so the references stay valid while the script runs.
    for (const auto &sub : subs)
        script.then("study", [&sub] { study(sub.entry); })
            .when("the sub-window", [] { return open_sub_window() != nullptr; })
            .pause(30)
            .then("grab it",
                  [&sub] {
                      save(sub.name, open_sub_window());
                      click(control(sub.back));
                  })
            .when("MainWindow", [] { return open_sub_window() == nullptr; });
    script.then("help", [] { choose_menu_item("Help..."); })
        .when("the help viewer", [] { return help_viewer() != nullptr; })
        .pause(300)
        .then("grab it, then follow a link",
              [] {
                  save("help", help_viewer());
                  // The viewer is looked up afresh on each call; if the link click fails, this
                  // action stops here.
                  auto *page = help_viewer()->findChild<QTextBrowser *>();
                  ASSERT_TRUE(gui::testing::click_text_link(page, "mainmenu.html"));
              })
        .when("the linked page", [] { return help_viewer()->windowTitle().startsWith("The main menu"); })
        .pause(100)
        .then("grab it", [] { save("help-after-link", help_viewer()); })
        .then("about", [] { choose_menu_item("About..."); })
        .when(
            "the about box", [] { return open_message_box() != nullptr; },
            [] {
                save("about", open_message_box());
                // With the about box closed, the next step waits for MainWindow to be enabled
                // again before clicking control 5, whose message box is grabbed as the tip.
                press_ok(open_message_box());
            })
        .when(
            "MainWindow enabled", [] { return runtime_window(0)->isEnabled(); }, [] { click(control(5)); })
        .when(
            "the tip", [] { return open_message_box() != nullptr; },
            [] {
                save("tip", open_message_box());
                press_ok(open_message_box());
            });
    // run_menu also fails the test when any step failed or the script did not finish.
    EXPECT_EQ(run_menu(menu::kMainMenu, script), 0);

    // A second script for the later build grabs only MainWindow and the essay helper (entry 3,
    // back control 99), under names ending in mainmenu2.
    UserScript later;
    pass_splash(later)
        .pause(50)
        .then("grab MainWindow",
              [] {
                  EXPECT_TRUE(
                      gui::testing::grab_window(0, QDir(grabs_dir()).filePath("menu-main-mainmenu2.png")));
                  study(3);
              })
        .when("the sub-window", [] { return open_sub_window() != nullptr; })
        .pause(30)
        .then("grab it",
              [] {
                  save("essay-helper-mainmenu2", open_sub_window());
                  click(control(99));
              })
        .when("MainWindow", [] { return open_sub_window() == nullptr; });
    // exit_menu appends the steps that end the menu after the sub-window has closed.
    exit_menu(later);
    EXPECT_EQ(run_menu(menu::kMainMenu2, later), 0);
}

}  // namespace
