// Builds a problem's replacement and description from its rule's templates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis.h"
#include "lexicon/lexicon.h"
#include "rules.h"

namespace gramcheck {

// The alternatives of the rule's replacement template for one finding,
// capitalised like the flagged text, without repeats.
std::vector<std::string> renderReplacements(const Rule &rule, const std::vector<std::string> &values,
                                            std::string_view flagged, const Lexicon *lexicon);

// A replacement that begins with another sound than the words it replaces
// needs the other article: "an advance warning" -> "a warning", "a very
// old car" -> "an old car". When the flagged text follows "a" or "an" and
// some alternative would not fit that article, the finding takes the
// article in (ownBegin keeps where the rule's span began).
void fitArticle(std::string_view text, const Rule &rule, const Lexicon *lexicon, Finding *f);

// The alternatives of a finding: renderReplacements over the rule's own
// span, each with the article that fits it when fitArticle took one in.
std::vector<std::string> findingAlternatives(std::string_view text, const Rule &rule, const Finding &f,
                                             const Lexicon *lexicon);

std::string joinAlternatives(const std::vector<std::string> &alternatives);  // " -OR- "

// The message with %s (the flagged text), %r (the replacement) and $N
// (the text of pattern token N) filled.
std::string renderMessage(const Rule &rule, std::string_view flagged,
                          const std::vector<std::string> &alternatives,
                          const std::vector<std::string> &values, const Lexicon *lexicon);

}  // namespace gramcheck
