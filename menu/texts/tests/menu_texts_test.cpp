// The about text and the study tips are shown byte for byte in message
// boxes, so their shape (lines, breaks, lengths, openings) is checked here.
#include "menu_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>
#include <vector>

namespace {

// Splits text at every separator byte and keeps empty pieces, so n separators give n + 1 pieces.
// For example, "A\r\rB" gives "A", "" and "B", and an empty text gives one empty piece. The line
// counts in the tip table rely on this.
std::vector<std::string> SplitAt(const std::string &text, char separator) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        // For the last piece end is npos, so end - start wraps to a huge unsigned count and substr
        // clamps it to the rest of the text.
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return pieces;
        start = end + 1;
    }
}

// compare limits its range to what text holds, so a text shorter than the prefix gives false, and
// an empty prefix always gives true.
bool StartsWith(const std::string &text, const std::string &prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// ---- about text -----------------------------------------------------------

TEST(AboutText, HasElevenLinesWithTheFixedOnesInPlace) {
    // Both builds must pass the same shape checks. SCOPED_TRACE labels any failure with the build
    // it came from.
    for (bool laterBuild : {false, true}) {
        SCOPED_TRACE(laterBuild ? "later build" : "first build");
        const std::string text = menu_texts::AboutText(laterBuild);
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.back(), '\n');
        EXPECT_EQ(text.find('\r'), std::string::npos);

        const auto lines = SplitAt(text, '\n');
        // Ten LF bytes give eleven pieces. The ASSERT stops here, before lines[10] is read, when
        // the count is wrong.
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(lines[0], "Quillmark the Corvane");
        EXPECT_EQ(lines[4], "Team Members:");
        // These are 1-based line numbers, hence the index empty - 1.
        for (int empty : {4, 8, 10}) EXPECT_TRUE(lines[empty - 1].empty()) << "line " << empty;
        for (int filled : {2, 3, 6, 7, 9, 11}) {
            const std::string &line = lines[filled - 1];
            EXPECT_FALSE(line.empty()) << "line " << filled;
            EXPECT_NE(line.front(), ' ') << "line " << filled;
            EXPECT_NE(line.back(), ' ') << "line " << filled;
        }
        // The last line is a web address: one word with a dotted host name.
        EXPECT_EQ(lines[10].find(' '), std::string::npos);
        EXPECT_NE(lines[10].find('.'), std::string::npos);
    }
}

TEST(AboutText, LaterBuildMovesOnlyTheCopyrightEndYearForward) {
    const auto first = SplitAt(menu_texts::AboutText(false), '\n');
    const auto later = SplitAt(menu_texts::AboutText(true), '\n');
    ASSERT_EQ(first.size(), later.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (i == 2) continue;
        EXPECT_EQ(first[i], later[i]) << "line " << i + 1;
    }

    // Group 1 is the text before the span, ending at a word boundary; groups 2 and 3 are the start
    // and end years; group 4 is the rest. regex_match must cover the whole line.
    const std::regex yearSpan(R"((.*\b)(\d{4})-(\d{4})(\b.*))");
    std::smatch a, b;
    ASSERT_TRUE(std::regex_match(first[2], a, yearSpan)) << first[2];
    ASSERT_TRUE(std::regex_match(later[2], b, yearSpan)) << later[2];
    EXPECT_NE(first[2].find("Copyright"), std::string::npos);
    // The text before the span, the start year and the text after it must match across builds;
    // only group 3 may change.
    EXPECT_EQ(a[1], b[1]);
    EXPECT_EQ(a[2], b[2]) << "start year";
    EXPECT_EQ(a[4], b[4]);
    EXPECT_LT(std::stoi(a[2]), std::stoi(a[3]));
    EXPECT_LT(std::stoi(a[3]), std::stoi(b[3])) << "end year of the later build";
}

// ---- study tips -----------------------------------------------------------

struct TipShape {
    const char *heading;  // nullptr: the tip has none
    const char *opening;  // how the body begins
    // bytes is the tip's strlen. lines counts SplitAt pieces at CR, empty ones included, so it is
    // one more than the number of CR bytes: tip 9 has two CRs and three lines.
    std::size_t bytes;
    int lines;
};

// Entry i describes StudyTips[i]. Entry 8's opening holds the 0x92 byte as an escape, matching the
// tip's body.
const TipShape kTipShapes[menu_texts::kStudyTipCount] = {
    {nullptr, "A little bit each day (20", 91, 1},
    {nullptr, "Stay relaxed, confident, and remind yourself", 251, 1},
    {"Answer questions in a strategic order:", "First answer easy questions to", 414, 3},
    {"Review:", "Resist the urge to leave", 295, 2},
    {nullptr, "Do not 'second-guess' yourself and change", 343, 1},
    {"Strategy to answer difficult questions:", "Echo options:", 585, 14},
    {"Study Tips:", "Study in the Same Place:", 971, 13},
    {"Wear a watch to the Corvane", "At the beginning of the", 623, 5},
    {"Don't Dwell", "Don\x92t Dwell", 565, 3},
    {"Strategy for essay questions:", "Try to answer all parts", 140, 3},
    {"Strategy for math questions:", "When doing the short answers", 228, 3},
    {"Buzzwords for Essays", "Identify the BIG IDEA that", 349, 3},
    {"Prioritize", "There are some subjects at", 156, 3},
    {"Do the Easy Questions First", "First, zip through a section", 159, 3},
    {"Multiple Choice Strategy", "Eliminate outrageous answers. There will", 190, 3},
    {"Multiple Choice Strategy", "Eliminate extreme language and numbers.", 471, 3},
    {"Multiple Choice Strategy", "Identify similar answers. One answer", 323, 3},
    {"Multiple Choice Strategy", "Identify answers that are the", 358, 3},
    {"Multiple Choice and Essay Strategy", "Use previous questions. By going", 452, 3},
    {"The Night Before the Test", "Do not study the night", 268, 3},
    {"Take a Energy Snack", "If you plan on taking", 789, 3},
    {"Strategy for essay questions:", "The essay section is not", 972, 10},
    {"What to Bring to the Test Site", "- Your official admission ticket", 1329, 9},
    {"Bring a Water Bottle", "If you plan on taking", 277, 3},
    {"Arrive Early", "It is essential that you", 386, 3},
    {"Do Not Bring the Following Items to a Test Site", "The possession or use of", 1031, 14},
    {"Restroom Breaks", "During testing, you may take", 577, 3},
    {"Time Strategy", "The Corvane Multiple Subject taken", 297, 3},
};

// Bytes that Windows-1252 leaves undefined.
bool IsUndefinedIn1252(unsigned char c) {
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// The parameter is a tip index. Text copies the tip up to its terminating NUL, and Shape returns
// the matching table entry.
class StudyTip : public testing::TestWithParam<int> {
protected:
    std::string Text() const { return menu_texts::StudyTips[GetParam()]; }
    const TipShape &Shape() const { return kTipShapes[GetParam()]; }
};

TEST_P(StudyTip, HasItsLengthAndLineCount) {
    const std::string text = Text();
    EXPECT_EQ(text.size(), Shape().bytes);
    const auto lines = SplitAt(text, '\r');
    EXPECT_EQ(static_cast<int>(lines.size()), Shape().lines);
}

TEST_P(StudyTip, BreaksLinesWithCarriageReturnsOnly) {
    const std::string text = Text();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(text.back(), '\r') << "no break after the last line";
    // Because c is unsigned char, bytes 0x80 and above pass the >= 0x20 check, while bytes below
    // 0x20 other than CR fail. DEL and the five undefined bytes are rejected separately.
    for (unsigned char c : text) {
        EXPECT_TRUE(c == '\r' || c >= 0x20) << "control byte " << int(c);
        EXPECT_NE(c, 0x7F);
        EXPECT_FALSE(IsUndefinedIn1252(c)) << "byte " << int(c);
    }
    for (const std::string &line : SplitAt(text, '\r')) {
        // Empty pieces come from two CRs in a row and are allowed.
        if (line.empty()) continue;
        EXPECT_NE(line.front(), ' ') << line;
        EXPECT_NE(line.back(), ' ') << line;
    }
}

TEST_P(StudyTip, OpensWithItsHeadingAndBody) {
    const std::string text = Text();
    const TipShape &shape = Shape();
    std::string body = text;
    if (shape.heading) {
        const std::string heading = shape.heading;
        // Requiring a CR after the heading means a heading that only starts a longer first line
        // does not pass.
        ASSERT_TRUE(StartsWith(text, heading + "\r")) << text.substr(0, 60);
        // Tips 2 and 3 go straight on under their heading; the others leave
        // an empty line.
        const bool singleBreak = GetParam() == 2 || GetParam() == 3;
        // For example, "Review:" is 7 bytes and a single CR follows it, so the body starts at byte
        // 8 with "Resist".
        const std::string separator = singleBreak ? "\r" : "\r\r";
        ASSERT_TRUE(StartsWith(text.substr(heading.size()), separator));
        body = text.substr(heading.size() + separator.size());
        ASSERT_FALSE(body.empty());
        // A third CR after the heading fails here.
        EXPECT_NE(body.front(), '\r');
    } else {
        // A tip without a heading has no CR at all, so it is one line, as in entries 0, 1 and 4.
        EXPECT_EQ(text.find('\r'), std::string::npos);
    }
    EXPECT_TRUE(StartsWith(body, shape.opening)) << body.substr(0, 60);
}

// testing::Range is half-open, so it yields parameters 0 to 27, one per tip.
INSTANTIATE_TEST_SUITE_P(AllTips, StudyTip, testing::Range(0, menu_texts::kStudyTipCount));

TEST(StudyTips, TipEightRepeatsItsHeadingWithACurlyApostrophe) {
    const std::string text = menu_texts::StudyTips[8];
    EXPECT_TRUE(StartsWith(text, "Don't Dwell\r\rDon\x92t Dwell "));
}

// When this check and the per-tip length checks both pass, the total equals the sum of the table's
// bytes fields. Editing a tip therefore means updating its entry and this total together.
TEST(StudyTips, HoldTwelveThousandEightHundredNinetyBytesInAll) {
    std::size_t total = 0;
    for (const char *tip : menu_texts::StudyTips) {
        // strlen on a null entry would be undefined, so the ASSERT stops the test first.
        ASSERT_NE(tip, nullptr);
        total += std::strlen(tip);
    }
    EXPECT_EQ(total, 12890u);
}

TEST(StudyTips, AreAllDifferent) {
    // Each unordered pair is compared once, 28 × 27 / 2 = 378 comparisons. Whole texts are
    // compared, so tips 14 to 17, which share a heading, pass when their bodies differ.
    for (int i = 0; i < menu_texts::kStudyTipCount; ++i)
        for (int j = i + 1; j < menu_texts::kStudyTipCount; ++j)
            EXPECT_STRNE(menu_texts::StudyTips[i], menu_texts::StudyTips[j]) << i << " " << j;
}

}  // namespace
