// The lexicon: every word form the engine knows, with its parts of speech,
// features and syllable count, and the morphology that analyses forms the
// lexicon lacks. Loaded once per file pair and shared read-only by sessions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace gramcheck {

// Parts of speech and features of a word form; a form may carry several
// parts of speech at once ("walk" is NOUN|VERB).
enum Tag : std::uint32_t {
    NOUN = 1u << 0,
    VERB = 1u << 1,
    ADJ = 1u << 2,
    ADV = 1u << 3,
    PRON = 1u << 4,
    DET = 1u << 5,
    PREP = 1u << 6,
    CONJ = 1u << 7,
    INTERJ = 1u << 8,
    NUM = 1u << 9,     // cardinal and ordinal numbers, written as words
    MODAL = 1u << 10,  // can, could, may, must, shall, should, will, would, might
    AUX = 1u << 11,    // forms of be, have, do
    SING = 1u << 12,
    PLUR = 1u << 13,
    P1 = 1u << 14,
    P2 = 1u << 15,
    P3 = 1u << 16,
    BASE = 1u << 17,   // verb base form / infinitive
    PRES3 = 1u << 18,  // third person singular present ("walks")
    PAST = 1u << 19,
    PASTPART = 1u << 20,
    PRESPART = 1u << 21,  // -ing form
    COMP = 1u << 22,      // comparative adjective or adverb
    SUPER = 1u << 23,     // superlative
    PROPER = 1u << 24,    // proper noun or proper adjective (capitalised)
    SUBJ = 1u << 25,      // subject pronoun
    OBJ = 1u << 26,       // object pronoun
    POSS = 1u << 27,      // possessive determiner or pronoun
    NEG = 1u << 28,       // negative word: not, never, no, nothing, nobody...
    MASS = 1u << 29,      // uncountable noun
    ABSOLUTE = 1u << 30,  // absolute adjective: unique, perfect, dead...
    UNKNOWN = 1u << 31,   // not in the lexicon: tags guessed by suffix rules
};

// Names of the tags as pattern files write them (<noun>, <verb.past>...),
// in bit order.
extern const char *const kTagNames[32];
// The tag of a name, 0 when the name is unknown.
std::uint32_t tagFromName(std::string_view name);

struct WordInfo {
    std::uint32_t tags = 0;  // UNKNOWN set for a guessed word
    int syllables = 0;       // at least 1 for a word with a letter
};

class Lexicon {
public:
    virtual ~Lexicon() = default;

    // Loads the lexicon p1Path and the morphology m1Path. Loaded pairs are
    // cached and shared. Returns null and sets *error ("file:line: reason")
    // when a file is missing or malformed.
    static std::shared_ptr<const Lexicon> open(const std::string &p1Path, const std::string &m1Path,
                                               std::string *error);

    // Case-insensitive (Windows-1252 letters, curly apostrophes taken as ').
    // Unknown forms are analysed by the morphology rules and suffix guesses.
    virtual WordInfo lookup(std::string_view word) const = 0;
    int syllables(std::string_view word) const { return lookup(word).syllables; }

    // The form of word's lemma that carries the wanted verb form, number or
    // degree (PRES3, BASE, PAST, PASTPART, PRESPART, SING, PLUR, COMP,
    // SUPER): inflect("go", PRES3) == "goes", inflect("children", SING) ==
    // "child". Empty when it cannot be formed. Lower case.
    virtual std::string inflect(std::string_view word, std::uint32_t wanted) const = 0;

    // True for an abbreviation that is written with a full stop which does
    // not end a sentence ("Dr", "etc", "e.g"): the word without its last
    // full stop, any case.
    virtual bool isAbbreviation(std::string_view word) const = 0;

    // The syllables the rule-based counter gives a word, whether the
    // lexicon knows it or not (what unknown words get).
    virtual int ruleSyllables(std::string_view word) const = 0;
};

}  // namespace gramcheck
