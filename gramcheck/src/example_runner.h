// Runs the examples that pattern files carry: every rule's `example` must
// be flagged by that rule at exactly the marked span (with a replacement
// when the rule has one), no `counter` may be flagged by it, and every
// list entry made of plain words must be flagged in a carrier sentence.
#pragma once

#include <string>
#include <vector>

#include "session.h"

namespace gramcheck {

struct ExampleFailure {
    std::string file;
    int line = 0;
    std::string id;
    std::string sentence;
    std::string message;
    std::string format() const;  // file:line: RULE_ID: message\n    sentence
};

struct ExampleReport {
    int examples = 0;
    int counters = 0;
    int entries = 0;
    std::vector<ExampleFailure> failures;
};

// The session's rules are run one sentence at a time through the session.
ExampleReport runRuleExamples(Session &session);

// The carrier sentence for a list entry's phrase.
std::string carrierSentence(const std::string &phrase);

}  // namespace gramcheck
