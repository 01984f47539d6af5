// "a" before a vowel sound and "an" before a consonant sound, decided by
// how the next word is said, not how it is spelled: "an hour", "a
// university", "an MBA", "an 8th grader", "a one-day trip".
#pragma once

#include <string_view>
#include <vector>

#include "builtin_checks.h"
#include "sentence_context.h"

namespace gramcheck {

enum class Sound { Vowel, Consonant, Unsure };

// How a word begins when read aloud; Unsure where speakers differ
// ("herb", "historic") or the spelling does not tell.
Sound initialSound(std::string_view word);

// ARTICLE_SOUND: the article and the next word; $1 is the two with the
// article corrected.
void articleSounds(const SentenceContext &ctx, std::vector<BuiltinFinding> *out);

}  // namespace gramcheck
