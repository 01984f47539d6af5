// Words, sentences, characters and syllables as STATISTICS.md describes
// them, and the tokens and sentence ends they rest on.
#include <gtest/gtest.h>

#include "statistics.h"
#include "test_lexicon.h"
#include "tokenizer.h"

namespace {

using namespace gramcheck;

// Builds a fresh word-info cache over the shared test lexicon on each call, so counts never carry
// over from an earlier text.
TextStatistics countOf(const std::string &text) {
    WordInfoCache infos(gramcheck::testing::testLexicon());
    return countStatistics(text, tokenize(text), infos);
}

// Expected counts for one text; characters count letters only, e.g. "One sentence here." gives 3 +
// 8 + 4 = 15, with no blanks or marks.
struct Row {
    const char *text;
    int words, sentences, characters;
};

class StatisticsTable : public ::testing::TestWithParam<Row> {};

TEST_P(StatisticsTable, Counts) {
    const Row &r = GetParam();
    TextStatistics s = countOf(r.text);
    EXPECT_EQ(s.words, r.words) << r.text;
    EXPECT_EQ(s.sentences, r.sentences) << r.text;
    EXPECT_EQ(s.characters, r.characters) << r.text;
}

// Blank or mark-only text has no sentence, and text without a final stop still makes one.
// Abbreviations, initials and decimals do not end a sentence. A stop followed by a lower-case word
// ends one after "happy" but not after "1990".
INSTANTIATE_TEST_SUITE_P(
    Rules, StatisticsTable,
    ::testing::Values(
        Row{"", 0, 0, 0}, Row{"   \r\n\t ", 0, 0, 0}, Row{"...!?", 0, 0, 0},
        Row{"One sentence here.", 3, 1, 15}, Row{"No final stop", 3, 1, 11},
        Row{"Dr. Smith arrived at 3.5 p.m. today.", 7, 1, 25},
        Row{"Mr. and Mrs. Jones met Prof. Lee.", 7, 1, 23},
        Row{"J. K. Rowling wrote it. She was poor.", 8, 2, 26}, Row{"Wait... what? Yes: now.", 4, 2, 14},
        Row{"Wait\x85 what?", 2, 1, 8}, Row{"Apples, pears, etc. and plums.", 5, 1, 22},
        Row{"We bought apples, pears, etc. Then we left.", 8, 2, 32},
        Row{"It was 1990. Then it wasn't.", 6, 2, 20}, Row{"He was happy. we went home.", 6, 2, 20},
        Row{"It was 1990. then it ended.", 6, 1, 20}, Row{"Ortiz et al. found it.", 5, 1, 16},
        Row{"See No. 5 and Jan. 3 too.", 7, 1, 16}, Row{"I think so. I do.", 5, 2, 11},
        Row{"She said \"Go!\" He went.", 5, 2, 15}, Row{"(It ended.) Next one.", 4, 2, 14},
        Row{"Visit www.example.com today.", 5, 1, 23}, Row{"A well-known author's book.", 4, 1, 21},
        Row{"WE WENT HOME. IT WAS LATE.", 6, 2, 19}, Row{"Heading\nThe text starts here.", 5, 2, 24},
        Row{"a line\nthat goes on.", 5, 1, 15}, Row{"One.\n\ntwo", 2, 2, 6},
        Row{"Use e.g. this or i.e. that.", 6, 1, 17}, Row{"It costs $1,000.50 now.", 4, 1, 16}));

// Digits count as spoken: "1990" is read in two pairs, 2 + 2 = 4, and "3.5" as three, point, five
// = 3.
TEST(Syllables, NumbersCountAsReadAloud) {
    struct Case {
        const char *digits;
        int syllables;
    };
    const Case cases[] = {{"0", 2},       {"1", 1},
                          {"7", 2},       {"11", 3},
                          {"20", 2},      {"21", 3},
                          {"100", 3},     {"1990", 4},
                          {"1905", 4},    {"2005", 4},
                          {"2,000", 3},   {"3.5", 3},
                          {"1000000", 3}, {"12345678901234", 14}};
    for (const Case &c : cases) EXPECT_EQ(numberSyllables(c.digits), c.syllables) << c.digits;
}

// Case and marks do not change the lexicon's counts: "Beautiful" gives 3 and "1990" adds 4, so the
// total is 7.
TEST(Syllables, WordsTakeTheLexiconsCountInAnyCase) {
    EXPECT_EQ(countOf("beautiful education").syllables, 7);
    EXPECT_EQ(countOf("BEAUTIFUL EDUCATION").syllables, 7);
    EXPECT_EQ(countOf("Beautiful, 1990!").syllables, 7);
}

// Keys are lower-cased, and the Windows-1252 curly apostrophe and quote bytes become their plain
// marks. A dotted abbreviation and a decimal each stay one token.
TEST(Tokens, WordsNumbersAbbreviationsAndMarks) {
    const std::string text = "Don\x92t stop: e.g. 3.14 well-known \x93quotes\x94...";
    TokenizedText t = tokenize(text);
    std::vector<std::string> keys;
    for (const Token &tok : t.tokens) keys.push_back(tok.key);
    std::vector<std::string> expected = {"don't",      "stop", ":",      "e.g.", "3.14",
                                         "well-known", "\"",   "quotes", "\"",   "..."};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(t.tokens[4].kind, Token::Number);
    EXPECT_TRUE(t.tokens[3].dotted);
}

// An offset takes the sentence that follows it. Offset 26 is the text's length, so it gives 3, one
// past the last sentence.
TEST(Tokens, SentenceAtFindsTheSentenceOfAnOffset) {
    TokenizedText t = tokenize("One two. Three four. Five.");
    ASSERT_EQ(t.sentences.size(), 3u);
    EXPECT_EQ(sentenceAt(t, 0), 0u);
    EXPECT_EQ(sentenceAt(t, 8), 1u);  // the blank after the first sentence
    EXPECT_EQ(sentenceAt(t, 12), 1u);
    EXPECT_EQ(sentenceAt(t, 26), 3u);
}

}  // namespace
