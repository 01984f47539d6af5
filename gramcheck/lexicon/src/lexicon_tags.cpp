/*
 * Maps tag names to single-bit masks: the name at index i of kTagNames stands for bit i, so
 * tagFromName returns 1 << i for a listed name and 0 for any other.
 */
#include "lexicon/lexicon.h"

namespace gramcheck {

const char *const kTagNames[32] = {
    "noun", "verb",  "adj",    "adv",  "pron", "det",  "prep", "conj",  "interj",   "num",      "modal",
    "aux",  "sing",  "plur",   "p1",   "p2",   "p3",   "base", "pres3", "past",     "pastpart", "prespart",
    "comp", "super", "proper", "subj", "obj",  "poss", "neg",  "mass",  "absolute", "unknown",
};

std::uint32_t tagFromName(std::string_view name) {
    for (int i = 0; i < 32; ++i)
        if (name == kTagNames[i]) return 1u << i;
    return 0;
}

}  // namespace gramcheck
