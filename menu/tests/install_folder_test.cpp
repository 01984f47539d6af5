// The later build works in InstallFolder, $ProgramFiles followed by
// "/Quillmark the Corvane Zivudevi Razudeze": it makes it the current
// directory at start and again before every event wait, so its pictures,
// help file and started programs are found there wherever it was started.
#include <QFile>
#include <QTemporaryDir>

#include "menu_steps.h"

using namespace menu_test;

namespace {

class InstallFolder : public ::testing::Test {
protected:
    // Builds a ProgramFiles tree inside a temporary folder: the install folder under the name the
    // later build looks for, copies of the pictures and help file, and a subject3 marker program
    // whose marker file lives in the second temporary folder.
    void SetUp() override {
        ASSERT_TRUE(programFiles.isValid());
        install = QDir(programFiles.path()).filePath("Quillmark the Corvane Zivudevi Razudeze");
        ASSERT_TRUE(QDir().mkpath(install));
        for (const char *file : {"splash.jpg", "study.bmp", "cancel.bmp", "back.bmp", "help.chm"})
            QFile::copy(QDir(suite_dir()).filePath(file), QDir(install).filePath(file));
        // Made canonical only after mkpath and the copies, because canonicalPath of a missing
        // folder is empty. The tests compare it with canonical current directories and with pwd -P
        // output, so symlinked temporary paths still match.
        install = QDir(install).canonicalPath();
        // The marker sits outside the install folder and is written by absolute path, so it is
        // found whatever directory the program runs in.
        marker = QDir(elsewhere.path()).filePath("marker.txt");
        write_marker_program(QDir(install), "subject3", marker);
    }

    QTemporaryDir programFiles;
    // The folder the tests start in; it also holds every marker file.
    QTemporaryDir elsewhere;
    QString install;
    QString marker;
};

// Trace: the test starts in elsewhere, the build is in install by the splash, the directory is
// then moved to elsewhere and later to "/", and each time it must come back before the next event
// is handled. The marker must finally hold install.
TEST_F(InstallFolder, LaterBuildWorksThereAndSetsItBackBeforeEveryWait) {
    // ProgramFiles stays set until the end of the test, after run_menu has returned.
    EnvironmentSetting programFilesSetting("ProgramFiles", QFile::encodeName(programFiles.path()));
    CurrentDirectory startedElsewhere(elsewhere.path());
    UserScript script;
    script
        .when("the splash", splash_shown,
              [&] {
                  // The test started in elsewhere, yet by the time the splash is shown the current
                  // directory is already the install folder.
                  EXPECT_EQ(QDir::current().canonicalPath(), install);
                  // The pictures came from the install folder.
                  EXPECT_EQ(control(0)->size(), QSize(655, 500));
                  release_over_splash(Qt::LeftButton);
              })
        .when("MainWindow", main_window_shown,
              [&] {
                  QDir::setCurrent(elsewhere.path());  // something else changes it
                  // The click gives the event loop something to handle; the next step waits for
                  // install again, showing the reset happens before waits and not only at start.
                  click_entry(1);                      // an event for the loop
              })
        .when(
            "set back", [&] { return QDir::current().canonicalPath() == install; },
            [&] {
                // Moving to "/" just before clicking control 4 means the sub-window and the start
                // by control 50 must come after another reset, or the marker would read "/".
                QDir::setCurrent("/");
                click(control(4));
            })
        .when(
            "Subtest II", [] { return open_sub_window() != nullptr; }, [] { click(control(50)); })
        .when(
            "the start", [&] { return marker_lines(marker) == 1; }, [] { click(control(52)); })
        .when("MainWindow", [] { return open_sub_window() == nullptr; });
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu2, script), 0);
    // The started program inherited the install folder as its directory.
    EXPECT_EQ(marker_contents(marker), QStringList({install}));
}

// ProgramFiles points at a folder with no install folder inside, so the later build must leave the
// current directory where the test put it.
TEST_F(InstallFolder, MissingFolderLeavesTheDirectoryAsItWas) {
    EnvironmentSetting programFilesSetting("ProgramFiles",
                                           QFile::encodeName(elsewhere.path()) + "/no such folder");
    // The marker program is written again in elsewhere, because SetUp's copy is in the install
    // folder, which this build never enters.
    write_marker_program(QDir(elsewhere.path()), "subject3", marker);
    // Canonical so it equals both the current directory's canonicalPath and the pwd -P line in the
    // marker.
    const QString start = QDir(elsewhere.path()).canonicalPath();
    CurrentDirectory startedElsewhere(start);
    UserScript script;
    pass_splash(script)
        .then("study",
              [&] {
                  EXPECT_EQ(QDir::current().canonicalPath(), start);
                  study(1);
              })
        .when(
            "Subtest II", [] { return open_sub_window() != nullptr; }, [] { click(control(50)); })
        .when(
            "the start", [&] { return marker_lines(marker) == 1; }, [] { click(control(52)); })
        .when("MainWindow", [] { return open_sub_window() == nullptr; });
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu2, script), 0);
    EXPECT_EQ(marker_contents(marker), QStringList({start}));
}

// Even with a valid install folder, the fuller build kMainMenu runs in the start folder; the
// marker shows start, not install.
TEST_F(InstallFolder, FullerBuildKeepsTheFolderItStartedIn) {
    EnvironmentSetting programFilesSetting("ProgramFiles", QFile::encodeName(programFiles.path()));
    write_marker_program(QDir(elsewhere.path()), "subject3", marker);
    const QString start = QDir(elsewhere.path()).canonicalPath();
    CurrentDirectory startedElsewhere(start);
    UserScript script;
    pass_splash(script)
        .then("study", [] { study(1); })
        .when(
            "Subtest II", [] { return open_sub_window() != nullptr; }, [] { click(control(50)); })
        .when(
            "the start", [&] { return marker_lines(marker) == 1; }, [] { click(control(52)); })
        .when("MainWindow", [] { return open_sub_window() == nullptr; });
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu, script), 0);
    EXPECT_EQ(marker_contents(marker), QStringList({start}));
}

}  // namespace
