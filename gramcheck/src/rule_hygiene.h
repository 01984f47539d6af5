// Checks on a loaded rule set that the loader does not make: every block
// has examples of both kinds with the flagged span marked and a category in
// use (gramcheck/categories.h), ids are unique across files, and no two
// blocks share a problem code.
#pragma once

#include <string>
#include <vector>

#include "rules.h"

namespace gramcheck {

struct HygieneIssue {
    std::string file;
    int line = 0;
    std::string id;
    std::string message;
    std::string format() const;  // file:line: RULE_ID: message
};

std::vector<HygieneIssue> checkHygiene(const std::vector<Rule> &rules);

}  // namespace gramcheck
