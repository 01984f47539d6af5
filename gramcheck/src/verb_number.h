// The forms of "be", "have" and "do" that show number: what $N:sing and
// $N:plur give for a verb ("are" -> "is", "doesn't" -> "don't"), which the
// lexicon's inflection, going by lemma, cannot tell apart.
#pragma once

#include <cstdint>
#include <string>

#include "charset.h"
#include "lexicon/lexicon.h"

namespace gramcheck {

// The form of verb with the wanted number (SING or PLUR); empty when verb
// is not one of these forms. A negative contraction comes back written out
// ("don't" -> "does not"): the suggestion must not be a contraction that
// the contractions rule would report in turn.
inline std::string verbWithNumber(const std::string &verb, std::uint32_t wanted) {
    static const struct {
        const char *sing, *plur, *singOut, *plurOut;
    } pairs[] = {{"is", "are", "is", "are"},
                 {"was", "were", "was", "were"},
                 {"has", "have", "has", "have"},
                 {"does", "do", "does", "do"},
                 {"isn't", "aren't", "is not", "are not"},
                 {"wasn't", "weren't", "was not", "were not"},
                 {"hasn't", "haven't", "has not", "have not"},
                 {"doesn't", "don't", "does not", "do not"}};
    if (wanted != SING && wanted != PLUR) return std::string();
    const std::string key = foldKey(verb);
    for (const auto &p : pairs)
        if (key == p.sing || key == p.plur) return wanted == SING ? p.singOut : p.plurOut;
    return std::string();
}

// The past of a present form of "be", which keeps its number ("are" ->
// "were", where the lemma alone would give "was"); empty for other verbs.
inline std::string beInThePast(const std::string &verb) {
    static const struct {
        const char *present, *past;
    } forms[] = {{"am", "was"}, {"is", "was"}, {"are", "were"}, {"isn't", "was not"}, {"aren't", "were not"}};
    const std::string key = foldKey(verb);
    for (const auto &f : forms)
        if (key == f.present) return f.past;
    return std::string();
}

}  // namespace gramcheck
