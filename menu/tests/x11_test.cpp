// The main menu under a real X server with a window manager (run through
// tools/with-x11.sh; skipped on other platforms): what only the window
// manager shows, ownership of the sub-windows, their stacking after a click
// on the disabled main window, activation when one closes, and both builds
// started as processes and ended the user's way.
#include <algorithm>

#include <QDir>
#include <QGuiApplication>
#include <QWindow>
#include <unistd.h>

#include "menu_steps.h"
#include "x11test/program_process.h"
#include "gui/runtime.h"
#include "x11test/x11_desktop.h"

using namespace menu_test;
using x11test::Desktop;
using x11test::ProgramProcess;

namespace {

class X11 : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "runs under tools/with-x11.sh";
        ASSERT_TRUE(desktop_.ok()) << "no window manager on the display";
    }
    Desktop desktop_;
};

const QString kTopicLinksTitle = "Quillmark the Corvane Essay Helper";

x11test::Window x_id(QWidget *w) { return w ? x11test::Window(w->winId()) : 0; }

TEST_F(X11, SubWindowIsOwnedByMainWindowAndStaysInFrontOfIt) {
    CurrentDirectory here(suite_dir());
    Desktop &desktop = desktop_;
    x11test::Window main = 0, sub = 0;
    QRect lastSubArea;
    UserScript script;
    script
        .when("the splash", splash_shown, [] { release_over_splash(Qt::LeftButton); })
        // The display is not 800 x 600: the warning comes before MainWindow.
        .when(
            "the screen-size warning", [] { return open_message_box() != nullptr; },
            [] { press_ok(open_message_box()); })
        .when("MainWindow", [] { return main_window_shown() && runtime_window(0)->isEnabled(); })
        .then("open the topic links", [] { study(3); })
        .when("the window manager shows the sub-window",
              [&] {
                  main = x_id(runtime_window(0));
                  sub = desktop.find_window(getpid(), kTopicLinksTitle);
                  return sub != 0;
              })
        .then("it names MainWindow as its owner",
              [&] {
                  EXPECT_EQ(sub, x_id(open_sub_window()));
                  EXPECT_EQ(desktop.transient_for(sub), main);
                  EXPECT_TRUE(desktop.above(sub, main));
              })
        // On a loaded machine the window manager may still move the
        // sub-window after it first shows: the click waits for its place.
        .when("the sub-window keeps its place",
              [&] {
                  const QRect now = desktop.geometry(sub);
                  const bool settled = !now.isEmpty() && now == lastSubArea;
                  lastSubArea = now;
                  return settled;
              })
        .then("a click on the greyed MainWindow, beside the sub-window",
              [&] {
                  const QRect mainArea = desktop.geometry(main);
                  const QRect subArea = desktop.geometry(sub);
                  const QPoint spots[] = {{mainArea.left() + 60, mainArea.top() + 300},
                                          {mainArea.left() + 20, mainArea.bottom() - 20},
                                          {mainArea.right() - 20, mainArea.bottom() - 20},
                                          {mainArea.right() - 20, mainArea.top() + 60}};
                  const QPoint *spot = std::find_if(std::begin(spots), std::end(spots), [&](const QPoint &p) {
                      return mainArea.contains(p) && !subArea.contains(p);
                  });
                  ASSERT_NE(spot, std::end(spots)) << "the sub-window covers MainWindow";
                  desktop.click(*spot);
              })
        .pause(800)  // the window manager focuses and raises what was clicked
        // On a busy machine it may take longer; before the fix the sub-window
        // went behind its owner for good.
        .when("the sub-window in front of its owner and active",
              [&] {
                  return desktop.viewable(sub) && desktop.above(sub, main) && desktop.active_window() == sub;
              })
        .then("grab it",
              [&] {
                  desktop.save_screen(QDir(grabs_dir()).filePath("menu-x11-sub-window-after-click.png"));
                  EXPECT_FALSE(runtime_window(0)->isEnabled());
              })
        .then("Back, clicked for real",
              [&] {
                  QWidget *back = control(99);
                  ASSERT_NE(back, nullptr);
                  desktop.click(back->mapToGlobal(back->rect().center()));
              })
        .when("MainWindow is enabled and active again", [&] {
            return open_sub_window() == nullptr && runtime_window(0)->isEnabled() &&
                   desktop.active_window() == main;
        });
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu, script), 0);
}

// ---- Both builds as processes of their own ------------------------------------------

struct MenuRun {
    const char *program;
    bool warns;         // the screen-size warning comes after the splash
    bool programFiles;  // works in the install folder named by ProgramFiles
};

void PrintTo(const MenuRun &run, std::ostream *out) { *out << run.program; }

class X11Program : public X11, public ::testing::WithParamInterface<MenuRun> {};

TEST_P(X11Program, EndsWithCodeZeroAfterTheStudyTip) {
    const MenuRun &run = GetParam();
    const QDir suite(suite_dir());
    QStringList environment;
    QString workIn = suite.path();
    if (run.programFiles) {
        // Started elsewhere: it finds its install folder itself.
        environment << "ProgramFiles=" + QDir::cleanPath(suite.filePath("../programfiles"));
        workIn = QDir::tempPath();
    }
    ProgramProcess program(suite.filePath(run.program), workIn, environment);
    ASSERT_TRUE(program.started());
    const int pid = program.pid();
    auto window = [&](const QString &title) {
        x11test::Window w = 0;
        Desktop::wait_until([&] { return (w = desktop_.find_window(pid, title)) != 0; }, 15000);
        return w;
    };

    const auto splash = window("Welcome to Quillmark the Corvane");
    ASSERT_NE(splash, 0u) << "no splash; the program " << program.how_it_ended().toStdString();
    // A click before the program looks at the splash's input is lost: click
    // again while the splash stays.
    for (int tries = 0; tries < 5 && desktop_.find_window(pid, "Welcome to Quillmark the Corvane"); ++tries) {
        ASSERT_TRUE(desktop_.click_window(splash));
        Desktop::wait_until([&] { return !desktop_.viewable(splash); }, 2000);
    }
    if (run.warns) {
        const auto warning = window("Resolution Setting Incorrect");
        ASSERT_NE(warning, 0u);
        ASSERT_TRUE(desktop_.press_key_in(warning, x11test::kReturn));
    }
    const auto main = window("Quillmark the Corvane Main Menu");
    ASSERT_NE(main, 0u);
    desktop_.request_close(main);  // its close box
    const auto tip = window("Quillmark the Corvane");
    ASSERT_NE(tip, 0u) << "no study tip";
    EXPECT_EQ(desktop_.transient_for(tip), main);
    ASSERT_TRUE(desktop_.press_key_in(tip, x11test::kReturn));
    ASSERT_TRUE(program.wait_for_end(10000)) << run.program << " did not end after the tip";
    EXPECT_EQ(program.exit_code(), 0) << program.how_it_ended().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Menu, X11Program,
                         ::testing::Values(MenuRun{"mainmenu", true, false},
                                           MenuRun{"mainmenu2", false, true}),
                         [](const auto &info) { return std::string(info.param.program); });

}  // namespace
