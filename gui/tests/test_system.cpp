// Program start, random numbers, folders, environment and display.
#include "fixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <sys/stat.h>
#include <unistd.h>

using namespace gui;
using namespace gui::testing;

namespace {

// A small program that leaves a marker file in the current directory.
// Each run adds one line to the marker.
void write_marker_program(const std::string &path, const std::string &marker) {
    QFile script(QString::fromStdString(path));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Each run appends one line, and the single quotes keep a marker path with spaces as one word.
    script.write(("#!/bin/sh\necho started >> '" + marker + "'\n").c_str());
    script.close();
    // Mode 0755 makes the script executable so it can be started directly.
    chmod(path.c_str(), 0755);
}

bool file_exists(const std::string &path) { return access(path.c_str(), F_OK) == 0; }

int lines_in(const std::string &path) {
    QFile file(QString::fromStdString(path));
    // A file that cannot be opened counts as 0 lines, so callers polling with wait_until keep
    // waiting until it appears.
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
}

}  // namespace

class RunProgram : public RuntimeTest {};

TEST_F(RunProgram, StartsAProgramOfTheCurrentDirectoryWithoutWaiting) {
    const std::string dir = dir_.path().toStdString();
    write_marker_program(temp_path("subject7"), dir + "/marker");
    InDirectory here(dir);
    // The marker may appear only after run_program has returned, so the test polls with wait_until
    // instead of checking at once.
    EXPECT_TRUE(run_program("subject7"));
    EXPECT_TRUE(wait_until([&] { return file_exists(dir + "/marker"); }));
}

TEST_F(RunProgram, QuotedNameAndExeSuffixAreAccepted) {
    const std::string dir = dir_.path().toStdString();
    write_marker_program(temp_path("essaycoach"), dir + "/coach-marker");
    InDirectory here(dir);
    // The .exe suffix is accepted for a script whose name has none; the next call wraps the name
    // in double quotes.
    EXPECT_TRUE(run_program("essaycoach.exe"));
    EXPECT_TRUE(wait_until([&] { return file_exists(dir + "/coach-marker"); }));
    write_marker_program(temp_path("diarypad"), dir + "/diary-marker");
    EXPECT_TRUE(run_program("\"diarypad\""));
    EXPECT_TRUE(wait_until([&] { return file_exists(dir + "/diary-marker"); }));
}

TEST_F(RunProgram, StartedProgramInheritsTheCurrentDirectory) {
    const std::string dir = dir_.path().toStdString();
    const std::string sub = dir + "/work";
    mkdir(sub.c_str(), 0755);
    // The marker path is relative, so the script writes it into whatever directory it runs in.
    write_marker_program(temp_path("topic02"), "relative-marker");
    InDirectory here(dir);
    set_current_directory(sub);
    // A name with a folder part is taken as it stands.
    EXPECT_TRUE(run_program("../topic02"));
    EXPECT_TRUE(wait_until([&] { return file_exists(sub + "/relative-marker"); }));
}

TEST_F(RunProgram, MissingProgramFailsCleanly) {
    InDirectory here(dir_.path().toStdString());
    EXPECT_FALSE(run_program("topic99-does-not-exist"));
    EXPECT_FALSE(run_program("missing.exe"));
    // An empty name and an empty quoted name both fail.
    EXPECT_FALSE(run_program(""));
    EXPECT_FALSE(run_program("\"\""));
}

TEST_F(RunProgram, FileThatIsNotAProgramIsNotExecuted) {
    // A plain data file: not executable, so only the "open" fallback
    // could take it, and only through xdg-open when that exists.
    write_file("notes.txt", "not a program");
    InDirectory here(dir_.path().toStdString());
    // The expected result depends on whether xdg-open is installed, because only then can the file
    // be handed over and the call succeed.
    const bool opener = access("/usr/bin/xdg-open", X_OK) == 0;
    EXPECT_EQ(run_program("notes.txt"), opener);
}

TEST_F(RunProgram, ProgramFolderIsSearchedBeforeTheCurrentDirectory) {
    // The process id in the name keeps runs that share the program folder apart.
    const std::string name = "gui-search-order-" + std::to_string(getpid());
    // Two scripts share the name: the one in the program folder writes own, the one in the
    // temporary folder writes here.
    const std::string own = ProgramFolder() + name;
    const std::string dir = dir_.path().toStdString();
    QFile ownProgram(QString::fromStdString(own));
    ASSERT_TRUE(ownProgram.open(QIODevice::WriteOnly));
    ownProgram.write(("#!/bin/sh\necho own >> '" + dir + "/which'\n").c_str());
    ownProgram.close();
    chmod(own.c_str(), 0755);
    QFile here(QString::fromStdString(temp_path(name)));
    ASSERT_TRUE(here.open(QIODevice::WriteOnly));
    here.write(("#!/bin/sh\necho here >> '" + dir + "/which'\n").c_str());
    here.close();
    chmod(temp_path(name).c_str(), 0755);
    InDirectory inTemp(dir);
    EXPECT_TRUE(run_program(name));
    // Waits for exactly one line; reading own then shows that only the program folder's copy ran.
    EXPECT_TRUE(wait_until([&] { return lines_in(dir + "/which") == 1; }));
    QFile which(QString::fromStdString(dir + "/which"));
    which.open(QIODevice::ReadOnly);
    EXPECT_EQ(which.readAll(), "own\n");
    // The program folder lies outside the temporary folder, so this script is removed here.
    unlink(own.c_str());
}

TEST_F(RunProgram, ExecutableThatCannotRunReportsFailure) {
    // Marked executable but in no format the system can start.
    write_file("subject5", std::string("\x7F"
                                       "ELF but truncated"));
    chmod(temp_path("subject5").c_str(), 0755);
    InDirectory here(dir_.path().toStdString());
    const bool opener = access("/usr/bin/xdg-open", X_OK) == 0;
    // Without xdg-open the call must report false, as the file is executable but cannot be
    // started.
    EXPECT_EQ(run_program("subject5"), opener);
}

TEST_F(RunProgram, ChildrenDoNotStayZombies) {
    const std::string dir = dir_.path().toStdString();
    write_marker_program(temp_path("quick"), dir + "/quick-marker");
    InDirectory here(dir);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(run_program("quick"));
    // All five children have run once the marker has five lines.
    EXPECT_TRUE(wait_until([&] { return lines_in(dir + "/quick-marker") == 5; }));
    // Count zombie children of this process.
    const auto zombies = [] {
        int count = 0;
        QFile children(QStringLiteral("/proc/self/task/%1/children").arg(getpid()));
        if (!children.open(QIODevice::ReadOnly)) return 0;
        for (const QByteArray &pid : children.readAll().split(' ')) {
            if (pid.trimmed().isEmpty()) continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid.trimmed())));
            if (stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") Z ")) ++count;
        }
        return count;
    };
    // Polls until no child is left in state Z, since reaping may happen some time after the
    // children exit.
    EXPECT_TRUE(wait_until([&] { return zombies() == 0; }));
}

TEST(Random, StaysInRangeAndReachesBothEnds) {
    // 28 counters for the values 0 through 27, since random_number(27) can return 27 itself.
    std::vector<int> seen(28, 0);
    for (int i = 0; i < 5000; ++i) {
        const int value = random_number(27);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 27);
        ++seen[std::size_t(value)];
    }
    // With 5000 draws each value is expected about 178 times, so one that never appears points to
    // a range or spread fault.
    for (int tip = 0; tip < 28; ++tip) EXPECT_GT(seen[std::size_t(tip)], 0) << tip;
    // With limit 0 the only value in range is 0.
    EXPECT_EQ(random_number(0), 0);
}

TEST(System, ProgramFolderIsTheRunningFilesFolderWithItsSlash) {
    char path[4096];
    // readlink adds no terminator, so only the n bytes it returns are used, with one byte of room
    // kept.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    ASSERT_GT(n, 0);
    std::string exe(path, std::size_t(n));
    // ProgramFolder is the executable's path up to and including its last slash.
    EXPECT_EQ(ProgramFolder(), exe.substr(0, exe.rfind('/') + 1));
    EXPECT_EQ(ProgramFolder().back(), '/');
}

TEST(System, EnvironmentCurrentDirectoryAndDisplay) {
    // The value contains a space and a colon, to show it comes back unchanged.
    setenv("QM_TEST_VARIABLE", "C:/Program Files", 1);
    EXPECT_EQ(get_environment_variable("QM_TEST_VARIABLE"), "C:/Program Files");
    // An unset variable reads as an empty string.
    EXPECT_EQ(get_environment_variable("QM_SURELY_NOT_SET_ANYWHERE"), "");
    const std::string start = current_directory();
    // A failed change leaves the current directory as it was.
    EXPECT_FALSE(set_current_directory("/surely/not/a/folder"));
    EXPECT_EQ(current_directory(), start);
    EXPECT_TRUE(set_current_directory("/"));
    EXPECT_EQ(current_directory(), "/");
    set_current_directory(start);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Display 0 reports the primary screen's width and height.
    EXPECT_EQ(display_width(0), screen.width());
    EXPECT_EQ(display_height(0), screen.height());
}
