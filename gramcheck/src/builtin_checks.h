// Checks that a token pattern cannot describe: doubled words, capitals at
// sentence starts, a lone lower-case "i", unbalanced brackets and quotes,
// punctuation on the wrong side of a closing quote, proper adjectives
// written in lower case. A pattern file switches each one on with a
// `check` block that gives its category, message and replacement.
#pragma once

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
void runSentenceChecks(const RuleSet &rules, const SentenceContext &ctx, std::vector<BuiltinFinding> *out);

// The checks that look at whole paragraphs (brackets and quotes may span
// sentences), for the whole text at once. Their findings are marks that
// have no partner: one bit a token (*unbalanced, empty when the checks are
// off), as a text may hold millions of them.
void runParagraphChecks(const RuleSet &rules, std::string_view text, const std::vector<Token> &tokens,
                        std::vector<bool> *unbalanced);

// The unbalanced marks among tokens [first, end), as findings in text order.
void markFindingsIn(std::string_view text, const std::vector<Token> &tokens,
                    const std::vector<bool> &unbalanced, int first, int end,
                    std::vector<BuiltinFinding> *out);

}  // namespace gramcheck
