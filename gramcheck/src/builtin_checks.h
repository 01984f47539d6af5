// Checks that a token pattern cannot describe: doubled words, capitals at
// sentence starts, a lone lower-case "i", unbalanced brackets and quotes,
// punctuation on the wrong side of a closing quote, proper adjectives
// written in lower case. A pattern file switches each one on with a
// `check` block that gives its category, message and replacement.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules.h"
#include "sentence_context.h"

namespace gramcheck {

BuiltinCheck builtinCheckFromName(std::string_view name);

struct BuiltinFinding {
    BuiltinCheck check = BuiltinCheck::None;
    int begin = 0;  // byte range of the flagged text
    int end = 0;
    std::vector<std::string> values;  // $1, $2... of the replacement template
};

// The checks that look at one sentence.
void runSentenceChecks(const RuleSet &rules, const SentenceContext &ctx,
                       std::vector<BuiltinFinding> *out);

// A whole-paragraph check's finding: one mark, its value the mark itself.
// Kept this small because a text may hold a million of them.
struct MarkFinding {
    std::int32_t begin = 0;
    BuiltinCheck check = BuiltinCheck::None;
};

// The checks that look at whole paragraphs (brackets and quotes may span
// sentences), for the whole text at once; out is sorted by begin.
void runParagraphChecks(const RuleSet &rules, std::string_view text,
                        const std::vector<Token> &tokens, std::vector<MarkFinding> *out);

// The marks of `marks` (sorted) that start in [begin, end), as findings.
void markFindingsIn(std::string_view text, const std::vector<MarkFinding> &marks, int begin, int end,
                    std::vector<BuiltinFinding> *out);

}  // namespace gramcheck
