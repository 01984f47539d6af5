// The one rule for finding a program by name: the running program's folder,
// then the current directory, then PATH; names with a folder part are not
// searched, and ".exe" is dropped when the name is not found with it.
#include "platform/program_folder.h"
#include "platform/program_start.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The pid in the name keeps concurrent runs apart. The mkdir result is not checked, so an existing
// folder is reused.
std::string make_folder(const std::string &name) {
    std::string folder = ::testing::TempDir() + name + "-" + std::to_string(getpid());
    mkdir(folder.c_str(), 0755);
    return folder;
}

// A script that writes its folder's tag into the marker file.
void write_program(const std::string &path, const std::string &tag, const std::string &marker) {
    // The marker path is quoted for the shell but the tag is not, so tags are single words.
    std::ofstream(path) << "#!/bin/sh\necho " << tag << " > '" << marker << "'\n";
    chmod(path.c_str(), 0755);
}

class ProgramSearch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(platform::program_folder().empty());
        cwd = make_folder("platform-cwd");
        path = make_folder("platform-path");
        saved_cwd = platform::current_directory();
        saved_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        // PATH gets /usr/bin ahead of the test folder, then an empty entry that the search has to
        // skip before /bin.
        setenv("PATH", ("/usr/bin:" + path + "::/bin").c_str(), 1);
        // Makes the cwd folder the current directory, so the search's second folder is this test's
        // own.
        ASSERT_EQ(chdir(cwd.c_str()), 0);
    }
    void TearDown() override {
        chdir(saved_cwd.c_str());
        setenv("PATH", saved_path.c_str(), 1);
        // Only the files listed in created are removed; the folders and the marker stay.
        for (const auto &file : created) unlink(file.c_str());
    }
    // Writes an executable script called name into folder. The script records its tag in
    // cwd/marker, so a start shows which copy ran.
    std::string put(const std::string &folder, const std::string &name, const std::string &tag) {
        const std::string file = folder + "/" + name;
        write_program(file, tag, cwd + "/marker");
        created.push_back(file);
        return file;
    }
    std::string cwd, path, saved_cwd, saved_path;
    std::vector<std::string> created;
};

TEST_F(ProgramSearch, FirstFolderHoldingTheNameWins) {
    const std::string own = platform::program_folder();
    const struct {
        bool inOwn, inCwd, inPath;
        const char *winner;  // "own", "cwd", "path" or "" for none
    } cases[] = {
        {true, true, true, "own"},  {false, true, true, "cwd"}, {false, false, true, "path"},
        {true, false, true, "own"}, {false, false, false, ""},
    };
    // Each case gets a fresh name, so files left by earlier cases cannot win later ones.
    int run = 0;
    for (const auto &c : cases) {
        const std::string name = "platform-search-" + std::to_string(getpid()) + "-" + std::to_string(run++);
        SCOPED_TRACE(name);
        std::string expected;
        // Files are put from the last folder searched to the first, so expected ends as the copy
        // in the earliest folder. For {false, true, true} that is cwd's copy. With no copy,
        // expected stays "".
        if (c.inPath) expected = put(path, name, "path");
        if (c.inCwd) expected = put(cwd, name, "cwd");
        // own ends in "/", which is dropped because put adds one.
        if (c.inOwn) expected = put(own.substr(0, own.size() - 1), name, "own");
        // winner only labels the failure message.
        EXPECT_EQ(platform::find_program(name), expected) << c.winner;
    }
}

TEST_F(ProgramSearch, NamesWithAFolderPartAreNotSearched) {
    put(cwd, "platform-topic", "cwd");
    // The file exists in cwd, yet a name with a folder part still gives "".
    EXPECT_EQ(platform::find_program("./platform-topic"), "");
    EXPECT_EQ(platform::find_program("../platform-topic"), "");
    EXPECT_EQ(platform::find_program(""), "");
    // A data file is no program.
    std::ofstream(cwd + "/notes.txt") << "text";
    created.push_back(cwd + "/notes.txt");
    // A file that is not executable is never taken as a program.
    EXPECT_EQ(platform::find_program("notes.txt"), "");
}

TEST_F(ProgramSearch, StartTriesANameWithoutExeAndTakesFolderPartsAsTheyStand) {
    const std::string marker = cwd + "/marker";
    // Removes the marker, starts the program, and polls up to about five seconds for the tag the
    // script writes. It gives "not started" when start_program fails, and "" when the program
    // started but wrote nothing.
    const auto started = [&](const std::string &name) -> std::string {
        unlink(marker.c_str());
        if (!platform::start_program(name)) return "not started";
        std::string tag;
        for (int i = 0; i < 500 && tag.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::ifstream(marker) >> tag;
        }
        return tag;
    };
    put(cwd, "platform-coach", "coach");
    put(cwd, "platform-both.exe", "withexe");
    put(cwd, "platform-both", "without");
    EXPECT_EQ(started("platform-coach.exe"), "coach");
    EXPECT_EQ(started("platform-coach.EXE"), "coach");
    // Both copies exist, and the name exactly as given wins over the name without ".exe".
    EXPECT_EQ(started("platform-both.exe"), "withexe");  // found as named first
    // Resolved relative to cwd, without a search.
    EXPECT_EQ(started("./platform-coach"), "coach");
    EXPECT_EQ(started("platform-missing.exe"), "not started");
    EXPECT_EQ(started(""), "not started");
}

}  // namespace
