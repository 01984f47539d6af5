// The check dialog's small rules: splitting suggestions, moving clear of
// the highlight, the stream-out buffer, and the category tables.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "editor_stream.h"
#include "problem_categories.h"
#include "suggestions.h"

namespace {

struct SplitCase {
    const char *text;
    std::vector<std::string> parts;
};

class Split : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Split, Alternatives) {
    CStringArray out;
    // A first item is added so the test shows SplitSuggestions appends after what is there instead
    // of clearing.
    out.Add("kept");
    SplitSuggestions(GetParam().text, out);
    std::vector<std::string> parts;
    for (int i = 1; i < out.GetSize(); ++i) parts.emplace_back(LPCTSTR(out[i]));
    EXPECT_EQ(parts, GetParam().parts);
    EXPECT_EQ(std::string(LPCTSTR(out[0])), "kept");  // appends
}

// The separator is " -OR-" with a space on each side, in capitals, so "a -OR-" and "a -or- b" stay
// whole. Empty pieces at the start or middle are kept, a trailing one is dropped, and empty text
// still gives one empty item.
INSTANTIATE_TEST_SUITE_P(Suggestions, Split,
                         ::testing::Values(SplitCase{"", {""}}, SplitCase{"a", {"a"}},
                                           SplitCase{"a -OR- b", {"a", "b"}}, SplitCase{"a -OR- ", {"a"}},
                                           SplitCase{" -OR- b", {"", "b"}},
                                           SplitCase{"a -OR-  -OR- b", {"a", "", "b"}},
                                           SplitCase{"a -OR-", {"a -OR-"}},
                                           SplitCase{"a -or- b", {"a -or- b"}}));

struct ClearCase {
    CRect dialog;
    CPoint point;
    int screenHeight;
    CRect expected;
};

class KeepClear : public ::testing::TestWithParam<ClearCase> {};

TEST_P(KeepClear, MovesOnlyVertically) {
    const ClearCase &c = GetParam();
    EXPECT_EQ(DialogRectClearOfPoint(c.dialog, c.point, c.screenHeight), c.expected);
}

// Only top and bottom change. Case 2: bottom 20 above the point would put the top at 80 - 200 =
// -120, so the dialog goes 30 below the point. Case 4: a point on the bottom edge counts as
// outside. Last: above needs top -210, below needs bottom 420 on a 300-high screen, so it stays.
INSTANTIATE_TEST_SUITE_P(
    Dialog, KeepClear,
    ::testing::Values(
        // 200 high, point at 500: bottom goes to 480.
        ClearCase{CRect(100, 400, 400, 600), CPoint(150, 500), 768, CRect(100, 280, 400, 480)},
        // point at 100 with room below: top goes to 130.
        ClearCase{CRect(100, 50, 400, 250), CPoint(150, 100), 768, CRect(100, 130, 400, 330)},
        // outside: never moves.
        ClearCase{CRect(100, 50, 400, 250), CPoint(50, 100), 768, CRect(100, 50, 400, 250)},
        ClearCase{CRect(100, 50, 400, 250), CPoint(150, 250), 768, CRect(100, 50, 400, 250)},
        // no room either way: stays.
        ClearCase{CRect(0, 0, 300, 290), CPoint(10, 100), 300, CRect(0, 0, 300, 290)}));

TEST(StreamOut, KeepsOneByteForTheTerminatorAndStopsWhenFull) {
    // Eight bytes take seven of text. The first piece writes 3 and returns 0 to go on. The second
    // fits 4 of 6, returns 1 to stop and leaves data[7] for the terminator. A third call writes
    // nothing.
    char data[8];
    std::memset(data, '#', sizeof data);
    StreamOutBuffer out{data, 8, 0};
    BYTE piece1[] = {'a', 'b', 'c'};
    LONG written = -1;
    EXPECT_EQ(StreamOutCallback(reinterpret_cast<std::uintptr_t>(&out), piece1, 3, &written), 0u);
    EXPECT_EQ(written, 3);
    BYTE piece2[] = {'d', 'e', 'f', 'g', 'h', 'i'};
    EXPECT_EQ(StreamOutCallback(reinterpret_cast<std::uintptr_t>(&out), piece2, 6, &written), 1u);
    EXPECT_EQ(written, 4);
    EXPECT_EQ(out.used, 7u);
    EXPECT_EQ(std::string(data, 7), "abcdefg");
    EXPECT_EQ(data[7], '#');
    EXPECT_EQ(StreamOutCallback(reinterpret_cast<std::uintptr_t>(&out), piece2, 6, &written), 1u);
    EXPECT_EQ(written, 0);
}

TEST(StreamOut, ExactFitStops) {
    char data[4];
    // Four bytes hold three. Filling them exactly still returns 1, since no room is left.
    StreamOutBuffer out{data, 4, 0};
    BYTE piece[] = {'x', 'y', 'z'};
    LONG written = 0;
    EXPECT_EQ(StreamOutCallback(reinterpret_cast<std::uintptr_t>(&out), piece, 3, &written), 1u);
    EXPECT_EQ(written, 3);
}

TEST(Categories, NamesAndTopicProgramsAsTabled) {
    // Unnamed 0 and 23 show as two-digit hex (23 is 0x17), while 33 and 0x7F get the bare text; 30
    // and 31 share one name.
    EXPECT_STREQ(ProblemCategoryName(0), "Unknown category (0x00)");
    EXPECT_STREQ(ProblemCategoryName(17), "Different verb tenses used in same sentence");
    EXPECT_STREQ(ProblemCategoryName(23), "Unknown category (0x17)");
    EXPECT_STREQ(ProblemCategoryName(30), ProblemCategoryName(31));
    EXPECT_STREQ(ProblemCategoryName(33), "Unknown category");
    EXPECT_STREQ(ProblemCategoryName(0x7F), "Unknown category");
    // Over all 256 values, 29 categories have a program but only 28 names differ, because 30 and
    // 31 both give topic21.
    int withProgram = 0;
    std::set<std::string> programs;
    for (unsigned c = 0; c < 256; ++c)
        if (const char *p = TopicProgramForCategory(c)) {
            ++withProgram;
            programs.insert(p);
        }
    EXPECT_EQ(withProgram, 29);  // 30 and 31 share one
    EXPECT_EQ(programs.size(), 28u);
    for (unsigned c : {0u, 23u, 28u, 29u, 33u, 200u}) EXPECT_EQ(TopicProgramForCategory(c), nullptr) << c;
    EXPECT_STREQ(TopicProgramForCategory(30), "topic21");
    EXPECT_STREQ(TopicProgramForCategory(31), "topic21");
    EXPECT_STREQ(TopicProgramForCategory(19), "topic23");
    EXPECT_STREQ(TopicProgramForCategory(27), "topic02");
    EXPECT_STREQ(TopicProgramForCategory(32), "topic05");
    // The category is a code's top byte: 0x21000005 gives 0x21.
    EXPECT_EQ(ProblemCategoryOf(0x21000005u), 0x21u);
}

}  // namespace
