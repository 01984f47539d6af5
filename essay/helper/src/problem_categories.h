// Problem categories of the grammar engine as the essay helper uses them:
// the name the check dialog shows and the topic lesson program that Learn
// More starts, both read from the engine's category table.
#pragma once

#include <cstdint>

// The name shown for a category byte: its row's name for 0 to 32, else
// "Unknown category".
const char *ProblemCategoryName(unsigned category);

// The bare program file name of the topic lesson for a category, or
// nullptr when the category has none.
const char *TopicProgramForCategory(unsigned category);

// The category byte of a problem code (bits 24 to 31).
inline unsigned ProblemCategoryOf(std::uint32_t problemCode) { return (problemCode >> 24) & 0xFF; }
