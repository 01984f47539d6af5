// Syllables of numbers written in digits, counted as they are read aloud:
// "1990" as "nineteen ninety", "2005" as "two thousand five", "21st" as
// "twenty-first".
#pragma once

#include <string_view>

namespace gramcheck::lex {

// digits: one or more ASCII digits (commas between groups allowed).
// ordinal: read as an ordinal ("2nd"). Returns at least 1.
int numberSyllables(std::string_view digits, bool ordinal);

}  // namespace gramcheck::lex
