// Word classes in context: before the rules of a sentence run, the
// narrowing rules of the pattern files (`narrow` blocks, RULES.md) take
// away the parts of speech a word cannot have where it stands ("saw" after
// "I" is no noun, "walks" after "the" no verb). Patterns ask for what is
// left with {class}; <class> still asks for every reading of the lexicon.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "rules.h"
#include "sentence_context.h"

namespace gramcheck {

// The tags that stay when a word keeps only the parts of speech `keep`:
// the features of the readings left out go with them (a noun loses pres3, a
// verb its number unless it is a form of "be"). The tags are returned
// unchanged when none of their parts of speech is kept.
std::uint32_t narrowTags(std::uint32_t tags, std::uint32_t keep);

// The narrowed tags of the sentence's tokens (index: token - ctx.first()),
// attached to ctx for as long as the object lives. applied, when given,
// receives (rule index, token) for every narrowing made.
class ChosenClasses {
public:
    ChosenClasses(const RuleSet &rules, const SentenceContext &ctx,
                  std::vector<std::pair<int, int>> *applied = nullptr);
    // The same with the sentence's word numbers already looked up
    // (wordIdsOf in rules.h).
    ChosenClasses(const RuleSet &rules, const SentenceContext &ctx, const std::vector<int> &wordIds,
                  std::vector<std::pair<int, int>> *applied = nullptr);
    ~ChosenClasses();
    ChosenClasses(const ChosenClasses &) = delete;
    ChosenClasses &operator=(const ChosenClasses &) = delete;

private:
    const SentenceContext &ctx_;
    std::vector<std::uint32_t> tags_;
};

}  // namespace gramcheck
