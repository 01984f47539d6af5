// The C interface as only the real engine shows it, reading the text:
// sessions side by side, the order of reports, substitutions checked again,
// statistics of a changed text, bad arguments. What the fake engine must
// keep too is in engine_contract_test.cpp.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <string>
#include <vector>

#include "api_calls.h"
#include "engine_contract.h"
#include "gramcheck/gramcheck.h"
#include "test_lexicon.h"

using namespace gramcheck::testing;

namespace {

// The contract's rules and one more rule of the double comparisons.
const std::string kRules = std::string(contract::kRealEngineRules) + R"(
rule MORE_HAPPIER
category 5
sub 7
pattern more happier
message "%s" compares twice too.
replace happier
example She is <more happier>.
counter She is happier.
end
)";

// Each test gets a fresh session with kRules loaded through openTestSession, and TearDown closes
// it; the ASSERT stops the test when the open fails.
class Api : public ::testing::Test {
protected:
    void SetUp() override {
        h = openTestSession(kRules);
        ASSERT_NE(h, 0);
    }
    void TearDown() override { GramCheck_CloseSession(h); }
    SessionHandle h = 0;
};

}  // namespace

// Each of three causes makes the open give 0: a wrong open value, a null path, and files that
// cannot be read.
TEST(ApiHandles, OpenRefusesAWrongOpenValueAndMissingFiles) {
    EXPECT_EQ(GramCheck_OpenSession("pos.p1", "pos.m1", 0), 0);
    EXPECT_EQ(GramCheck_OpenSession(nullptr, "pos.m1", GRAMCHECK_OPEN_VALUE), 0);
    EXPECT_EQ(GramCheck_OpenSession("/nonexistent/pos.p1", "/nonexistent/pos.m1", GRAMCHECK_OPEN_VALUE), 0);
}

TEST(ApiHandles, SeveralSessionsAreIndependent) {
    SessionHandle a = openTestSession(kRules);
    SessionHandle b = openTestSession(kRules);
    ASSERT_NE(a, b);
    GramCheck_SetText(a, "We saw the the cat.");
    GramCheck_SetText(b, "It is more better. A a cat.");
    GramCheck_IgnoreProblem(b, 29u << 24, 1);
    Record ra = run(a);
    Record rb = run(b);
    EXPECT_EQ(ra.code >> 24, 29u);
    // "We saw " is 7 bytes, so the doubled word starts at byte 7.
    EXPECT_EQ(ra.offset, 7);
    EXPECT_EQ(rb.code >> 24, 5u);
    EXPECT_EQ(description(a, ra.handle), "The word \"the\" is doubled.");
    EXPECT_EQ(description(b, rb.handle), "\"more better\" compares twice.");
    // b ignores doubled words; a does not.
    EXPECT_TRUE(isStatistics(run(b)));
    // Closing b must not disturb a, which still delivers its statistics record and then ends.
    GramCheck_CloseSession(b);
    EXPECT_TRUE(isStatistics(run(a)));
    EXPECT_EQ(run(a).status, GRAMMAR_RUN_DONE);
    GramCheck_CloseSession(a);
}

// First counts one session's records on a single thread. Then four threads each open, drain and
// close 50 sessions, and each thread's total must be 50 times that count. Every thread writes only
// its own slot of counts.
TEST(ApiHandles, SessionsRunAtTheSameTimeOnSeveralThreads) {
    const char *text = "It is more better. We saw the the cat and a a dog. She is more happier.";
    SessionHandle one = openTestSession(kRules);
    GramCheck_SetText(one, text);
    const std::size_t expected = drain(one).size();
    GramCheck_CloseSession(one);
    std::vector<std::size_t> counts(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round) {
                SessionHandle h = openTestSession(kRules);
                GramCheck_SetText(h, text);
                counts[t] += drain(h).size();
                GramCheck_CloseSession(h);
            }
        });
    for (auto &th : threads) th.join();
    for (std::size_t c : counts) EXPECT_EQ(c, 50 * expected);
}

// "It is " is 6 bytes and "more better" 11. "the the" starts at 26 and "a a" at 42, and the text
// is 50 bytes. After the statistics record, every further Run answers DONE.
TEST_F(Api, APassReportsInTextOrderThenStatisticsOnceThenStaysDone) {
    GramCheck_SetText(h, "It is more better. We saw the the cat and a a dog.");
    std::vector<Record> recs = drain(h);
    ASSERT_EQ(recs.size(), 4u);
    EXPECT_EQ(recs[0].offset, 6);
    EXPECT_EQ(recs[0].length, 11);
    EXPECT_EQ(recs[1].offset, 26);
    EXPECT_EQ(recs[2].offset, 42);
    EXPECT_TRUE(isStatistics(recs[3]));
    EXPECT_EQ(recs[3].offset + recs[3].length, 50);  // the caret goes to the end
    for (int i = 0; i < 3; ++i) EXPECT_EQ(run(h).status, GRAMMAR_RUN_DONE);
    // A new text starts a new pass with its own statistics record.
    GramCheck_SetText(h, "Clean text.");
    std::vector<Record> again = drain(h);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_TRUE(isStatistics(again[0]));
}

TEST_F(Api, ADescriptionAndReplacementKeepTheCaseOfTheFlaggedText) {
    // Replacements follow the case of the flagged text: all capitals give "BETTER", and a capital
    // first letter gives "Better".
    GramCheck_SetText(h, "MORE BETTER is It. More better is it.");
    Record a = run(h);
    EXPECT_EQ(replacement(h, a.handle), "BETTER");
    Record b = run(h);
    EXPECT_EQ(replacement(h, b.handle), "Better");
    EXPECT_EQ(description(h, b.handle), "\"More better\" compares twice.");
}

// With base 1000, the doubled word at byte 7 is reported at 1007, and the relative offset 7 now
// lies before the base and is refused.
TEST_F(Api, OffsetsAreAbsoluteFromTheTextOffsetBase) {
    GramCheck_SetText(h, "We saw the the cat.");
    EXPECT_EQ(GramCheck_SetTextOffset(h, 1000), 0);
    Record r = run(h);
    EXPECT_EQ(r.offset, 1007);
    // Substitution takes absolute offsets too.
    EXPECT_LT(GramCheck_SubstituteText(h, 7, 7, "the"), 0);
    EXPECT_EQ(GramCheck_SubstituteText(h, 1007, 7, "the"), 0);
    EXPECT_EQ(GramCheck_Undo(h), 0);
    EXPECT_EQ(GramCheck_GetUndoOffset(h), 1007);
    EXPECT_LT(GramCheck_SetTextOffset(h, -1), 0);
    // INT32_MAX - 5 plus the 19 bytes of the text would pass INT32_MAX.
    EXPECT_LT(GramCheck_SetTextOffset(h, INT32_MAX - 5), 0);  // the text would end past 2^31
}

TEST_F(Api, SubstitutionGoesOnAfterTheNewTextAndChecksTheChangedSentenceAgain) {
    GramCheck_SetText(h, "I saw the the cat. It is more better.");
    Record r = run(h);
    ASSERT_EQ(r.offset, 6);
    // "the the" -> "the cat": the sentence now reads "the cat cat".
    ASSERT_EQ(GramCheck_SubstituteText(h, r.offset, r.length, "the cat"), 0);
    Record next = run(h);
    EXPECT_EQ(next.offset, 10);
    EXPECT_EQ(next.length, 7);  // "cat cat", found in the changed sentence
    Record after = run(h);
    EXPECT_EQ(after.offset, 25);  // "more better", moved by the change
    EXPECT_EQ(after.code >> 24, 5u);
}

// When a span is replaced by the same words, that span is not reported again. "Fine." is clean, so
// only the statistics record is left.
TEST_F(Api, SubstitutionDoesNotReportTheNewTextItself) {
    GramCheck_SetText(h, "It is more better. Fine.");
    Record r = run(h);
    ASSERT_EQ(GramCheck_SubstituteText(h, r.offset, r.length, "more better"), 0);
    EXPECT_TRUE(isStatistics(run(h)));
}

// The 7 bytes at 7 become "the", which shifts later text by 4: "more better" moves from 26 to 22.
// Undoing the only substitution empties the stack, restores the text and checks it again, so the
// doubled word comes back at 7 and "more better" at 26.
TEST_F(Api, UndoRestoresTheTextDescribesTheUndoneChangeAndThePassGoesOn) {
    GramCheck_SetText(h, "We saw the the cat. It is more better.");
    EXPECT_EQ(GramCheck_GetCanUndo(h), 0);
    Record r = run(h);
    ASSERT_EQ(GramCheck_SubstituteText(h, r.offset, r.length, "the"), 0);
    EXPECT_NE(GramCheck_GetCanUndo(h), 0);
    Record second = run(h);
    EXPECT_EQ(second.offset, 22);  // "more better" after the shorter text
    ASSERT_EQ(GramCheck_Undo(h), 0);
    EXPECT_EQ(GramCheck_GetCanUndo(h), 0);
    EXPECT_EQ(GramCheck_GetUndoOffset(h), 7);
    char buf[UNDO_TEXT_BUFFER_SIZE];
    GramCheck_GetUndoNewText(h, buf, sizeof buf);
    EXPECT_STREQ(buf, "the");
    GramCheck_GetUndoOldText(h, buf, sizeof buf);
    EXPECT_STREQ(buf, "the the");
    // The restored text is checked again, and the pass goes on from there.
    Record again = run(h);
    EXPECT_EQ(again.offset, 7);
    EXPECT_EQ(again.length, 7);
    Record last = run(h);
    EXPECT_EQ(last.offset, 26);
    EXPECT_LT(GramCheck_Undo(h), 0);  // nothing left to undo
}

// Replacing "A a" at 0 with "A" shortens the text by 2, so the doubled "the" is found at 10. Undo
// takes that change back first; the second Undo then reports offset 0 with the old text "A a".
TEST_F(Api, UndoTakesBackSeveralSubstitutionsInReverseOrder) {
    GramCheck_SetText(h, "A a cat and the the dog.");
    Record a = run(h);
    GramCheck_SubstituteText(h, a.offset, a.length, "A");
    Record b = run(h);
    GramCheck_SubstituteText(h, b.offset, b.length, "the");
    GramCheck_Undo(h);
    EXPECT_EQ(GramCheck_GetUndoOffset(h), b.offset);
    GramCheck_Undo(h);
    EXPECT_EQ(GramCheck_GetUndoOffset(h), 0);
    char buf[UNDO_TEXT_BUFFER_SIZE];
    GramCheck_GetUndoOldText(h, buf, sizeof buf);
    EXPECT_STREQ(buf, "A a");
}

// With base 10 and 19 bytes, the valid absolute range is 10 to 29. The cases start before it,
// start or run past its end, have a negative length or a null text, or would overflow 32-bit sums.
// None of them may push an undo entry.
TEST_F(Api, OutOfRangeSubstitutionsAreRefusedAndChangeNothing) {
    GramCheck_SetText(h, "We saw the the cat.");  // 19 bytes
    GramCheck_SetTextOffset(h, 10);
    struct Case {
        int32_t offset, length;
        const char *text;
    };
    const Case cases[] = {{9, 1, "x"},   {30, 0, "x"},     {29, 1, "x"},        {10, -1, "x"},
                          {10, 20, "x"}, {11, 7, nullptr}, {INT32_MIN, 1, "x"}, {INT32_MAX, INT32_MAX, "x"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_LT(GramCheck_SubstituteText(h, c.offset, c.length, c.text), 0);
    }
    EXPECT_EQ(GramCheck_GetCanUndo(h), 0);
    // The insertion at the end is accepted, and the doubled word is then reported at 10 + 7 = 17.
    EXPECT_EQ(GramCheck_SubstituteText(h, 29, 0, "!"), 0);  // at the very end is fine
    Record r = run(h);
    EXPECT_EQ(r.offset, 17);
}

// The first record is category 5 but not the rule with sub 7. Ignoring its full code leaves three
// records: the sub 7 rule, the doubled word and the statistics record.
TEST_F(Api, IgnoringAFullCodeSkipsThatRuleAndACategoryCodeTheWholeCategory) {
    const char *text = "It is more better. She is more happier. We saw the the cat.";
    GramCheck_SetText(h, text);
    Record first = run(h);
    ASSERT_EQ(first.code >> 24, 5u);
    GramCheck_IgnoreProblem(h, first.code, 1);
    GramCheck_SetText(h, text);
    std::vector<Record> recs = drain(h);
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[0].code, (5u << 24) | 7u);  // the other rule of the category
    EXPECT_EQ(recs[1].code >> 24, 29u);
    // The whole category; bits 16-23 of a code are not looked at.
    GramCheck_IgnoreProblem(h, (5u << 24) | (0x33u << 16), 1);
    GramCheck_SetText(h, text);
    recs = drain(h);
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].code >> 24, 29u);
    // Resuming the category brings back both rules.
    GramCheck_IgnoreProblem(h, 5u << 24, 0);
    GramCheck_SetText(h, text);
    EXPECT_EQ(drain(h).size(), 4u);
}

TEST_F(Api, IgnoringDuringAPassSkipsLaterProblemsOfThatCode) {
    // The first record is "A a", in the doubled-word category. Ignoring it mid-pass also skips
    // "The the", so the next record is category 5.
    GramCheck_SetText(h, "A a cat. The the dog. It is more better.");
    Record r = run(h);
    GramCheck_IgnoreProblem(h, r.code, 1);
    EXPECT_EQ(run(h).code >> 24, 5u);
}

TEST_F(Api, StatisticsAreThoseOfTheTextAsChanged) {
    GramCheck_SetText(h, "We saw the the cat.");
    int32_t w = 0, s = 0, c = 0, y = 0;
    GramCheck_GetStatistics(h, &w, &s, &c, &y, nullptr);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(s, 1);
    // 14 counts the letters alone (2 + 3 + 3 + 3 + 3), without spaces or the full stop.
    EXPECT_EQ(c, 14);
    Record r = run(h);
    GramCheck_SubstituteText(h, r.offset, r.length, "the");
    GramCheck_GetStatistics(h, &w, &s, &c, &y, nullptr);
    // After the change the text reads "We saw the cat.", which has four words.
    EXPECT_EQ(w, 4);
    EXPECT_EQ(GramCheck_GetStatistics(h, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

// Once the pass has ended, a substitution and its undo both still succeed, but neither starts the
// pass again.
TEST_F(Api, SubstitutionAfterTheEndLeavesThePassEnded) {
    GramCheck_SetText(h, "We saw the the cat.");
    drain(h);
    EXPECT_EQ(GramCheck_SubstituteText(h, 7, 7, "the"), 0);
    EXPECT_EQ(run(h).status, GRAMMAR_RUN_DONE);
    EXPECT_EQ(GramCheck_Undo(h), 0);
    EXPECT_EQ(run(h).status, GRAMMAR_RUN_DONE);
}

TEST_F(Api, HugeAndBinaryTextsAreHandled) {
    std::string binary;
    // Byte values run from 1 to 255 and never include NUL, so c_str() passes all 300000 bytes.
    for (unsigned i = 0; i < 300000; ++i) binary.push_back(static_cast<char>(1 + (i * 7919u + i / 13) % 255));
    ASSERT_EQ(GramCheck_SetText(h, binary.c_str()), 0);
    std::size_t n = drain(h).size();
    EXPECT_GE(n, 1u);
    EXPECT_EQ(run(h).status, GRAMMAR_RUN_DONE);

    // One byte over 64 MiB is refused, and so is a null text, but an empty text is accepted and
    // gives one record of length 0.
    std::string huge((64u << 20) + 1, 'a');
    EXPECT_LT(GramCheck_SetText(h, huge.c_str()), 0);
    EXPECT_LT(GramCheck_SetText(h, nullptr), 0);
    EXPECT_EQ(GramCheck_SetText(h, ""), 0);
    std::vector<Record> recs = drain(h);
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].length, 0);
}
