// Lesson texts: the size a lesson program shows, and the installed form.
#include <gtest/gtest.h>

#include "lesson_text.h"

namespace {

using namespace std::string_literals;

// Every line gets CR LF in front; lines end at CR LF, CR, LF or NUL.
TEST(LessonText, ShownSizeFollowsTheLineRules) {
    const struct {
        std::string bytes;
        size_t shown;
    } cases[] = {
        {"", 2},         {"abc", 5},   {"abc\r\n", 5},
        {"abc\n\n", 7},  {"a\rb", 6},  {"a\r", 3},
        {"a\r\r\nb", 8}, {"a\0b"s, 6}, {std::string(63997, 'x'), 63999},
    };
    for (const auto &c : cases) EXPECT_EQ(lesson_text::shown_size(c.bytes), c.shown) << c.bytes.size();
}

TEST(LessonText, InstalledFormHasCrLfLineEnds) {
    std::string out, reason;
    ASSERT_TRUE(lesson_text::to_installed("one\ntwo\r\nthree\n", out, reason)) << reason;
    EXPECT_EQ(out, "one\r\ntwo\r\nthree\r\n");
    ASSERT_TRUE(lesson_text::to_installed("caf\xE9 \x93quoted\x94\n", out, reason)) << reason;
    EXPECT_EQ(out, "caf\xE9 \x93quoted\x94\r\n");
}

TEST(LessonText, RefusesWhatTheProgramsCannotShow) {
    const struct {
        std::string source;
        const char *reason;
    } cases[] = {
        {"a\0b\n"s, "not lesson text"},
        {"a\x81z\n", "not lesson text"},
        {"a\x9D\n", "not lesson text"},
        {"a\rb\n", "CR without LF"},
        {std::string(63998, 'x'), "longer than"},
        {std::string(40000, '\n'), "longer than"},  // 40,000 empty lines show 80,000 bytes
    };
    for (const auto &c : cases) {
        std::string out, reason;
        EXPECT_FALSE(lesson_text::to_installed(c.source, out, reason)) << c.reason;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
}

}  // namespace
