// Builds a problem's replacement and description from its rule's templates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lexicon/lexicon.h"
#include "rules.h"

namespace gramcheck {

// The alternatives of the rule's replacement template for one finding,
// capitalised like the flagged text, without repeats.
std::vector<std::string> renderReplacements(const Rule &rule, const std::vector<std::string> &values,
                                            std::string_view flagged, const Lexicon *lexicon);

std::string joinAlternatives(const std::vector<std::string> &alternatives);  // " -OR- "

// The message with %s (the flagged text), %r (the replacement) and $N
// (the text of pattern token N) filled.
std::string renderMessage(const Rule &rule, std::string_view flagged,
                          const std::vector<std::string> &alternatives,
                          const std::vector<std::string> &values, const Lexicon *lexicon);

}  // namespace gramcheck
