// Matches a compiled pattern against the tokens of one sentence.
#pragma once

#include <vector>

#include "rules.h"
#include "sentence_context.h"

namespace gramcheck {

struct Capture {
    int begin = -1;  // token range; begin == end: matched nothing
    int end = -1;
};

struct PatternMatch {
    int beginToken = 0;
    int endToken = 0;
    std::vector<Capture> captures;  // index = position - 1
};

// Tries the pattern with its first element at token `start` of the
// sentence; the first match found (optional parts taken, skips shortest)
// is returned.
bool matchAt(const Pattern &pattern, const SentenceContext &ctx, int start, PatternMatch *out);

// Whether a one-token element (no back reference) accepts token tok: a
// cheap test before matchAt.
bool elementAccepts(const Element &e, const SentenceContext &ctx, int tok);

}  // namespace gramcheck
