// The generator's builder on a small WordNet, word lists and pronouncing
// dictionary of its own, with the real morphology rules: each stage adds the
// forms it should, with the tags and lemmas it should, and the syllables.
#include "lexicon_builder.h"
#include "lexicon_fixture.h"

#include "lexgen_sources.h"
#include "lexicon/lexicon.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace gramcheck;
using gramcheck::test::tagList;

// noun 0, verb 1, adj 2, adv 3; tagsense counts as WordNet's index gives them.
lexgen::WordNet smallWordNet() {
    lexgen::WordNet w;
    w.lemmas = {
        {"cat", 0, 3},     {"year", 0, 5},  {"years", 0, 1},   {"mouse", 0, 2}, {"fire", 0, 4},
        {"fireman", 0, 1}, {"human", 0, 2}, {"paris", 0, 1},   {"it", 0, 0},    {"walk", 1, 6},
        {"stop", 1, 4},    {"build", 1, 5}, {"rebuild", 1, 1}, {"relay", 1, 1}, {"quick", 2, 3},
        {"happy", 2, 4},   {"good", 2, 9},  {"careful", 2, 2}, {"fast", 3, 2},  {"walk", 0, 2},
    };
    w.capitalisedNouns = {"paris"};
    w.exceptions[0] = {{"mice", "mouse"}};
    w.exceptions[1] = {{"rebuilt", "rebuild"}};
    w.exceptions[2] = {{"better", "good"}, {"best", "good"}};
    return w;
}

lexgen::WordLists smallLists() {
    lexgen::WordLists lists;
    lists.words = {{"it", "", PRON | SING | P3 | SUBJ | OBJ}, {"its", "it", PRON | POSS}};
    lists.irregularVerbs["build"] = {{"built", PAST}, {"built", PASTPART}};
    lists.abbreviations = {{"dr", 2, NOUN | SING}};
    return lists;
}

// Syllables and whether the last vowel is stressed, as the dictionary says.
lexgen::Pronunciations smallDictionary() {
    return {{"cat", {1, true}},      {"cat's", {1, true}},  {"walk", {1, true}},  {"walking", {2, false}},
            {"stop", {1, true}},     {"happy", {2, false}}, {"quick", {1, true}}, {"careful", {2, false}},
            {"zorbles", {2, false}}, {"dr", {1, true}}};
}

gramcheck::lex::Morphology realMorphology() {
    std::ifstream in(GRAMCHECK_MORPHOLOGY_SOURCE);
    std::stringstream text;
    text << in.rdbuf();
    gramcheck::lex::Morphology morphology;
    std::string error;
    EXPECT_TRUE(morphology.parse(text.str(), GRAMCHECK_MORPHOLOGY_SOURCE, &error)) << error;
    return morphology;
}

class LexiconBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        builder.addListedWords(lists);
        builder.addWordNetLemmas(wordnet, lists);
        builder.addAbbreviations(lists.abbreviations);
        builder.addDictionaryWords();
        counted = builder.countSyllables();
    }
    // "lemma:tag.tag" for each analysis of the form, "" when it is missing.
    std::string analyses(const std::string &form) const {
        auto it = builder.forms().find(form);
        if (it == builder.forms().end()) return "";
        std::string s;
        for (const auto &[lemma, tags] : it->second.analyses)
            s += (s.empty() ? "" : " ") + lemma + ":" + tagList(tags);
        return s;
    }

    gramcheck::lex::Morphology morphology = realMorphology();
    lexgen::Pronunciations dictionary = smallDictionary();
    lexgen::WordNet wordnet = smallWordNet();
    lexgen::WordLists lists = smallLists();
    lexgen::LexiconBuilder builder{morphology, dictionary};
    lexgen::SyllableSources counted;
};

TEST_F(LexiconBuilderTest, EachFormHasItsLemmasAndTags) {
    const struct {
        const char *form, *expected;
    } cases[] = {
        // Nouns: regular, irregular from the exceptions, WordNet's plural
        // lemma kept a plural, -man made -men, capitalised without plural.
        {"cat", "cat:noun.sing"},
        {"cats", "cat:noun.plur"},
        {"mice", "mouse:noun.plur"},
        {"mouses", ""},
        {"years", "year:noun.plur"},
        {"firemen", "fireman:noun.plur"},
        {"humans", "human:noun.plur"},
        {"humen", ""},
        {"paris", "paris:noun.sing"},
        {"parises", ""},
        // A listed function word: WordNet's noun reading is dropped.
        {"it", "it:pron.sing.p3.subj.obj"},
        {"its", "it:pron.poss"},
        // Verbs: regular, doubled after a stressed last syllable, the
        // listed irregular one and its prefixed form WordNet confirms.
        {"walk", "walk:noun.verb.sing.base"},
        {"walks", "walk:noun.verb.plur.pres3"},
        {"walked", "walk:verb.past.pastpart"},
        {"walking", "walk:verb.prespart"},
        {"stopped", "stop:verb.past.pastpart"},
        {"stopping", "stop:verb.prespart"},
        {"built", "build:verb.past.pastpart"},
        {"builded", ""},
        {"rebuilt", "rebuild:verb.past.pastpart"},
        {"rebuilded", ""},
        {"relayed", "relay:verb.past.pastpart"},
        // Adjectives: -er/-est on one syllable and on -y, the exceptions,
        // none on a longer word; adverbs without degrees.
        {"quicker", "quick:adj.comp"},
        {"quickest", "quick:adj.super"},
        {"happier", "happy:adj.comp"},
        {"better", "good:adj.comp"},
        {"best", "good:adj.super"},
        {"carefuller", ""},
        {"fast", "fast:adv"},
        // Abbreviations, and the dictionary's other words: a possessive of
        // a known noun, an unknown word guessed by its ending.
        {"dr", "dr:noun.sing"},
        {"cat's", "cat's:noun.sing.poss"},
        {"zorbles", "zorbles:noun.plur.unknown"},
    };
    for (const auto &c : cases) EXPECT_EQ(analyses(c.form), c.expected) << c.form;
}

TEST_F(LexiconBuilderTest, SyllablesComeFromTheDictionaryTheLemmaOrTheRules) {
    const struct {
        const char *form;
        int syllables;
        bool exact;
    } cases[] = {
        {"walking", 2, true},   // the dictionary
        {"walked", 1, false},   // walk + a silent -ed
        {"happier", 3, false},  // happy + -er
        {"dr", 2, true},        // the abbreviation list, over the dictionary
        {"mouse", 1, false},    // the rules
    };
    for (const auto &c : cases) {
        const auto &form = builder.forms().at(c.form);
        EXPECT_EQ(form.syllables, c.syllables) << c.form;
        EXPECT_EQ(form.exactSyllables, c.exact) << c.form;
    }
    EXPECT_EQ(counted.fromDictionaryOrLists + counted.fromLemma + counted.byRule, builder.forms().size());
}

TEST_F(LexiconBuilderTest, EntriesLinkFormsAndLemmasBothWays) {
    std::size_t links = 0;
    const auto entries = builder.entries(&links);
    ASSERT_EQ(entries.size(), builder.forms().size());
    auto indexOf = [&](const std::string &text) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].text == text) return std::uint32_t(i);
        ADD_FAILURE() << text << " is no entry";
        return std::uint32_t(0);
    };
    const auto &mice = entries[indexOf("mice")];
    ASSERT_EQ(mice.lemmas.size(), 1u);
    EXPECT_EQ(mice.lemmas[0].form, indexOf("mouse"));
    EXPECT_EQ(mice.lemmas[0].tags, NOUN | PLUR);

    std::vector<std::string> paradigm;
    for (const auto &link : entries[indexOf("stop")].paradigm) paradigm.push_back(entries[link.form].text);
    EXPECT_EQ(paradigm, (std::vector<std::string>{"stopped", "stopping", "stops"}));
    EXPECT_TRUE(entries[indexOf("stop")].flags & lex::kFormFinalStress);
    EXPECT_TRUE(entries[indexOf("dr")].flags & lex::kFormAbbreviation);
}

}  // namespace
