// A stand-in lexicon used only while the real one is not part of the
// build: suffix guesses and a vowel-group syllable count.
#include <cstring>

#include "charset.h"
#include "lexicon.h"

namespace gramcheck {

// Entry i names the tag bit 1u << i, which is the bit tagFromName returns for that name.
const char *const kTagNames[32] = {
    "noun", "verb", "adj", "adv", "pron", "det", "prep", "conj",
    "interj", "num", "modal", "aux", "sing", "plur", "p1", "p2",
    "p3", "base", "pres3", "past", "pastpart", "prespart", "comp", "super",
    "proper", "subj", "obj", "poss", "neg", "mass", "absolute", "unknown",
};

std::uint32_t tagFromName(std::string_view name)
{
    for (int i = 0; i < 32; ++i)
        if (name == kTagNames[i]) return 1u << i;
    return 0;
}

namespace {

// Guesses a word's tags from its ending and its syllables from vowel groups; inflect always gives
// an empty string.
class GuessingLexicon : public Lexicon {
public:
    WordInfo lookup(std::string_view word) const override
    {
        std::string w = foldKey(word);
        WordInfo info;
        // Every word is marked UNKNOWN; with none of the listed endings it is taken as a noun.
        info.tags = UNKNOWN | NOUN;
        auto ends = [&](const char *s) {
            std::size_t n = std::strlen(s);
            // The word must be longer than the ending, so "ly" alone stays a noun.
            return w.size() > n && w.compare(w.size() - n, n, s) == 0;
        };
        // The first matching ending wins: "tired" reads as a past verb, "faster" as a comparative
        // adjective or noun.
        if (ends("ly")) info.tags = UNKNOWN | ADV;
        else if (ends("ed")) info.tags = UNKNOWN | VERB | PAST | PASTPART;
        else if (ends("ing")) info.tags = UNKNOWN | VERB | PRESPART;
        else if (ends("er")) info.tags = UNKNOWN | ADJ | COMP | NOUN;
        else if (ends("est")) info.tags = UNKNOWN | ADJ | SUPER;
        int groups = 0;
        bool inVowel = false;
        for (char c : w) {
            bool v = std::strchr("aeiouy", c) != nullptr && c != '\0';
            if (v && !inVowel) ++groups;
            inVowel = v;
        }
        // A final e is not counted: "make" has two groups and drops to 1, "table" keeps 2 for its
        // -le.
        if (w.size() > 2 && ends("e") && !ends("le") && groups > 1) --groups;
        // A word with no vowel, such as "hmm", still counts one syllable.
        info.syllables = groups < 1 ? 1 : groups;
        return info;
    }
    std::string inflect(std::string_view, std::uint32_t) const override { return std::string(); }
    virtual bool isAbbreviation(std::string_view) const { return false; }
    virtual int ruleSyllables(std::string_view word) const { return lookup(word).syllables; }
};

}  // namespace

std::shared_ptr<const Lexicon> Lexicon::open(const std::string &, const std::string &, std::string *)
{
    // Each call returns the same shared instance; the paths are ignored.
    static std::shared_ptr<const Lexicon> shared = std::make_shared<GuessingLexicon>();
    return shared;
}

}  // namespace gramcheck
