// Reads the one-line pattern notation of the rule language into a Pattern.
#pragma once

#include <string>
#include <string_view>

#include "rules.h"

namespace gramcheck {

// False with *error set when the notation is malformed.
bool parsePattern(std::string_view text, Pattern *out, std::string *error);

}  // namespace gramcheck
