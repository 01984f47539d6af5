// Texts written to hurt: sentences thousands of words long, runs of doubled
// words, thousands of unbalanced marks. Every problem is still reported
// once, in order, wherever it lies in the sentence. (Their time and memory
// are shown by bench/gramcheck/bench_hostile_texts.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gramcheck/gramcheck.h"
#include "test_lexicon.h"

using gramcheck::testing::openTestSession;

namespace {

const char *kChecks = R"(@format gramcheck-patterns 1
check DOUBLED_WORD
category 29
message The word "%s" is doubled.
end

check UNBALANCED_PARENS
category 30
message Unbalanced "%s".
end

check UNBALANCED_QUOTES
category 31
message Unbalanced quote.
end
)";

struct Record {
    ProblemHandle handle;
    std::uint32_t category;
    int32_t offset;
    int32_t length;
};

// The problems of a whole pass (the statistics record left out).
std::vector<Record> problems(SessionHandle h) {
    std::vector<Record> out;
    ProblemHandle p;
    ProblemCode code;
    int32_t off, len;
    while (GramCheck_Run(h, &p, &code, &off, &len) != GRAMMAR_RUN_DONE)
        if ((code >> 24) != GRAMMAR_CATEGORY_INFO) out.push_back({p, code >> 24, off, len});
    return out;
}

std::string repeat(const std::string &s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

struct LongText {
    const char *name;
    std::string text;
    std::uint32_t category;
    std::string flagged;  // what every problem spans
    std::size_t count;    // problems expected
};

class LongSentences : public ::testing::TestWithParam<LongText> {};

TEST_P(LongSentences, EveryProblemIsReportedOnceInTextOrder) {
    const LongText &c = GetParam();
    SessionHandle h = openTestSession(kChecks);
    ASSERT_NE(h, 0);
    ASSERT_EQ(GramCheck_SetText(h, c.text.c_str()), 0);
    std::vector<Record> found = problems(h);
    EXPECT_EQ(found.size(), c.count);
    int32_t last = -1;
    for (const Record &r : found) {
        ASSERT_EQ(r.category, c.category);
        ASSERT_GT(r.offset, last);
        ASSERT_EQ(c.text.substr(r.offset, r.length), c.flagged) << "at " << r.offset;
        last = r.offset;
    }
    GramCheck_CloseSession(h);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LongSentences,
    ::testing::Values(
        // One sentence of 14,000 tokens, with a doubled word in every clause.
        LongText{"doubled_words_in_every_clause", repeat("we saw the the cat, ", 2000) + "and left.", 29,
                 "the the", 2000},
        // The problem at the very end of a 20,000-word sentence.
        LongText{"doubled_word_at_the_end", repeat("a cat ", 10000) + "a dog dog.", 29, "dog dog", 1},
        // "What it is is" stays good English however long the sentence is.
        LongText{"wh_clause_after_a_long_run", repeat("cat, ", 5000) + "what it is is clear, it is is not.",
                 29, "is is", 1},
        // Every pair of neighbours is doubled, wherever the sentence is cut
        // into pieces for checking.
        LongText{"is_is_is", repeat("is ", 6000), 29, "is is", 5999},
        LongText{"unbalanced_brackets", repeat("(", 5000), 30, "(", 5000},
        LongText{"unbalanced_brackets_and_words", repeat("( a b ", 2000), 30, "(", 2000},
        LongText{"curly_quotes", repeat("\x93", 5000), 31, "\x93", 5000}),
    [](const ::testing::TestParamInfo<LongText> &i) { return std::string(i.param.name); });

TEST(LongSentences, ASubstitutionFarIntoALongSentenceGoesOnFromThere) {
    SessionHandle h = openTestSession(kChecks);
    const std::string text = repeat("we saw the the cat, ", 2000) + "and left.";
    GramCheck_SetText(h, text.c_str());
    std::vector<Record> first;
    ProblemHandle p;
    ProblemCode code;
    int32_t off = 0, len = 0;
    // Into the sentence's later pieces.
    for (int i = 0; i < 1500; ++i) ASSERT_NE(GramCheck_Run(h, &p, &code, &off, &len), GRAMMAR_RUN_DONE);
    ASSERT_EQ(text.substr(off, len), "the the");
    ASSERT_EQ(GramCheck_SubstituteText(h, off, len, "the"), 0);
    ASSERT_NE(GramCheck_Run(h, &p, &code, &off, &len), GRAMMAR_RUN_DONE);
    EXPECT_EQ(off, 1500 * 20 + 7 - 4);  // the next clause's, shifted by the shorter text
    std::vector<Record> rest = problems(h);
    EXPECT_EQ(rest.size(), 499u);
    GramCheck_CloseSession(h);
}

}  // namespace

namespace {

TEST(UndoStack, HoldsABoundedAmountOfTextYetAlwaysTheLastChange) {
    SessionHandle h = openTestSession(kChecks);
    const std::string big(1u << 20, 'a');
    GramCheck_SetText(h, big.c_str());
    // Forty whole-text substitutions of 1 MB: 80 MB of old and new texts
    // if all were kept.
    for (int i = 0; i < 40; ++i) {
        const std::string next(1u << 20, static_cast<char>('b' + i % 20));
        ASSERT_EQ(GramCheck_SubstituteText(h, 0, static_cast<int32_t>(big.size()), next.c_str()), 0);
    }
    int undone = 0;
    while (GramCheck_GetCanUndo(h) && undone < 100) {
        ASSERT_EQ(GramCheck_Undo(h), 0);
        ++undone;
    }
    EXPECT_GE(undone, 1);
    EXPECT_LE(undone, 9);  // 16 MB of texts at 2 MB a change, and the last one
    // Small changes are still kept by the hundred.
    GramCheck_SetText(h, "a cat");
    for (int i = 0; i < 500; ++i) ASSERT_EQ(GramCheck_SubstituteText(h, 2, 3, i % 2 ? "cat" : "dog"), 0);
    undone = 0;
    while (GramCheck_GetCanUndo(h) && GramCheck_Undo(h) == 0) ++undone;
    EXPECT_EQ(undone, 500);
    GramCheck_CloseSession(h);
}

}  // namespace
