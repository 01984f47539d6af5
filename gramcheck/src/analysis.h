// Runs the rules and checks of a session over one sentence and turns the
// matches into findings in report order.
#pragma once

#include <string>
#include <vector>

#include "builtin_checks.h"
#include "rules.h"
#include "sentence_context.h"

namespace gramcheck {

struct Finding {
    int rule = 0;   // index in the RuleSet
    int begin = 0;  // byte range in the text
    int end = 0;
    std::vector<std::string> values;  // $1, $2...
    // Where the rule's own span begins when the finding took in the "a" or
    // "an" before it, so that each replacement comes with the article
    // that fits it; -1 when it did not.
    int ownBegin = -1;
};

// Every finding of every rule in the sentence, unordered and with
// duplicates. paragraphFindings are the whole-text checks' findings (those
// in the sentence are moved into *out).
void collectFindings(const RuleSet &rules, const SentenceContext &ctx,
                     std::vector<BuiltinFinding> &paragraphFindings, std::vector<Finding> *out);

// Sorts findings into report order (start, longer span first, rule order)
// and drops a finding whose span and category an earlier one has.
void orderFindings(std::vector<Finding> *findings, const RuleSet &rules);

}  // namespace gramcheck
