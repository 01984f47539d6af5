// The grading rules apart from the dialog: splitting, counting, the order of
// the word tests and the syllable bands.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "grading.h"
#include "word_splitter.h"

namespace {

// Wraps CWordSplitter::Split with a fresh output array, so each call returns only the pieces of
// text. The blank default matches how keyword lists are written in these tests.
CStringArray split(const CString &text, const CString &delimiter = " ") {
    CWordSplitter splitter;
    CStringArray out;
    splitter.Split(text, delimiter, &out);
    return out;
}

// Turns the array into std::string items, so EXPECT_EQ can compare whole lists and print both
// lists when they differ.
std::vector<std::string> items(const CStringArray &a) {
    std::vector<std::string> v;
    for (int i = 0; i < a.GetSize(); ++i) v.push_back(a[i].str());
    return v;
}

// The delimiter is matched as a whole string. Runs of it, and leading or trailing ones, leave no
// empty pieces. Any other character stays inside a piece: CR, LF, tab, or a single hyphen when the
// delimiter is "--".
TEST(WordSplitterTest, PiecesBetweenWholeDelimiters) {
    const struct {
        const char *text;
        const char *delimiter;
        std::vector<std::string> pieces;
    } cases[] = {
        {"", " ", {}},
        {"   ", " ", {}},
        {"one", " ", {"one"}},
        {"  one   two ", " ", {"one", "two"}},
        {"end.\r\nNext line\tword", " ", {"end.\r\nNext", "line\tword"}},
        {"a--b----c--", "--", {"a", "b", "c"}},
        {"a-b", "--", {"a-b"}},
    };
    for (const auto &c : cases) EXPECT_EQ(items(split(c.text, c.delimiter)), c.pieces) << c.text;

    // Split appends to what out already holds rather than clearing it, so "kept" stays first.
    CWordSplitter splitter;
    CStringArray out;
    out.Add("kept");
    splitter.Split("x y", " ", &out);
    EXPECT_EQ(items(out), (std::vector<std::string>{"kept", "x", "y"}));
}

// The counts as the pairwise loops define them, for comparison.
WordCounts countPairwise(const CStringArray &words, const CStringArray &keywords) {
    // Every word is also compared with itself, so n distinct words give repetitionPairs = n. A
    // keyword listed twice counts twice for each matching word.
    WordCounts c;
    c.wordCount = words.GetSize();
    for (int i = 0; i < words.GetSize(); ++i)
        for (int k = 0; k < keywords.GetSize(); ++k) c.keywordHits += words[i] == keywords[k];
    for (int i = 0; i < words.GetSize(); ++i)
        for (int j = 0; j < words.GetSize(); ++j) c.repetitionPairs += words[i] == words[j];
    return c;
}

// Each round draws 0 to 59 words. "AGE," and "CHILDREN." never match a keyword because equality
// covers the whole string, punctuation included. The fixed seed makes every run draw the same
// lists.
TEST(CountWordsTest, SameNumbersAsThePairwiseLoops) {
    const CStringArray keywords = split("AGE AGES EGOCENTRIC SOCIAL FEELINGS CHILDREN BEHAVIOR AGE");
    std::mt19937 random(12345);
    const char *vocabulary[] = {"AGE", "AGES", "AGE,", "SOCIAL", "THE", "A", "CHILDREN.", "CHILDREN", "X"};
    for (int round = 0; round < 50; ++round) {
        CStringArray words;
        const int n = int(random() % 60);
        for (int i = 0; i < n; ++i) words.Add(vocabulary[random() % 9]);
        const WordCounts fast = CountWords(words, keywords);
        const WordCounts slow = countPairwise(words, keywords);
        EXPECT_EQ(fast.wordCount, slow.wordCount);
        EXPECT_EQ(fast.keywordHits, slow.keywordHits);
        EXPECT_EQ(fast.repetitionPairs, slow.repetitionPairs);
        // The pairwise loop's last comparison is word n-1 against itself, so both recorded words
        // are the last word. With no words there is no comparison at all.
        EXPECT_EQ(fast.hasLastComparison, n > 0);
        if (n > 0) {
            EXPECT_EQ(fast.lastWordA, words[n - 1]);
            EXPECT_EQ(fast.lastWordB, words[n - 1]);
        }
    }
}

// 100000 equal words give 100000 * 100000 = 10^10 pairs, which is beyond a 32-bit int. The keyword
// "SAME" is listed twice, so each word scores 2 hits, 200000 in all.
TEST(CountWordsTest, LargeCountsDoNotOverflow) {
    CStringArray words;
    for (int i = 0; i < 100000; ++i) words.Add("SAME");
    const WordCounts c = CountWords(words, split("SAME SAME"));
    EXPECT_EQ(c.repetitionPairs, 10000000000LL);
    EXPECT_EQ(c.keywordHits, 200000);
    EXPECT_TRUE(RatioExceedsMaximum(c));
}

// Builds counts directly, so the decision rules can be checked without real words.
WordCounts counts(std::int64_t n, std::int64_t pairs, std::int64_t hits) {
    WordCounts c;
    c.wordCount = n;
    c.repetitionPairs = pairs;
    c.keywordHits = hits;
    return c;
}

// The ratio is (pairs - words) / words, so 900 pairs over 100 words gives exactly 8, which passes,
// and 901 goes over. The cases also fix the order of the tests. Repetition or fewer than 100 words
// comes first (221 words with a ratio above 8 is not TooLong). Next comes more than 220 words,
// then fewer than 6 keyword hits.
TEST(DecideByWordsTest, FirstMatchingTestWins) {
    using O = WordTestOutcome;
    const struct {
        const char *name;
        WordCounts counts;
        O outcome;
    } cases[] = {
        {"no words", counts(0, 0, 0), O::RepetitiveOrShort},
        {"99 words", counts(99, 99, 6), O::RepetitiveOrShort},
        {"100 words", counts(100, 100, 6), O::PassedToEngine},
        {"220 words", counts(220, 220, 6), O::PassedToEngine},
        {"221 words", counts(221, 221, 6), O::TooLong},
        {"221 words, ratio above 8", counts(221, 221 * 9 + 1, 6), O::RepetitiveOrShort},
        {"ratio exactly 8", counts(100, 900, 6), O::PassedToEngine},
        {"ratio just above 8", counts(100, 901, 6), O::RepetitiveOrShort},
        {"5 hits", counts(150, 150, 5), O::FewKeywords},
        {"6 hits", counts(150, 150, 6), O::PassedToEngine},
        {"too long beats few hits", counts(300, 300, 0), O::TooLong},
    };
    for (const auto &c : cases) EXPECT_EQ(DecideByWords(c.counts), c.outcome) << c.name;
    EXPECT_FLOAT_EQ(RepetitionRatio(counts(100, 900, 6)), 8.0f);
    // Zero words give a ratio of 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(RepetitionRatio(counts(0, 0, 0)), 0.0f);
}

// Below 180 syllables, negatives included, the score is 2. From 180 to 249 it is 3, and from 250
// up it is 4. The fake engine's 200 syllables land in band 3.
TEST(GradeBySyllablesTest, Bands) {
    const struct {
        int syllables;
        int score;
        const char *verdict;
    } cases[] = {{-5, 2, "Marginal Fail"},  {0, 2, "Marginal Fail"},   {179, 2, "Marginal Fail"},
                 {180, 3, "Marginal Pass"}, {249, 3, "Marginal Pass"}, {250, 4, "Pass"},
                 {5000, 4, "Pass"}};
    for (const auto &c : cases) {
        const SyllableGrade g = GradeBySyllables(c.syllables);
        EXPECT_EQ(g.score, c.score) << c.syllables;
        EXPECT_STREQ(g.verdict, c.verdict) << c.syllables;
    }
}

}  // namespace
