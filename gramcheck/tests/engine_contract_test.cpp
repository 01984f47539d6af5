// The contract of the C interface that the essay programs rely on, run
// once on the real engine and once on the fake (engine_contract.h): handles,
// the pass and its records, output buffers, counts, ignoring, substitution
// and undo, bad arguments.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "api_calls.h"
#include "engine_contract.h"

using namespace gramcheck::testing;
using contract::kFindings;

namespace {

// Each test starts from a freshly opened session that has already been handed kText, so its first
// run(h) is at the start of a pass; TearDown closes that session even when the test body fails.
class Contract : public ::testing::Test {
protected:
    // A failed ASSERT here ends SetUp and skips the test body, but TearDown still runs, possibly
    // with h still 0; the handle tests below expect closing 0 to be refused without harm.
    void SetUp() override {
        h = contract::openSession();
        ASSERT_NE(h, 0);
        ASSERT_EQ(contract::setText(h), 0);
    }
    void TearDown() override { GramCheck_CloseSession(h); }

    // The next record is kFindings[i], texts included.
    void expectFinding(std::size_t i) {
        SCOPED_TRACE(i);
        const contract::Finding &f = kFindings[i];
        // Each call takes the next record of the pass, so calls must follow kFindings order:
        // calling expectFinding(1) first compares the first record with the second entry.
        Record r = run(h);
        // Stops here when the pass is done or failed, so the text lookups below never get a handle
        // that was not returned.
        ASSERT_EQ(r.status, 0);
        EXPECT_EQ(r.code, f.code);
        EXPECT_EQ(r.offset, f.offset);
        EXPECT_EQ(r.length, f.length);
        EXPECT_EQ(description(h, r.handle), f.description);
        EXPECT_EQ(replacement(h, r.handle), f.replacement);
    }

    // 0 until SetUp opens a session; 0 is never a valid handle.
    SessionHandle h = 0;
};

}  // namespace

TEST(ContractHandles, OpenRefusesAWrongOpenValue) {
    // A zero open value is enough to refuse, and so is a null lexicon path.
    EXPECT_EQ(GramCheck_OpenSession("pos.p1", "pos.m1", 0), 0);
    EXPECT_EQ(GramCheck_OpenSession(nullptr, "pos.m1", GRAMCHECK_OPEN_VALUE), 0);
}

TEST(ContractHandles, EveryCallOnAHandleThatIsNotOpenIsASafeNoOp) {
    SessionHandle closed = contract::openSession();
    ASSERT_EQ(GramCheck_CloseSession(closed), 0);
    // Three kinds of handle that is not open: zero, one just closed, and a value never handed out.
    for (SessionHandle h : {SessionHandle(0), closed, SessionHandle(65535)}) {
        SCOPED_TRACE(h);
        // Every output is preset to a sentinel so the test sees that a refused call left it alone;
        // the text buffers must instead come back as an empty string.
        char buf[8] = "xxxxxxx";
        int32_t w = -7, s = -7, c = -7, y = -7;
        ProblemHandle p = 99;
        ProblemCode code = 99;
        int32_t off = 99, len = 99;
        EXPECT_LT(GramCheck_LoadPatternFile(h, "grammar.g1"), 0);
        EXPECT_LT(GramCheck_SetText(h, "Some text."), 0);
        EXPECT_LT(GramCheck_SetTextOffset(h, 5), 0);
        EXPECT_EQ(GramCheck_Run(h, &p, &code, &off, &len), GRAMMAR_RUN_DONE);
        EXPECT_EQ(p, 99u);
        EXPECT_LT(GramCheck_GetStatistics(h, &w, &s, &c, &y, nullptr), 0);
        EXPECT_EQ(w, -7);
        EXPECT_LT(GramCheck_GetProblemDescription(h, 1, buf, sizeof buf), 0);
        EXPECT_STREQ(buf, "");
        // buf is refilled before each text call, so an empty result proves that this call cleared
        // it.
        std::strcpy(buf, "xxxxxxx");
        EXPECT_LT(GramCheck_GetProblemReplacement(h, 1, buf, sizeof buf), 0);
        EXPECT_STREQ(buf, "");
        EXPECT_LT(GramCheck_IgnoreProblem(h, 29u << 24, 1), 0);
        EXPECT_LT(GramCheck_SubstituteText(h, 0, 1, "x"), 0);
        EXPECT_LT(GramCheck_Undo(h), 0);
        EXPECT_LT(GramCheck_GetUndoOffset(h), 0);
        std::strcpy(buf, "xxxxxxx");
        EXPECT_LT(GramCheck_GetUndoNewText(h, buf, sizeof buf), 0);
        EXPECT_STREQ(buf, "");
        EXPECT_LT(GramCheck_GetUndoOldText(h, buf, sizeof buf), 0);
        EXPECT_EQ(GramCheck_GetCanUndo(h), 0);
        EXPECT_LT(GramCheck_CloseSession(h), 0);
    }
}

// A new session must not get the handle just closed, so a stale copy of the old handle cannot
// reach it.
TEST(ContractHandles, HandlesAreNotReusedRightAway) {
    SessionHandle a = contract::openSession();
    GramCheck_CloseSession(a);
    SessionHandle b = contract::openSession();
    EXPECT_NE(a, b);
    GramCheck_CloseSession(b);
}

// kText is 38 bytes: "the the" is at 7 for 7, "more better" at 26 for 11, and the statistics
// record must end at byte 38.
TEST_F(Contract, APassReportsItsFindingsThenTheStatisticsOnceThenStaysDone) {
    for (std::size_t i = 0; i < std::size(kFindings); ++i) expectFinding(i);
    Record statistics = run(h);
    EXPECT_TRUE(isStatistics(statistics));
    EXPECT_EQ(statistics.offset + statistics.length, int32_t(std::strlen(contract::kText)));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(run(h).status, GRAMMAR_RUN_DONE);
    // The text handed over again is a new pass.
    ASSERT_EQ(contract::setText(h), 0);
    expectFinding(0);
}

// Handle a was valid before the second run; after it, the lookup fails and still clears the
// buffer.
TEST_F(Contract, AProblemHandleIsValidOnlyUntilTheNextRun) {
    Record a = run(h);
    EXPECT_FALSE(description(h, a.handle).empty());
    Record b = run(h);
    char buf[64] = "x";
    EXPECT_LT(GramCheck_GetProblemDescription(h, a.handle, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_FALSE(description(h, b.handle).empty());
}

TEST_F(Contract, OutputTextsAreCutToFitTheBufferWithTheirNul) {
    Record r = run(h);
    const std::string full = kFindings[0].description;
    struct Case {
        int32_t size;
        const char *expected;
        int16_t status;
    };
    // size counts the NUL: size 5 holds "The " plus NUL, size 26 drops only the final period of
    // the 26-character text, and status 1 means cut while 0 means the whole text fitted.
    const Case cases[] = {{1, "", 1},
                          {2, "T", 1},
                          {5, "The ", 1},
                          {static_cast<int32_t>(full.size()), "The word \"the\" is doubled", 1},
                          {static_cast<int32_t>(full.size() + 1), full.c_str(), 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        // Four spare '#' bytes past size show any write beyond the buffer given.
        std::vector<char> buf(static_cast<std::size_t>(c.size) + 4, '#');
        EXPECT_EQ(GramCheck_GetProblemDescription(h, r.handle, buf.data(), c.size), c.status);
        EXPECT_STREQ(buf.data(), c.expected);
        EXPECT_EQ(buf[static_cast<std::size_t>(c.size)], '#');  // nothing written past the buffer
    }
    // A zero size and a null buffer are both refused; with size 0 not even the NUL may be written.
    char one = '#';
    EXPECT_LT(GramCheck_GetProblemDescription(h, r.handle, &one, 0), 0);
    EXPECT_EQ(one, '#');
    EXPECT_LT(GramCheck_GetProblemDescription(h, r.handle, nullptr, 10), 0);
}

TEST_F(Contract, TheCountsAreThoseOfTheText) {
    int32_t w = 0, s = 0, c = 0, y = 0;
    // The counts are read before any run, and null output pointers are accepted for counts not
    // wanted.
    ASSERT_EQ(GramCheck_GetStatistics(h, &w, &s, &c, &y, nullptr), 0);
    EXPECT_EQ(w, contract::kCounts.words);
    EXPECT_EQ(s, contract::kCounts.sentences);
    EXPECT_EQ(c, contract::kCounts.characters);
    EXPECT_EQ(y, contract::kCounts.syllables);
    EXPECT_EQ(GramCheck_GetStatistics(h, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(Contract, AnIgnoredCodeOrCategoryIsSkippedUntilReportedAgain) {
    ASSERT_EQ(GramCheck_IgnoreProblem(h, kFindings[0].code, 1), 0);
    // The ignore takes effect on a new pass, so the text is handed over again.
    contract::setText(h);
    expectFinding(1);
    // The whole category; bits 16-23 of a code are not looked at.
    GramCheck_IgnoreProblem(h, kFindings[0].code, 0);
    // 0x33 in bits 16-23 with no sub code still means all of category 29.
    GramCheck_IgnoreProblem(h, (kFindings[0].code & 0xFF000000u) | (0x33u << 16), 1);
    contract::setText(h);
    expectFinding(1);
    // Reporting the category again covers its single codes too.
    GramCheck_IgnoreProblem(h, kFindings[0].code, 1);
    // Un-ignoring the category also clears the ignore on its single code, so finding 0 comes back.
    GramCheck_IgnoreProblem(h, kFindings[0].code & 0xFF000000u, 0);
    contract::setText(h);
    expectFinding(0);
}

TEST_F(Contract, SubstitutionsTakeAbsoluteOffsetsAndUndoGoesBackInReverseOrder) {
    // With base 1000, kText spans 1000 to 1038; offset 7 lies before it and is refused.
    ASSERT_EQ(GramCheck_SetTextOffset(h, 1000), 0);
    EXPECT_EQ(GramCheck_GetCanUndo(h), 0);
    EXPECT_LT(GramCheck_SubstituteText(h, 7, 7, "the"), 0);  // before the offset base
    ASSERT_EQ(GramCheck_SubstituteText(h, 1007, 7, "the"), 0);
    EXPECT_NE(GramCheck_GetCanUndo(h), 0);
    // The first change shortened the text by 4, so "more better" moved from 1026 to 1022; undo
    // returns the most recent change first.
    ASSERT_EQ(GramCheck_SubstituteText(h, 1022, 11, "better"), 0);  // "more better", 4 bytes earlier now
    char buf[UNDO_TEXT_BUFFER_SIZE];
    const struct {
        int32_t offset;
        const char *newText, *oldText;
    } undone[] = {{1022, "better", "more better"}, {1007, "the", "the the"}};
    for (const auto &u : undone) {
        SCOPED_TRACE(u.offset);
        ASSERT_EQ(GramCheck_Undo(h), 0);
        EXPECT_EQ(GramCheck_GetUndoOffset(h), u.offset);
        GramCheck_GetUndoNewText(h, buf, sizeof buf);
        EXPECT_STREQ(buf, u.newText);
        GramCheck_GetUndoOldText(h, buf, sizeof buf);
        EXPECT_STREQ(buf, u.oldText);
    }
    EXPECT_EQ(GramCheck_GetCanUndo(h), 0);
    EXPECT_LT(GramCheck_Undo(h), 0);  // nothing left to undo
    EXPECT_LT(GramCheck_SetTextOffset(h, -1), 0);
    // INT32_MAX - 5 plus the 38 bytes of kText overflows int32_t.
    EXPECT_LT(GramCheck_SetTextOffset(h, INT32_MAX - 5), 0);  // the text would end past 2^31
}

TEST_F(Contract, OutOfRangeSubstitutionsAreRefusedAndChangeNothing) {
    GramCheck_SetTextOffset(h, 10);
    // With base 10, end is 48, one past the last byte.
    const int32_t end = 10 + int32_t(std::strlen(contract::kText));
    struct Case {
        int32_t offset, length;
        const char *text;
    };
    // Each case starts before the text, runs past end, has a negative length or null text, or
    // would overflow offset plus length.
    const Case cases[] = {
        {9, 1, "x"},    {end + 1, 0, "x"}, {end, 1, "x"},       {10, -1, "x"},
        {10, end, "x"}, {11, 7, nullptr},  {INT32_MIN, 1, "x"}, {INT32_MAX, INT32_MAX, "x"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_LT(GramCheck_SubstituteText(h, c.offset, c.length, c.text), 0);
    }
    // The refused calls left nothing to undo.
    EXPECT_EQ(GramCheck_GetCanUndo(h), 0);
    EXPECT_EQ(GramCheck_SubstituteText(h, end, 0, "!"), 0);  // at the very end is fine
}

TEST_F(Contract, NewTextStartsAtOffsetZeroWithNothingToUndo) {
    GramCheck_SetTextOffset(h, 1000);
    ASSERT_EQ(GramCheck_SubstituteText(h, 1007, 7, "the"), 0);
    // Handing over text again resets the base to 0 and empties the undo stack, so offset 7 is
    // valid again.
    ASSERT_EQ(contract::setText(h), 0);
    EXPECT_EQ(GramCheck_GetCanUndo(h), 0);
    EXPECT_EQ(GramCheck_SubstituteText(h, 7, 7, "the"), 0);
    EXPECT_LT(GramCheck_SetText(h, nullptr), 0);
}
