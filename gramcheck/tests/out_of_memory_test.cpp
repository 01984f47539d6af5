// Memory running out inside a call: every allocation the call makes is
// made to fail in turn. A failed GramCheck_SetText leaves the old text and
// its pass as they were; a pass that fails ends for good and says so
// (GramCheck_GetStatistics below 0) instead of looking finished.
//
// This program replaces the global operator new to fail the Nth allocation
// on request, so it is a test program of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "gramcheck/gramcheck.h"
#include "test_lexicon.h"

namespace {

std::atomic<long> allocationsBeforeFailure{-1};  // -1: none fails
std::atomic<bool> failed{false};

}  // namespace

void *operator new(std::size_t n) {
    if (allocationsBeforeFailure.load() >= 0 && allocationsBeforeFailure.fetch_sub(1) == 0) {
        failed = true;
        throw std::bad_alloc();
    }
    if (void *p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace {

using gramcheck::testing::openTestSession;

// Fails the nth allocation (0 the first) of what runs until the next disarm.
void failAllocation(long n) {
    failed = false;
    allocationsBeforeFailure = n;
}
// True when the armed allocation failed.
bool disarm() {
    allocationsBeforeFailure = -1;
    return failed;
}

const char *kRules = R"(@format gramcheck-patterns 1
check DOUBLED_WORD
category 29
message The word "%s" is doubled.
end

check UNBALANCED_PARENS
category 30
message Unbalanced "%s".
end

rule MORE_BETTER
category 5
pattern more <comp>
message "%s" compares twice.
end
)";

const char *kOldText = "We saw the the cat. It is more better (or so. A a dog walked.";
const char *kNewText = "It is more better. The the children went ( home. Two two cats.";

struct Record {
    ProblemCode code;
    int32_t offset;
    int32_t length;
    bool operator==(const Record &o) const {
        return code == o.code && offset == o.offset && length == o.length;
    }
};

// Room made beforehand: collecting the records allocates nothing.
void drainInto(SessionHandle h, std::vector<Record> *out) {
    ProblemHandle p;
    Record r{};
    while (GramCheck_Run(h, &p, &r.code, &r.offset, &r.length) != GRAMMAR_RUN_DONE && out->size() < 256)
        out->push_back(r);
}

std::vector<Record> drain(SessionHandle h) {
    std::vector<Record> out;
    out.reserve(256);
    drainInto(h, &out);
    return out;
}

// The records of a whole pass over text, with nothing failing.
std::vector<Record> reference(const char *text) {
    SessionHandle h = openTestSession(kRules);
    GramCheck_SetText(h, text);
    std::vector<Record> all = drain(h);
    GramCheck_CloseSession(h);
    return all;
}

constexpr long kMostAllocations = 5000;

TEST(OutOfMemory, AFailedSetTextLeavesTheOldTextAndItsPassIntact) {
    const std::vector<Record> oldRecords = reference(kOldText);
    const std::vector<Record> newRecords = reference(kNewText);
    ASSERT_GE(oldRecords.size(), 4u);
    int failures = 0;
    for (long n = 0; n < kMostAllocations; ++n) {
        SessionHandle h = openTestSession(kRules);
        GramCheck_SetText(h, kOldText);
        ProblemHandle p;
        Record first{};
        ASSERT_EQ(GramCheck_Run(h, &p, &first.code, &first.offset, &first.length), 0);
        failAllocation(n);
        const int16_t status = GramCheck_SetText(h, kNewText);
        const bool hit = disarm();
        if (status == 0) {
            EXPECT_EQ(drain(h), newRecords) << "allocation " << n;
        } else {
            ++failures;
            EXPECT_TRUE(hit);
            // The old pass goes on where it was, over the old text.
            std::vector<Record> rest = drain(h);
            EXPECT_EQ(rest, std::vector<Record>(oldRecords.begin() + 1, oldRecords.end()))
                << "allocation " << n;
        }
        GramCheck_CloseSession(h);
        if (!hit) break;
    }
    EXPECT_GT(failures, 0);
}

TEST(OutOfMemory, AFailedPassEndsForGoodAndSaysSo) {
    const std::vector<Record> all = reference(kOldText);
    int failures = 0;
    for (long n = 0; n < kMostAllocations; ++n) {
        SessionHandle h = openTestSession(kRules);
        GramCheck_SetText(h, kOldText);
        std::vector<Record> got;
        got.reserve(256);
        failAllocation(n);
        drainInto(h, &got);
        const bool hit = disarm();
        int32_t words = 0, sentences = 0, characters = 0, syllables = 0;
        const int16_t status =
            GramCheck_GetStatistics(h, &words, &sentences, &characters, &syllables, nullptr);
        if (got == all) {
            EXPECT_EQ(status, 0);
        } else {
            ++failures;
            // What came before the failure is right, the rest never comes.
            ASSERT_LT(got.size(), all.size()) << "allocation " << n;
            EXPECT_EQ(got, std::vector<Record>(all.begin(), all.begin() + got.size())) << "allocation " << n;
            EXPECT_LT(status, 0) << "allocation " << n;
            EXPECT_TRUE(drain(h).empty()) << "allocation " << n;
            // A new text starts a sound pass.
            GramCheck_SetText(h, kOldText);
            EXPECT_EQ(drain(h), all);
        }
        GramCheck_CloseSession(h);
        if (!hit) break;
    }
    EXPECT_GT(failures, 0);
}

TEST(OutOfMemory, AFailedSubstitutionChangesNothing) {
    const std::vector<Record> all = reference(kOldText);
    for (long n = 0; n < kMostAllocations; ++n) {
        SessionHandle h = openTestSession(kRules);
        GramCheck_SetText(h, kOldText);
        ProblemHandle p;
        Record first{};
        ASSERT_EQ(GramCheck_Run(h, &p, &first.code, &first.offset, &first.length), 0);
        failAllocation(n);
        const int16_t status = GramCheck_SubstituteText(h, first.offset, first.length, "the");
        const bool hit = disarm();
        if (status < 0) {
            EXPECT_EQ(GramCheck_GetCanUndo(h), 0) << "allocation " << n;
            EXPECT_EQ(drain(h), std::vector<Record>(all.begin() + 1, all.end())) << "allocation " << n;
        }
        GramCheck_CloseSession(h);
        if (!hit) break;
    }
}

}  // namespace
