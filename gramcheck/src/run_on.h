// Run-on sentences: two clauses joined by a comma alone ("The bus was
// late, we missed the first class.") or by nothing at all ("I like math it
// is my best subject."). Clauses are told by a subject pronoun and a
// finite verb in the word classes chosen in context; sentences that open
// with a subordinate clause, lists of clauses ending in "and" and reported
// speech ("I was late, she said.") are left alone.
#pragma once

#include <vector>

#include "builtin_checks.h"
#include "sentence_context.h"

namespace gramcheck {

// RUN_ON: a comma splice flags the comma and the next word ($1: "; we",
// $2: ". We"); a fused sentence the two words that meet ($1: "math. It",
// $2: "math; it").
void runOnSentences(const SentenceContext &ctx, std::vector<BuiltinFinding> *out);

}  // namespace gramcheck
