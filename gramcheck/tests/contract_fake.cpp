// The fake engine under the contract test: it is told what a pass over
// kText holds, as a program's test tells it.
#include <cstring>

#include "engine_contract.h"
#include "gramcheck/fake_engine.h"

namespace contract {

SessionHandle openSession() {
    gramcheck::fake::State &state = gramcheck::fake::state();
    state.words = kCounts.words;
    state.sentences = kCounts.sentences;
    state.characters = kCounts.characters;
    state.syllables = kCounts.syllables;
    return GramCheck_OpenSession("pos.p1", "pos.m1", GRAMCHECK_OPEN_VALUE);
}

int16_t setText(SessionHandle h) {
    gramcheck::fake::State &state = gramcheck::fake::state();
    state.records.clear();
    for (const Finding &f : kFindings)
        state.records.push_back({f.code, f.offset, f.length, f.description, f.replacement});
    const std::uint32_t statistics = (std::uint32_t(GRAMMAR_CATEGORY_INFO) << 24) | GRAMMAR_INFO_STATISTICS;
    state.records.push_back({statistics, 0, int32_t(std::strlen(kText)), "", ""});
    return GramCheck_SetText(h, kText);
}

}  // namespace contract
