// Starting programs: links start their LaunchTable program by bare file name
// from the current directory, with the wait cursor; entries 4-6 start theirs
// at once without it; a missing program does nothing.
#include <QAbstractItemView>
#include <QApplication>
#include <QTemporaryDir>

#include "menu_steps.h"
#include "gui/runtime.h"

using namespace menu_test;

namespace {

class Launching : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(programs.isValid());
        // A single marker for all programs a test writes, so its line count counts starts across
        // them.
        marker = QDir(programs.path()).filePath("marker.txt");
        // Pictures come from the install folder, the programs from here.
        for (const char *picture : {"splash.jpg", "study.bmp", "cancel.bmp", "back.bmp"})
            QFile::copy(QDir(suite_dir()).filePath(picture), QDir(programs.path()).filePath(picture));
    }
    // Canonical, to match the physical paths that pwd -P appends to the marker.
    QString folder() const { return QDir(programs.path()).canonicalPath(); }

    QTemporaryDir programs;
    QString marker;
};

// One link of a sub-window: the EntryList entry that opens the sub-window, the link control, the
// sub-window's back control, and the file name written into the programs folder.
struct LinkCase {
    int entry;
    int link;
    int back;
    const char *program;  // the file the runtime finds
};

// Lets GoogleTest show a failing parameter as its link number and program instead of raw bytes.
void PrintTo(const LinkCase &c, std::ostream *os) { *os << "link " << c.link << " " << c.program; }

class EachLink : public Launching, public ::testing::WithParamInterface<LinkCase> {};

// Trace: the first link click must bring the wait cursor, a second click while it shows must start
// a second instance, and after two marker lines the sub-window is still open and MainWindow still
// disabled.
TEST_P(EachLink, ClickingTwiceStartsTwoInstances) {
    const LinkCase c = GetParam();
    write_marker_program(QDir(programs.path()), c.program, marker);
    CurrentDirectory inPrograms(programs.path());
    UserScript script;
    pass_splash(script)
        .then("study", [&] { study(c.entry); })
        .when(
            "the sub-window", [] { return open_sub_window() != nullptr; }, [&] { click(control(c.link)); })
        .when(
            "the wait cursor",
            [] {
                // The override cursor is checked for null before its shape is read.
                return QApplication::overrideCursor() &&
                       QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            },
            [&] { click(control(c.link)); })
        .when(
            "two starts", [&] { return marker_lines(marker) >= 2; },
            [&] {
                EXPECT_NE(open_sub_window(), nullptr) << "the sub-window stays open";
                EXPECT_FALSE(runtime_window(0)->isEnabled());
                // Leaving by the back control returns to MainWindow; the pause follows before
                // exit_menu's steps.
                click(control(c.back));
            })
        .when("MainWindow", [] { return open_sub_window() == nullptr; })
        .pause(100);
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu, script), 0);
    // Both starts ran in the programs folder, so the marker holds that folder twice.
    EXPECT_EQ(marker_contents(marker), QStringList({folder(), folder()}));
}

// The last argument names each case after its program. GoogleTest needs these names to be unique
// and made of letters, digits and underscores, which every program name here is.
INSTANTIATE_TEST_SUITE_P(LaunchTable, EachLink,
                         ::testing::Values(LinkCase{0, 40, 42, "subject1"}, LinkCase{0, 41, 42, "subject2"},
                                           LinkCase{1, 50, 52, "subject3"}, LinkCase{1, 51, 52, "subject4"},
                                           LinkCase{2, 60, 63, "subject5"}, LinkCase{2, 61, 63, "subject6"},
                                           LinkCase{2, 62, 63, "subject7"},
                                           // The essay helper's file name ends in ".exe"; the
                                           // runtime then tries the name without it.
                                           LinkCase{3, 70, 99, "essaycoach"}, LinkCase{3, 71, 99, "topic02"},
                                           LinkCase{3, 85, 99, "topic16"}, LinkCase{3, 98, 99, "topic29"}),
                         [](const auto &info) { return std::string(info.param.program); });

// 36 rows in entry order: two for entry 0, two for entry 1, three for entry 2 and 29 for entry 3.
// Each program is clicked once, and every start is checked only at the end.
TEST_F(Launching, EveryLinkStartsItsOwnProgram) {
    // One marker program per LaunchTable file, each writing its own name.
    struct Row {
        int entry, link, back;
        const char *file;
    };
    const std::vector<Row> rows = {
        {0, 40, 42, "subject1"}, {0, 41, 42, "subject2"}, {1, 50, 52, "subject3"}, {1, 51, 52, "subject4"},
        {2, 60, 63, "subject5"}, {2, 61, 63, "subject6"}, {2, 62, 63, "subject7"}, {3, 70, 99, "essaycoach"},
        {3, 71, 99, "topic02"},  {3, 72, 99, "topic03"},  {3, 73, 99, "topic04"},  {3, 74, 99, "topic05"},
        {3, 75, 99, "topic06"},  {3, 76, 99, "topic07"},  {3, 77, 99, "topic08"},  {3, 78, 99, "topic09"},
        {3, 79, 99, "topic10"},  {3, 80, 99, "topic11"},  {3, 81, 99, "topic12"},  {3, 82, 99, "topic13"},
        {3, 83, 99, "topic14"},  {3, 84, 99, "topic15"},  {3, 85, 99, "topic16"},  {3, 86, 99, "topic17"},
        {3, 87, 99, "topic18"},  {3, 88, 99, "topic19"},  {3, 89, 99, "topic20"},  {3, 90, 99, "topic21"},
        {3, 91, 99, "topic22"},  {3, 92, 99, "topic23"},  {3, 93, 99, "topic24"},  {3, 94, 99, "topic25"},
        {3, 95, 99, "topic26"},  {3, 96, 99, "topic27"},  {3, 97, 99, "topic28"},  {3, 98, 99, "topic29"}};
    QStringList expected;
    for (const Row &row : rows) {
        const QString ownMarker = QDir(programs.path()).filePath(QString(row.file) + ".started");
        write_marker_program(QDir(programs.path()), row.file, ownMarker);
        expected << row.file;
    }
    CurrentDirectory inPrograms(programs.path());
    UserScript script;
    pass_splash(script);
    // A group of rows with the same entry opens its sub-window before its first row and leaves it
    // after its last. For example, i=0 opens entry 0, i=1 closes it because rows[2].entry is 1,
    // and i=2 opens entry 1.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row row = rows[i];
        const bool opens = i == 0 || rows[i - 1].entry != row.entry;
        const bool closes = i + 1 == rows.size() || rows[i + 1].entry != row.entry;
        if (opens)
            script.then("study", [row] { study(row.entry); }).when("the sub-window", [] {
                return open_sub_window() != nullptr;
            });
        // The link is clicked without waiting for its program to start; all starts are awaited
        // together further on.
        script.then(std::string("link to ") + row.file, [row] { click(control(row.link)); });
        if (closes)
            script.then("back", [row] { click(control(row.back)); }).when("MainWindow", [] {
                return open_sub_window() == nullptr;
            });
    }
    // Waits until every program's marker exists, so no start is still pending when the menu is
    // ended.
    script.when("every program started", [&] {
        for (const QString &file : expected)
            if (!QFile::exists(QDir(programs.path()).filePath(file + ".started"))) return false;
        return true;
    });
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu, script), 0);
    // Exactly one line per marker: every link started its program once.
    for (const QString &file : expected)
        EXPECT_EQ(marker_lines(QDir(programs.path()).filePath(file + ".started")), 1) << file.toStdString();
}

TEST_F(Launching, ToolEntriesStartAtOnceWithoutWaitCursor) {
    // The three programs share one marker, so its count rises by one per entry.
    for (const char *file : {"diarypad", "linkhub", "mockpanel"})
        write_marker_program(QDir(programs.path()), file, marker);
    CurrentDirectory inPrograms(programs.path());
    UserScript script;
    pass_splash(script);
    // Entry e expects e - 3 lines: entry 4 expects 1, entry 5 expects 2 and entry 6 expects 3. The
    // lambdas take entry by value, since the loop variable is gone by the time the script runs.
    for (int entry = 4; entry <= 6; ++entry)
        script.then("study", [entry] { study(entry); })
            .when(
                "the start", [this, entry] { return marker_lines(marker) == entry - 3; },
                [] {
                    // While the tool starts there is no sub-window, MainWindow stays enabled, and
                    // no override cursor is set.
                    EXPECT_EQ(open_sub_window(), nullptr);
                    EXPECT_TRUE(runtime_window(0)->isEnabled());
                    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
                });
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu, script), 0);
}

TEST_F(Launching, LaterBuildHasOnlyTheDiaryOfTheTools) {
    write_marker_program(QDir(programs.path()), "diarypad", marker);
    // ProgramFiles points at a missing folder, so the later build stays in the programs folder and
    // finds diarypad there.
    EnvironmentSetting noInstallFolder("ProgramFiles", QFile::encodeName(programs.path()) + "/none");
    CurrentDirectory inPrograms(programs.path());
    UserScript script;
    pass_splash(script)
        .then("study the diary",
              [] {
                  // The later build's EntryList has five rows, where the fuller build has seven;
                  // entry 4 is still present and starts diarypad.
                  EXPECT_EQ(qobject_cast<QAbstractItemView *>(control(3))->model()->rowCount(), 5);
                  study(4);
              })
        .when("the diary", [this] { return marker_lines(marker) == 1; });
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu2, script), 0);
}

// The first click on link 40 finds no subject1. After the pause there must be no message box, and
// the sub-window must still be open. The second click, with the program written, must give exactly
// one start.
TEST_F(Launching, MissingProgramDoesNothingAndCanBeTriedAgain) {
    CurrentDirectory inPrograms(programs.path());
    UserScript script;
    pass_splash(script)
        .then("study", [] { study(0); })
        .when(
            "Subtest I", [] { return open_sub_window() != nullptr; }, [] { click(control(40)); })
        .pause(100)
        .then("again",
              [&] {
                  EXPECT_EQ(open_message_box(), nullptr);
                  EXPECT_NE(open_sub_window(), nullptr);
                  // Now the program is there: the next click starts it.
                  write_marker_program(QDir(programs.path()), "subject1", marker);
                  click(control(40));
              })
        .when(
            "the start", [&] { return marker_lines(marker) == 1; }, [] { click(control(42)); })
        .when("MainWindow", [] { return open_sub_window() == nullptr; });
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu, script), 0);
}

}  // namespace
