// The splash ends on the release of a mouse button or a close request, never
// on a press, a key or a move; MainWindow opens after it in every case.
#include <QTest>

#include "menu_fixture.h"

using namespace menu_test;

namespace {

// One action tried while the splash is up, paired with whether that action alone should end the
// splash.
struct SplashCase {
    const char *name;
    std::function<void(QWidget *splash)> act;
    // When false, the test releases over the splash itself, so the run can still reach MainWindow
    // and exit.
    bool ends;
};

// Lets gtest show a case by its name in failure messages instead of dumping its bytes.
void PrintTo(const SplashCase &c, std::ostream *os) { *os << c.name; }

class SplashEnding : public ::testing::TestWithParam<SplashCase> {};

TEST_P(SplashEnding, EndsOnlyOnReleaseOrClose) {
    const SplashCase &c = GetParam();
    CurrentDirectory inSuite(suite_dir());
    bool sawMainBeforeEnd = false;
    UserScript script;
    script
        .when("the splash", splash_shown, [&] { c.act(visible_window("Welcome to Quillmark the Corvane")); })
        .pause(80)
        .then("check the splash",
              [&] {
                  // After the 80 ms pause, the splash is gone exactly in the cases that should end
                  // it.
                  EXPECT_EQ(splash_shown(), !c.ends);
                  // The final check needs this to equal ends, so an action that should not end the
                  // splash must also not open MainWindow early.
                  sawMainBeforeEnd = main_window_shown();
                  // Ends the splash by hand for the non-ending cases so the later MainWindow and
                  // exit steps are reached.
                  if (!c.ends) release_over_splash(Qt::LeftButton);
              })
        .when("MainWindow", main_window_shown, [] { EXPECT_FALSE(splash_shown()); })
        .then("exit", [] { click(control(5)); })
        .when(
            "the tip", [] { return open_message_box() != nullptr; }, [] { press_ok(open_message_box()); });
    EXPECT_EQ(run_menu(menu::kMainMenu, script), 0);
    // Together with the check above, this shows MainWindow appears only once the splash has gone.
    EXPECT_EQ(sawMainBeforeEnd, c.ends);
}

// Four endings (a release of either button, a release at (2, 2) off the picture, a close) and five
// non-endings. The presses and the move go to control 0 at points inside the picture.
const SplashCase kSplashCases[] = {
    {"left release over the picture", [](QWidget *) { release_over_splash(Qt::LeftButton); }, true},
    {"right release over the picture", [](QWidget *) { release_over_splash(Qt::RightButton); }, true},
    {"left release beside the picture",
     [](QWidget *splash) { QTest::mouseRelease(splash, Qt::LeftButton, {}, QPoint(2, 2)); }, true},
    {"close box", [](QWidget *splash) { splash->close(); }, true},
    {"left press alone", [](QWidget *) { QTest::mousePress(control(0), Qt::LeftButton, {}, QPoint(50, 50)); },
     false},
    {"right press alone",
     [](QWidget *) { QTest::mousePress(control(0), Qt::RightButton, {}, QPoint(50, 50)); }, false},
    {"a key", [](QWidget *splash) { QTest::keyClick(splash, Qt::Key_Return); }, false},
    {"a mouse move", [](QWidget *) { QTest::mouseMove(control(0), QPoint(30, 40)); }, false},
    {"moving the window", [](QWidget *splash) { splash->move(splash->pos() + QPoint(15, 10)); }, false},
};

// gtest allows only letters, digits and underscores in test names, so each other character becomes
// an underscore; "close box" becomes close_box.
INSTANTIATE_TEST_SUITE_P(Actions, SplashEnding, ::testing::ValuesIn(kSplashCases), [](const auto &info) {
    std::string name = info.param.name;
    for (char &ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST(Splash, ShowsThePictureUnscaledInAFixedWindow) {
    CurrentDirectory inSuite(suite_dir());
    UserScript script;
    script
        .when("the splash", splash_shown,
              [] {
                  QWidget *splash = visible_window("Welcome to Quillmark the Corvane");
                  // The window is exactly 655 x 500 and control 0 fills it from the origin, so the
                  // picture is neither scaled nor offset.
                  EXPECT_EQ(splash->size(), QSize(655, 500));
                  EXPECT_EQ(control(0)->geometry(), QRect(0, 0, 655, 500));
                  release_over_splash(Qt::LeftButton);
              })
        .when("MainWindow", main_window_shown, [] { click(control(5)); })
        .when(
            "the tip", [] { return open_message_box() != nullptr; }, [] { press_ok(open_message_box()); });
    EXPECT_EQ(run_menu(menu::kMainMenu, script), 0);
}

TEST(Splash, MissingPictureGivesAnEmptySplashThatStillWaits) {
    QTemporaryDir empty;
    // In an empty temporary folder, no file looked up from the current directory exists; the
    // folder is removed when the test ends.
    CurrentDirectory inEmptyFolder(empty.path());
    UserScript script;
    // The splash step takes no action; the pause shows the splash stays up without input.
    script.when("the splash", splash_shown)
        .pause(50)
        .then("release",
              [] {
                  // With nothing to show, the splash keeps the same fixed 655 x 500 size.
                  EXPECT_EQ(visible_window("Welcome to Quillmark the Corvane")->size(), QSize(655, 500));
                  release_over_splash(Qt::LeftButton);
              })
        .when("MainWindow", main_window_shown, [] { click(control(5)); })
        .when(
            "the tip", [] { return open_message_box() != nullptr; }, [] { press_ok(open_message_box()); });
    EXPECT_EQ(run_menu(menu::kMainMenu, script), 0);
}

}  // namespace
