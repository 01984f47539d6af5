// Reads a pattern file (rules, lists and built-in check switches) into
// Rules, with a diagnostic for every error: code, file, line and its text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules.h"

namespace gramcheck {

enum LoadStatus : int {
    LOAD_OK = 0,
    LOAD_UNREADABLE = -1,   // missing or unreadable
    LOAD_BAD_HEADER = -2,   // no "@format gramcheck-patterns 1" first
    LOAD_BAD_CONTENT = -3,  // an error in a statement
    LOAD_TOO_LARGE = -4,    // larger than any pattern file should be
};

struct RuleFile {
    std::vector<Rule> rules;
    std::vector<Diagnostic> diagnostics;
    int status = LOAD_OK;
};

// Reads path; the file's rules are kept only when it has no error.
RuleFile readRuleFile(const std::string &path);
// Parses the bytes of a pattern file; name is used in diagnostics.
RuleFile parseRuleText(std::string_view bytes, const std::string &name);

// The examples of a rule without their <marks>, with the marked span.
struct MarkedExample {
    std::string sentence;
    int begin = -1;  // -1: no mark
    int end = -1;
};
MarkedExample unmarkExample(const std::string &example);

}  // namespace gramcheck
