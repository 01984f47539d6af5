// The forms of "be", "have" and "do" that show number: what $N:sing and
// $N:plur give for a verb ("are" -> "is", "doesn't" -> "don't"), which the
// lexicon's inflection, going by lemma, cannot tell apart.
#pragma once

#include <cstdint>
#include <string>

#include "charset.h"
#include "lexicon.h"

namespace gramcheck {

// The form of verb with the wanted number (SING or PLUR); empty when verb
// is not one of these forms.
inline std::string verbWithNumber(const std::string &verb, std::uint32_t wanted)
{
    static const struct { const char *sing, *plur; } pairs[] = {
        {"is", "are"},       {"was", "were"},       {"has", "have"},       {"does", "do"},
        {"isn't", "aren't"}, {"wasn't", "weren't"}, {"hasn't", "haven't"}, {"doesn't", "don't"}};
    if (wanted != SING && wanted != PLUR) return std::string();
    const std::string key = foldKey(verb);
    for (const auto &p : pairs)
        if (key == p.sing || key == p.plur) return wanted == SING ? p.sing : p.plur;
    return std::string();
}

}  // namespace gramcheck
