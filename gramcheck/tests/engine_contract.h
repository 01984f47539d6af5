// The engine under the contract test: the real engine or the fake. Each
// test program links one of them with its driver; the test itself is the
// same text for both.
#pragma once

#include <cstdint>

#include "gramcheck/gramcheck.h"

namespace contract {

// The one text of the contract: a pass over it reports kFindings in this
// order, then the statistics record over the whole text.
inline const char *const kText = "We saw the the cat. It is more better.";

struct Finding {
    ProblemCode code;
    int32_t offset;
    int32_t length;
    const char *description;
    const char *replacement;
};

inline const Finding kFindings[] = {
    {(29u << 24) | 1u, 7, 7, "The word \"the\" is doubled.", "the"},
    {(5u << 24) | 3u, 26, 11, "\"more better\" compares twice.", "better"},
};

// The pattern file with which the real engine finds kFindings.
inline const char *const kRealEngineRules = R"(@format gramcheck-patterns 1
check DOUBLED_WORD
category 29
sub 1
message The word "%s" is doubled.
replace $1
example We went to <the the> store.
counter She had had enough.
end

rule MORE_BETTER
category 5
sub 3
pattern more <comp>
message "%s" compares twice.
replace $2
example It is <more better>.
counter It is better.
end
)";

// The counts of kText.
struct Counts {
    int32_t words, sentences, characters, syllables;
};
inline constexpr Counts kCounts = {9, 2, 28, 10};

// Opens a session of the engine under test; 0 when it cannot.
SessionHandle openSession();
// Hands kText to the session (GramCheck_SetText): a new pass.
int16_t setText(SessionHandle h);

}  // namespace contract
