// The analyzer's texts go into message boxes and the saved essay file byte
// for byte: their lengths, line structure and the wrapped file copies of the
// score descriptions are checked here.
#include "analyzer_texts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using analyzer_texts::RubricBoxText;
using analyzer_texts::RubricFileText;

// Splits at every LF, so n LFs give n+1 lines: "a\nb" gives {"a","b"}, a trailing LF gives a final
// empty line, and an empty text gives one empty line. On the last piece end is npos, and substr
// clamps the count to the rest of the text.
std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

// compare clamps the compared length to the text, so a prefix longer than the text compares
// unequal and gives false.
bool StartsWith(const std::string &text, const std::string &prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The size check comes first because text.size() - suffix.size() would wrap around for a shorter
// text.
bool EndsWith(const std::string &text, const std::string &suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// ---- fixed texts ------------------------------------------------------------

TEST(DirectionsText, IsOneParagraphOfTheFixedLength) {
    // The conversion stops at the first NUL, so the 1060 counts bytes up to it; with no LF or CR
    // the text is a single paragraph.
    const std::string text = analyzer_texts::DirectionsText;
    EXPECT_EQ(text.size(), 1060u);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_TRUE(StartsWith(text, "Directions: Be sure to write about the assigned topics. "));
    EXPECT_TRUE(EndsWith(text, "do not skip lines, write in large letters, or leave wide margins."));
    EXPECT_EQ(text.find("  "), std::string::npos) << "no double blanks";
}

TEST(EssayQuestion, IsTheQuestionByteForByte) {
    const std::string text = analyzer_texts::EssayQuestion;
    EXPECT_EQ(text, "Using your knowlege of human development: Identify one change that typically "
                    "occurs in children between the ages of 6 and 12.");
    EXPECT_EQ(text.size(), 125u);
}

TEST(TooLongText, IsTheFailLineAndTheAdviceByteForByte) {
    const std::string text = analyzer_texts::TooLongText;
    EXPECT_EQ(text, "SCORE 1 - FAIL\n"
                    " This essay response is too long. You will not have enough time to respond to "
                    "each essay if you write this much. Keep your essay response under 220 words. "
                    "Please shorten your essay response and try again.");
    EXPECT_EQ(text.size(), 219u);
}

TEST(EssayKeywords, AreTheSevenWordsOfTheQuestion) {
    EXPECT_STREQ(analyzer_texts::EssayKeywords, "age ages egocentric social feelings children behavior");
}

// ---- descriptions in the result box ------------------------------------------

struct BoxShape {
    // The score and form passed to RubricBoxText, the expected byte count, the exact first line,
    // and whether the criterion-I line begins with a blank.
    int score;
    bool formB;
    std::size_t bytes;
    const char *heading;
    bool criterionIndented;
};

// Form A of score 1 is one byte longer than form B (844 against 843), which is the blank before
// criterion I. Scores 2 to 4 appear once, since their form flag makes no difference.
const BoxShape kBoxShapes[] = {
    {1, false, 844, "SCORE 1 - FAIL", true},           {1, true, 843, "SCORE 1 - FAIL", false},
    {2, false, 925, "SCORE 2 - MARGINAL FAIL", false}, {3, false, 949, "SCORE 3 - MARGINAL PASS", false},
    {4, false, 828, "SCORE 4 - PASS", false},
};

class RubricBox : public testing::TestWithParam<BoxShape> {};

TEST_P(RubricBox, HasEightLinesInTheScaleOrder) {
    const BoxShape &shape = GetParam();
    const char *raw = RubricBoxText(shape.score, shape.formB);
    ASSERT_NE(raw, nullptr);
    const std::string text = raw;
    EXPECT_EQ(text.size(), shape.bytes);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_NE(text.back(), '\n');

    const auto lines = Lines(text);
    // ASSERT stops the test here, so the indexing below never runs past a short vector.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], shape.heading);
    EXPECT_TRUE(StartsWith(lines[1], "A " + std::to_string(shape.score) + " is ")) << lines[1];

    const char *const numerals[] = {"I. ", "II. ", "III. ", "IV. ", "V. ", "VI. "};
    for (int i = 0; i < 6; ++i) {
        // Only criterion I (i == 0), and only where the shape says so, is expected after a blank.
        const std::string indent = (i == 0 && shape.criterionIndented) ? " " : "";
        EXPECT_TRUE(StartsWith(lines[2 + i], indent + numerals[i])) << lines[2 + i];
    }
    for (const std::string &line : lines) {
        EXPECT_FALSE(line.empty());
        EXPECT_NE(line.back(), ' ') << line;
    }
}

// gtest prints the parameter through this in failure messages instead of dumping the struct's
// bytes.
void PrintTo(const BoxShape &shape, std::ostream *out) {
    *out << "score " << shape.score << (shape.formB ? " form B" : " form A");
}

// Names such as Score1FormA; each score and form pair is unique, so the names are too.
INSTANTIATE_TEST_SUITE_P(AllScores, RubricBox, testing::ValuesIn(kBoxShapes),
                         [](const testing::TestParamInfo<BoxShape> &info) {
                             return "Score" + std::to_string(info.param.score) +
                                    (info.param.formB ? "FormB" : "FormA");
                         });

TEST(RubricBoxText, CriteriaFollowTheScaleInEveryScore) {
    const char *const topics[] = {
        "Central idea and focus", "Organization", "Support", "Word choice", "Conventions", "Completeness"};
    for (int score = 1; score <= 4; ++score) {
        // Form B is used for every score, since only score 1 has two forms.
        const auto lines = Lines(RubricBoxText(score, true));
        ASSERT_EQ(lines.size(), 8u);
        for (int i = 0; i < 6; ++i)
            EXPECT_NE(lines[2 + i].find(topics[i]), std::string::npos)
                << "score " << score << ": " << lines[2 + i];
    }
}

// The blank is inserted right after the LF that precedes "I. " in form B, and the result must
// equal form A byte for byte, so the forms differ in that one byte alone.
TEST(RubricBoxText, FormsOfScoreOneDifferOnlyInTheBlankBeforeCriterionOne) {
    const std::string formA = RubricBoxText(1, false);
    const std::string formB = RubricBoxText(1, true);
    const auto criterionOne = formB.find("\nI. ");
    ASSERT_NE(criterionOne, std::string::npos);
    std::string expectedA = formB;
    expectedA.insert(criterionOne + 1, " ");
    EXPECT_EQ(formA, expectedA);
}

TEST(RubricBoxText, HigherScoresHaveOneForm) {
    for (int score = 2; score <= 4; ++score)
        EXPECT_STREQ(RubricBoxText(score, false), RubricBoxText(score, true)) << score;
}

// Below 1 the score-1 text in the requested form is expected, and above 4 the score-4 text.
TEST(RubricBoxText, ScoresOutsideTheScaleTakeTheNearestDescription) {
    EXPECT_STREQ(RubricBoxText(0), RubricBoxText(1));
    EXPECT_STREQ(RubricBoxText(-7, true), RubricBoxText(1, true));
    EXPECT_STREQ(RubricBoxText(5), RubricBoxText(4));
}

// ---- wrapped copies for the saved file ----------------------------------------

// One hard break of the file copy: the blanks that begin its continuation
// line and whether the break splits a word with a hyphen.
struct Break {
    int blanks;
    bool hyphen;
    // Needed by EXPECT_EQ on the vectors of breaks; operator<< below prints them on failure.
    bool operator==(const Break &other) const { return blanks == other.blanks && hyphen == other.hyphen; }
};

std::ostream &operator<<(std::ostream &out, const Break &b) {
    return out << "{" << b.blanks << (b.hyphen ? ", hyphen}" : "}");
}

// Takes the hard breaks out again. A continuation line is one that begins
// with a blank (no line of the box text does, in form B): its LF and all but
// one of its blanks were inserted, and after a hyphen the blank too.
std::string Unwrap(const std::string &file, std::vector<Break> *breaks) {
    std::string text;
    for (std::size_t i = 0; i < file.size(); ++i) {
        // Only an LF followed by a blank is a break; any other LF is copied as it stands.
        if (file[i] == '\n' && i + 1 < file.size() && file[i + 1] == ' ') {
            std::size_t blanks = 0;
            while (i + 1 + blanks < file.size() && file[i + 1 + blanks] == ' ') ++blanks;
            // The hyphen is looked for in the text built so far. "foo\n   bar" becomes "foo bar"
            // with {3, false}; "exam-\n ple" becomes "example" with {1, true}.
            const bool hyphen = !text.empty() && text.back() == '-';
            if (hyphen) text.pop_back();
            else text += ' ';
            breaks->push_back({static_cast<int>(blanks), hyphen});
            // Skips the blanks; the loop's ++i then steps past the last of them.
            i += blanks;
        } else {
            text += file[i];
        }
    }
    return text;
}

struct FileShape {
    int score;
    std::size_t bytes;
    std::size_t lines;
    std::vector<Break> breaks;
};

// Lines are the box's 8 plus one per break. Bytes are form B's length plus the blanks of each
// break, plus 2 more for a hyphen break. For score 3 that gives 949+1+1+3+1=955.
const FileShape kFileShapes[] = {
    {1, 846, 9, {{3, false}}},
    {2, 928, 11, {{1, false}, {1, false}, {1, false}}},
    {3, 955, 12, {{1, false}, {1, false}, {1, true}, {1, false}}},
    {4, 833, 12, {{2, false}, {1, false}, {1, false}, {1, false}}},
};

class RubricFile : public testing::TestWithParam<FileShape> {};

TEST_P(RubricFile, HasItsLengthAndLineCount) {
    const FileShape &shape = GetParam();
    // The pointer goes straight into a std::string, so a null return would fail here, before any
    // EXPECT.
    const std::string text = RubricFileText(shape.score);
    EXPECT_EQ(text.size(), shape.bytes);
    EXPECT_EQ(Lines(text).size(), shape.lines);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_NE(text.back(), '\n');
}

TEST_P(RubricFile, IsTheBoxTextWithHardBreaksOnly) {
    const FileShape &shape = GetParam();
    std::vector<Break> breaks;
    const std::string unwrapped = Unwrap(RubricFileText(shape.score), &breaks);
    // The file copy is compared with form B, whose lines never begin with a blank, so no line of
    // the box text is mistaken for a continuation.
    EXPECT_EQ(unwrapped, RubricBoxText(shape.score, true));
    EXPECT_EQ(breaks, shape.breaks);
}

TEST_P(RubricFile, BreaksOnlyTheLongLinesAndShortensThem) {
    const FileShape &shape = GetParam();
    const auto fileLines = Lines(RubricFileText(shape.score));
    // A line followed by a continuation is at most 80 bytes and is not a continuation itself, so
    // no box line is broken twice.
    for (std::size_t i = 0; i + 1 < fileLines.size(); ++i) {
        if (StartsWith(fileLines[i + 1], " ")) {
            EXPECT_LE(fileLines[i].size(), 80u) << fileLines[i];
            EXPECT_FALSE(StartsWith(fileLines[i], " ")) << "one break per line";
        }
    }
}

void PrintTo(const FileShape &shape, std::ostream *out) { *out << "score " << shape.score; }

INSTANTIATE_TEST_SUITE_P(AllScores, RubricFile, testing::ValuesIn(kFileShapes),
                         [](const testing::TestParamInfo<FileShape> &info) {
                             return "Score" + std::to_string(info.param.score);
                         });

// Scores from 1 down to -1000 all give the score-1 text, and 5 gives the score-4 text.
TEST(RubricFileText, ScoresBelowTwoTakeTheScoreOneText) {
    for (int score : {1, 0, -1, -1000}) EXPECT_STREQ(RubricFileText(score), RubricFileText(1)) << score;
    EXPECT_STREQ(RubricFileText(5), RubricFileText(4));
}

}  // namespace
