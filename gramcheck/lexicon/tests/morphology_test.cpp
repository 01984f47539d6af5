// The morphology source of this folder: inflection rules with their
// spelling changes, analysis back to a base, suffix guesses, and the
// syllables of numbers read aloud.
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_morphology.h"
#include "lexicon/lexicon_numbers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace gramcheck::lex {
namespace {

// Parses the source once, on first use. A parse error fails the test that triggered it, but the
// object is still returned, so later tests fail on its answers instead of crashing.
const Morphology &sourceMorphology() {
    static Morphology morphology = [] {
        std::ifstream in(GRAMCHECK_MORPHOLOGY_SOURCE);
        std::ostringstream text;
        text << in.rdbuf();
        Morphology m;
        std::string error;
        EXPECT_TRUE(m.parse(text.str(), "morphology.rules", &error)) << error;
        return m;
    }();
    return morphology;
}

// finalStress says whether the base's last syllable is stressed, which decides consonant doubling:
// "prefer" with it gives "preferred", and "offer" without it gives "offered".
struct RuleCase {
    const char *base;
    WordClass wordClass;
    Form form;
    bool finalStress;
    const char *expected;
};

TEST(Morphology, RegularFormsWithSpellingChanges) {
    const RuleCase cases[] = {
        {"bus", WordClass::Noun, Form::Plural, true, "buses"},
        {"church", WordClass::Noun, Form::Plural, true, "churches"},
        {"city", WordClass::Noun, Form::Plural, false, "cities"},
        {"day", WordClass::Noun, Form::Plural, true, "days"},
        {"book", WordClass::Noun, Form::Plural, true, "books"},
        {"go", WordClass::Verb, Form::Pres3, true, "goes"},
        {"fly", WordClass::Verb, Form::Pres3, true, "flies"},
        {"play", WordClass::Verb, Form::Pres3, true, "plays"},
        {"stop", WordClass::Verb, Form::Past, true, "stopped"},
        {"visit", WordClass::Verb, Form::Past, false, "visited"},
        {"prefer", WordClass::Verb, Form::Past, true, "preferred"},
        {"offer", WordClass::Verb, Form::Past, false, "offered"},
        {"agree", WordClass::Verb, Form::Past, true, "agreed"},
        {"cry", WordClass::Verb, Form::Past, true, "cried"},
        {"panic", WordClass::Verb, Form::Past, false, "panicked"},
        {"fix", WordClass::Verb, Form::Past, true, "fixed"},
        {"lie", WordClass::Verb, Form::PresPart, true, "lying"},
        {"see", WordClass::Verb, Form::PresPart, true, "seeing"},
        {"hoe", WordClass::Verb, Form::PresPart, true, "hoeing"},
        {"make", WordClass::Verb, Form::PresPart, true, "making"},
        {"run", WordClass::Verb, Form::PresPart, true, "running"},
        {"big", WordClass::Adj, Form::Comp, true, "bigger"},
        {"nice", WordClass::Adj, Form::Super, true, "nicest"},
        {"happy", WordClass::Adj, Form::Comp, false, "happier"},
        {"new", WordClass::Adj, Form::Comp, true, "newer"},
    };
    for (const RuleCase &c : cases)
        EXPECT_EQ(sourceMorphology().inflect(c.base, c.wordClass, c.form, c.finalStress), c.expected)
            << c.base;
    // An empty base, and a base with an apostrophe, both give an empty string, which means no form
    // is made.
    EXPECT_EQ(sourceMorphology().inflect("", WordClass::Noun, Form::Plural, false), "");
    EXPECT_EQ(sourceMorphology().inflect("o'clock", WordClass::Noun, Form::Plural, false), "");
}

// analyse can return several analyses. Each one is written as "base/class.form", and the test only
// needs the expected one somewhere in the joined string.
TEST(Morphology, AnalysesLeadBackToTheBase) {
    auto bases = [](const char *word) {
        std::string joined;
        for (const Analysis &a : sourceMorphology().analyse(word))
            joined += a.base + "/" + wordClassName(a.wordClass) + "." + formName(a.form) + " ";
        return joined;
    };
    EXPECT_NE(bases("tries").find("try/verb.pres3"), std::string::npos) << bases("tries");
    EXPECT_NE(bases("stopped").find("stop/verb.past"), std::string::npos) << bases("stopped");
    EXPECT_NE(bases("making").find("make/verb.prespart"), std::string::npos) << bases("making");
    EXPECT_NE(bases("churches").find("church/noun.plur"), std::string::npos) << bases("churches");
    EXPECT_NE(bases("happiest").find("happy/adj.super"), std::string::npos) << bases("happiest");
}

// Guesses go by the ending alone. "-ication" gives a singular noun, adding "-s" gives a plural,
// and "-ed" gives both verb pasts plus an adjective. "blorf" has no known ending, and "ly" is an
// ending with no stem, so both give 0.
TEST(Morphology, SuffixGuesses) {
    const struct {
        const char *word;
        std::uint32_t tags;
    } cases[] = {
        {"blorfication", NOUN | SING},
        {"blorfications", NOUN | PLUR},
        {"blorfly", ADV},
        {"blorfous", ADJ},
        {"blorfize", VERB | BASE},
        {"blorfed", VERB | PAST | PASTPART | ADJ},
        {"blorfness", NOUN | SING | MASS},
        {"blorf", 0},
        {"ly", 0},
    };
    for (const auto &c : cases) EXPECT_EQ(sourceMorphology().guessTags(c.word), c.tags) << c.word;
}

// -ed adds a syllable only after t or d, so "wanted" has 2 and "walked" has 1. The vowelless "cbs"
// and "www" match their letters read out one by one, giving 3 and 9.
TEST(Morphology, SyllablesWithoutTable) {
    // The source file holds no learned table: the counter's own defaults.
    const struct {
        const char *word;
        int syllables;
    } cases[] = {{"cake", 1},  {"table", 2},  {"wanted", 2}, {"walked", 1}, {"boxes", 2},
                 {"makes", 1}, {"banana", 3}, {"cbs", 3},    {"www", 9},    {"rhythm", 1}};
    for (const auto &c : cases) EXPECT_EQ(sourceMorphology().countSyllables(c.word), c.syllables) << c.word;
}

// Counts follow the spoken number. Four-digit years split into pairs, so "1990" as nineteen ninety
// has 4, while "2000" as two thousand has 3. Ordinals go as "second" with 2 and "third" with 1.
// The twenty nines match one syllable per digit.
TEST(Numbers, SyllablesAsRead) {
    const struct {
        const char *digits;
        bool ordinal;
        int syllables;
    } cases[] = {
        {"0", false, 2},
        {"7", false, 2},
        {"11", false, 3},
        {"21", false, 3},
        {"100", false, 3},
        {"101", false, 4},
        {"1990", false, 4},
        {"1905", false, 4},
        {"1900", false, 4},
        {"2000", false, 3},
        {"2005", false, 4},
        {"2019", false, 4},
        {"1,000,000", false, 3},
        {"007", false, 4},
        {"2", true, 2},
        {"20", true, 3},
        {"21", true, 3},
        {"3", true, 1},
        {"99999999999999999999", false, 20},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numberSyllables(c.digits, c.ordinal), c.syllables)
            << c.digits << (c.ordinal ? " (ordinal)" : "");
}

}  // namespace
}  // namespace gramcheck::lex
