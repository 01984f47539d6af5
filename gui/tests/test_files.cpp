// Text files: open_file_for_reading, read_line and end_of_file.
#include "fixture.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace gui;

namespace {

// The lessons' loading loop: every line after CR LF, at least once.
std::string load_like_a_lesson() {
    // The text starts empty and read_line is called before end_of_file is first asked, so even an
    // empty file contributes one empty line and the result is "\r\n". The loop only stops on file
    // number 1.
    std::string text;
    do {
        // The CR LF goes before each line and never after it, so "abc\r\n" loads as "\r\nabc" with
        // no trailing break.
        text += "\r\n" + read_line();
    } while (!end_of_file(1));
    return text;
}

struct LineCase {
    const char *name;
    std::string bytes;
    std::vector<std::string> lines;  // read_line results until the end
    std::string loaded;              // what the lesson loop builds
};

// A literal such as "a\0b" would end at the zero byte when turned into std::string, so rows that
// need a NUL byte join this one-character string in.
const std::string NUL(1, '\0');

// Read from the rows: CR, LF, CR LF and NUL each end a line, and CR LF counts once. A final line
// ending adds no empty line ("abc\r\n" gives one line), but two endings do ("abc\n\n" gives "abc"
// and ""). LF followed by CR is two endings, which is why "a\n\rb\r\n" yields an empty middle
// line. Bytes above 127 pass through unchanged.
const LineCase kLineCases[] = {
    {"empty", "", {""}, "\r\n"},
    {"abc", "abc", {"abc"}, "\r\nabc"},
    {"abc_crlf", "abc\r\n", {"abc"}, "\r\nabc"},
    {"abc_lf_lf", "abc\n\n", {"abc", ""}, "\r\nabc\r\n"},
    {"a_cr_b", "a\rb", {"a", "b"}, "\r\na\r\nb"},
    {"trailing_lone_cr", "abc\r", {"abc"}, "\r\nabc"},
    {"a_cr_cr_lf_b", "a\r\r\nb", {"a", "", "b"}, "\r\na\r\n\r\nb"},
    {"a_nul_b", "a" + NUL + "b", {"a", "b"}, "\r\na\r\nb"},
    {"lf_cr_mixed", "a\n\rb\r\n", {"a", "", "b"}, "\r\na\r\n\r\nb"},
    {"nul_then_lf", "a" + NUL + "\nb", {"a", "", "b"}, "\r\na\r\n\r\nb"},
    {"only_crlf", "\r\n", {""}, "\r\n"},
    {"high_bytes", "caf\xE9\x92s", {"caf\xE9\x92s"}, "\r\ncaf\xE9\x92s"},
};

}  // namespace

class LineRules : public RuntimeTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineRules, ReadLineSplitsAsTheTableSays) {
    const LineCase &c = GetParam();
    const std::string path = write_file("lines.txt", c.bytes);
    // Opening reports 1 on success and 0 on failure. File number 1 is also the one end_of_file is
    // asked about below.
    ASSERT_EQ(open_file_for_reading(1, path), 1);
    std::vector<std::string> lines;
    do {
        lines.push_back(read_line());
    } while (!end_of_file(1));
    EXPECT_EQ(lines, c.lines);
    // Reading past the end is not an error: read_line keeps returning an empty string.
    EXPECT_EQ(read_line(), "");  // at the end: empty
    close_file(1);
}

TEST_P(LineRules, LessonLoopBuildsTheText) {
    const LineCase &c = GetParam();
    ASSERT_EQ(open_file_for_reading(1, write_file("lesson.txt", c.bytes)), 1);
    EXPECT_EQ(load_like_a_lesson(), c.loaded);
    close_file(1);
}

// Each instance is named after its row, so a failure reads as Table/LineRules.X/a_cr_b. The names
// therefore keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, LineRules, ::testing::ValuesIn(kLineCases),
                         [](const auto &info) { return std::string(info.param.name); });

class Files : public RuntimeTest {};

TEST_F(Files, TextOfExactly63999BytesLoadsWhole) {
    // 63,999 bytes counted with the CR LF before each line: lines of 98
    // bytes give 100 per line; 639 lines and a last line of 97 bytes.
    std::string file;
    std::string expected;
    for (int i = 0; i < 639; ++i) {
        const std::string line(98, char('a' + i % 26));
        file += line + "\r\n";
        expected += "\r\n" + line;
    }
    const std::string last(97, 'z');
    file += last;
    expected += "\r\n" + last;
    // Checked before loading: 639 lines of 2 + 98 bytes make 63,900, and the last line adds 2 + 97
    // = 99, giving 63,999. The file itself is two bytes shorter.
    ASSERT_EQ(expected.size(), 63999u);
    ASSERT_EQ(open_file_for_reading(1, write_file("long.txt", file)), 1);
    EXPECT_EQ(load_like_a_lesson(), expected);
}

// The first 63,999 bytes come back as one line. The remaining 136,001 x's are dropped up to the LF
// rather than returned as further lines.
TEST_F(Files, OverlongLineIsCutAndTheNextLineStillFollows) {
    const std::string file = std::string(200000, 'x') + "\nnext";
    ASSERT_EQ(open_file_for_reading(1, write_file("huge.txt", file)), 1);
    EXPECT_EQ(read_line(), std::string(63999, 'x'));
    EXPECT_EQ(read_line(), "next");
    EXPECT_TRUE(end_of_file(1));
}

TEST_F(Files, MissingFileOrFolderCannotBeOpened) {
    EXPECT_EQ(open_file_for_reading(1, temp_path("missing.txt")), 0);
    EXPECT_EQ(open_file_for_reading(1, dir_.path().toStdString()), 0);
    EXPECT_EQ(open_file_for_reading(1, ""), 0);
    // After failed opens, file 1 counts as ended and read_line gives an empty string, so a
    // loader's loop stops at once.
    EXPECT_TRUE(end_of_file(1));
    EXPECT_EQ(read_line(), "");
}

// mkfifo makes a named pipe, and a plain open of a pipe for reading waits for a writer, so an
// opener that accepted it would hang here. /dev/zero would supply bytes without end.
TEST_F(Files, PipesAndDevicesAreNotTexts) {
    const std::string pipe = temp_path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(open_file_for_reading(1, pipe), 0);  // and does not wait for a writer
    EXPECT_EQ(open_file_for_reading(1, "/dev/zero"), 0);
}

TEST_F(Files, UnreadableFileCannotBeOpened) {
    // Root ignores permission bits, so chmod to 0 would not stop the read.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string path = write_file("secret.txt", "x");
    chmod(path.c_str(), 0);
    EXPECT_EQ(open_file_for_reading(1, path), 0);
}

TEST_F(Files, ReadLineReadsTheFileOpenedLast) {
    ASSERT_EQ(open_file_for_reading(1, write_file("one.txt", "one\n1")), 1);
    ASSERT_EQ(open_file_for_reading(2, write_file("two.txt", "two\n2")), 1);
    EXPECT_EQ(read_line(), "two");
    // read_line follows file 2, the last one opened, while end_of_file still looks at the file
    // whose number it is given.
    EXPECT_FALSE(end_of_file(1));
    close_file(2);
    // Closing the current file does not fall back to file 1: read_line has nothing to read, yet
    // file 1 stays open and not at its end.
    EXPECT_EQ(read_line(), "");  // the current file is gone
    EXPECT_FALSE(end_of_file(1));
    // Reopening under a number in use closes the old file first.
    ASSERT_EQ(open_file_for_reading(1, temp_path("two.txt")), 1);
    EXPECT_EQ(read_line(), "two");
}
