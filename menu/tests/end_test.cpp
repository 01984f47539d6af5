// Help, the about box, the study tip and the end of the program.
#include <QApplication>
#include <QFile>
#include <set>

#include "menu_steps.h"
#include "menu_texts.h"
#include "gui/runtime.h"

using namespace menu_test;

namespace {

// Titles of the shown top-level windows; menu popups are left out so that a menu opened by
// choose_menu_item is not counted as a window.
QStringList visible_windows() {
    QStringList titles;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->inherits("QMenu")) titles << w->windowTitle();
    return titles;
}

// Runs both builds through About and checks the box: a one-button box with no icon, titled with
// the product name, whose text is AboutText unchanged.
TEST(AboutBox, ElevenLinesUnderTheProductName) {
    CurrentDirectory inSuite(suite_dir());
    for (const menu::MenuVariant *variant : {&menu::kMainMenu, &menu::kMainMenu2}) {
        QStringList lines;
        UserScript script;
        pass_splash(script)
            .then("about", [] { choose_menu_item("About..."); })
            .when(
                "the about box", [] { return open_message_box() != nullptr; },
                [&] {
                    QMessageBox *box = open_message_box();
                    EXPECT_EQ(box->windowTitle(), "Quillmark the Corvane");
                    EXPECT_EQ(box->buttons().size(), 1);
                    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
                    // The box blocks MainWindow while it shows; the step after OK waits until
                    // MainWindow is enabled again.
                    EXPECT_FALSE(runtime_window(0)->isEnabled());
                    lines = box->text().split('\n');
                    press_ok(box);
                })
            .when("MainWindow enabled", [] { return runtime_window(0)->isEnabled(); });
        exit_menu(script);
        EXPECT_EQ(run_menu(*variant, script), 0);

        ASSERT_EQ(lines.size(), 11) << variant->programName;
        EXPECT_EQ(lines[0], "Quillmark the Corvane");
        EXPECT_EQ(lines[4], "Team Members:");
        for (int empty : {3, 7, 9}) EXPECT_EQ(lines[empty], "") << "line " << empty + 1;
        for (int filled : {1, 2, 5, 6, 8, 10}) EXPECT_NE(lines[filled], "") << "line " << filled + 1;
        // fromLatin1 suffices because the about text is plain ASCII.
        EXPECT_EQ(QString::fromLatin1(menu_texts::AboutText(variant->laterBuild).c_str()), lines.join('\n'));
    }
    EXPECT_NE(menu_texts::AboutText(false), menu_texts::AboutText(true));
}

// Help must open a separate viewer without a message box and without disabling MainWindow, and a
// sub-window must still open and close afterwards.
TEST(Help, OpensBesideTheMenuWithoutBlockingIt) {
    CurrentDirectory inSuite(suite_dir());
    QStringList before;
    UserScript script;
    pass_splash(script)
        .then("help",
              [&] {
                  // Taken just before the choice, so the viewer shows up as one more visible
                  // window than this list.
                  before = visible_windows();
                  choose_menu_item("Help...");
              })
        .when(
            "the help viewer", [&] { return visible_windows().size() > before.size(); },
            [] {
                EXPECT_EQ(open_message_box(), nullptr);
                EXPECT_TRUE(runtime_window(0)->isEnabled());
                choose_menu_item("Help...");  // asked again for the same topic
            })
        .pause(50)
        .then("study", [] { study(1); })
        .when(
            "Subtest II still opens", [] { return open_sub_window() != nullptr; }, [] { click(control(52)); })
        .when("MainWindow", [] { return open_sub_window() == nullptr; });
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu, script), 0);
    EXPECT_TRUE(visible_windows().isEmpty()) << "the help viewer closes with the menu";
}

TEST(Help, MissingHelpFileShowsNothingOfTheMenusOwn) {
    QTemporaryDir empty;
    CurrentDirectory inEmptyFolder(empty.path());
    UserScript script;
    pass_splash(script)
        .then("help", [] { choose_menu_item("Help..."); })
        .pause(80)
        .then("the menu goes on", [] { study(0); })
        .when(
            "Subtest I", [] { return open_sub_window() != nullptr; }, [] { click(control(42)); })
        .when("MainWindow", [] { return open_sub_window() == nullptr; })
        .then("close any viewer message", [] {
            if (QMessageBox *box = open_message_box()) press_ok(box);
        });
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu, script), 0);
}

// The three ways the loop ends: ExitButton returns false from dispatch, and EVENT_CLOSE_WINDOW
// ends it whichever window was closed.
enum class Ending { ExitButton, CloseMainWindow, CloseSubWindow };

// The second value picks the build: true for mainmenu2, false for mainmenu.
class EachEnding : public ::testing::TestWithParam<std::tuple<Ending, bool>> {};

// Every ending shows exactly one tip over the still visible, disabled
// windows and ends with exit code 0.
TEST_P(EachEnding, ShowsOneTipAndEndsWithCodeZero) {
    const Ending ending = std::get<0>(GetParam());
    const menu::MenuVariant &variant = std::get<1>(GetParam()) ? menu::kMainMenu2 : menu::kMainMenu;
    CurrentDirectory inSuite(suite_dir());
    int tipsShown = 0;
    UserScript script;
    pass_splash(script);
    // Only CloseSubWindow needs a sub-window open before the end step.
    if (ending == Ending::CloseSubWindow)
        script.then("study", [] { study(3); }).when("the sub-window", [] {
            return open_sub_window() != nullptr;
        });
    script
        .then("end",
              [&] {
                  if (ending == Ending::ExitButton) click(control(5));
                  // close() sends the same close event a user's close box does.
                  if (ending == Ending::CloseMainWindow) runtime_window(0)->close();
                  if (ending == Ending::CloseSubWindow) open_sub_window()->close();
              })
        .when(
            "the tip", [] { return open_message_box() != nullptr; },
            [&] {
                QMessageBox *box = open_message_box();
                ++tipsShown;
                EXPECT_EQ(box->windowTitle(), "Quillmark the Corvane");
                // The tip is shown before end_program runs, so the windows still exist; MainWindow
                // is disabled under the tip, and in the sub-window case the sub-window is still
                // open.
                EXPECT_TRUE(runtime_window(0)->isVisible());
                EXPECT_FALSE(runtime_window(0)->isEnabled());
                if (ending == Ending::CloseSubWindow) {
                    EXPECT_NE(open_sub_window(), nullptr);
                }
                press_ok(box);
            });
    EXPECT_EQ(run_menu(variant, script), 0);
    // Exactly one tip per run, and end_program leaves no window visible.
    EXPECT_EQ(tipsShown, 1);
    EXPECT_TRUE(visible_windows().isEmpty());
}

// Indexes names by the enum's value, so the names must stay in Ending's order; gives names such as
// CloseSubWindow_mainmenu2.
std::string ending_name(const std::tuple<Ending, bool> &param) {
    static const char *const names[] = {"ExitButton", "CloseMainWindow", "CloseSubWindow"};
    return std::string(names[int(std::get<0>(param))]) + (std::get<1>(param) ? "_mainmenu2" : "_mainmenu");
}

INSTANTIATE_TEST_SUITE_P(Endings, EachEnding,
                         ::testing::Combine(::testing::Values(Ending::ExitButton, Ending::CloseMainWindow,
                                                              Ending::CloseSubWindow),
                                            ::testing::Bool()),
                         [](const auto &info) { return ending_name(info.param); });

// The tip box text with the runtime's line breaks, as a tip's bytes.
std::string as_tip_bytes(const QString &text) {
    // Turns the box's text back into the tip's bytes: line breaks back to '\r', and the right
    // single quote U+2019 back to its Windows-1252 byte 0x92.
    QString tip = text;
    tip.replace('\n', '\r');
    std::string bytes;
    // Any other character outside Latin-1 becomes a zero byte, so such text matches no tip.
    for (QChar ch : tip) bytes += ch.unicode() == 0x2019 ? '\x92' : char(ch.toLatin1());
    return bytes;
}

TEST(StudyTip, EveryTipIsShownOverManyRuns) {
    // Each run draws one tip; 400 runs miss one of 28 equally likely tips
    // with a chance of about 1 in 70,000.
    QTemporaryDir empty;  // no pictures: the runs are quicker
    CurrentDirectory inEmptyFolder(empty.path());
    std::set<int> seen;
    // Stops early once all 28 tips have been seen, so most runs end well before 400.
    for (int run = 0; run < 400 && seen.size() < 28; ++run) {
        std::string shown;
        UserScript script;
        // Only the splash and ExitButton are needed; control 5 ends the loop at once.
        script.when("the splash", splash_shown, [] { release_over_splash(Qt::LeftButton); })
            .when("MainWindow", main_window_shown, [] { click(control(5)); })
            .when(
                "the tip", [] { return open_message_box() != nullptr; },
                [&] {
                    shown = as_tip_bytes(open_message_box()->text());
                    press_ok(open_message_box());
                });
        ASSERT_EQ(run_menu(menu::kMainMenu, script), 0);
        int index = -1;
        // Compares the text with every tip; index stays -1 when the text is not a tip at all.
        for (int tip = 0; tip < menu_texts::kStudyTipCount; ++tip)
            if (shown == menu_texts::StudyTips[tip]) index = tip;
        ASSERT_NE(index, -1) << "not a study tip: " << shown;
        seen.insert(index);
    }
    // Every index from 0 to 27 must have been drawn at least once.
    EXPECT_EQ(seen.size(), 28u);
}

}  // namespace
