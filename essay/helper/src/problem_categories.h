// Problem categories of the grammar engine: the names the check dialog shows
// and the topic lesson programs that Learn More starts.
#pragma once

#include <cstdint>

constexpr int kProblemCategoryCount = 33;  // categories 0 to 32 are named

extern const char *const ProblemCategoryNames[kProblemCategoryCount];

// The name shown for a category byte: its table entry for 0 to 32, else
// "Unknown category".
const char *ProblemCategoryName(unsigned category);

// The bare program file name of the topic lesson for a category, or
// nullptr when the category has none.
const char *TopicProgramForCategory(unsigned category);

// The category byte of a problem code (bits 24 to 31).
inline unsigned ProblemCategoryOf(std::uint32_t problemCode) { return (problemCode >> 24) & 0xFF; }
