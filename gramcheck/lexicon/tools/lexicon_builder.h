// The lexicon as the generator builds it, one stage at a time: the forms of
// the hand-written lists, of WordNet's lemmas, of the abbreviations and of
// the rest of the pronouncing dictionary, then every form's syllables, then
// the entries with their links, ready to be written. The stages run in that
// order: each later one looks at what the earlier ones added.
#pragma once

#include "lexgen_sources.h"
#include "lexicon/lexicon_file.h"
#include "lexicon/lexicon_morphology.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace lexgen {

// A form being built: the OR of its analyses' tags.
struct FormInProgress {
    std::map<std::string, std::uint32_t> analyses;  // lemma -> tags
    int syllables = -1;
    bool exactSyllables = false;
    std::uint8_t flags = 0;
};

// Where the forms' syllable counts came from.
struct SyllableSources {
    std::size_t fromDictionaryOrLists = 0, fromLemma = 0, byRule = 0;
};

class LexiconBuilder {
public:
    // morphology: with the syllable table already set (the counts of words
    // the dictionary lacks come from it).
    LexiconBuilder(const gramcheck::lex::Morphology &morphology, const Pronunciations &cmu);

    // Closed-class words and the lists that add tags (proper, mass, absolute...).
    void addListedWords(const WordLists &lists);
    // Open-class lemmas and their forms.
    void addWordNetLemmas(const WordNet &wordnet, const WordLists &lists);
    // Abbreviations: their own syllable counts ("dr" is read "doctor").
    void addAbbreviations(const std::vector<Abbreviation> &abbreviations);
    // Every other word of the pronouncing dictionary, for its syllables; the
    // suffix rules guess its part of speech.
    void addDictionaryWords();
    // Syllables and flags of every form.
    SyllableSources countSyllables();
    // The forms indexed, linked to their lemmas and lemmas to their forms;
    // *links: how many links.
    std::vector<gramcheck::lex::FormEntry> entries(std::size_t *links) const;

    const std::map<std::string, FormInProgress> &forms() const { return forms_; }

private:
    void add(const std::string &form, const std::string &lemma, std::uint32_t tags);
    // A form made by the rules: never added to a function word ("was" is no
    // plural of "wa", "its" no plural of "it").
    void addMade(const std::string &form, const std::string &lemma, std::uint32_t tags);
    bool has(const std::string &form) const { return forms_.count(form) != 0; }
    int syllablesOf(const std::string &word) const;
    bool finalStress(const std::string &word) const;

    struct WordNetView;  // WordNet's exceptions and lemma sets, by part of speech
    void addNoun(const WordNetLemma &w, const WordLists &lists, const WordNetView &wordnet);
    void addVerb(const std::string &lemma, const WordLists &lists, const WordNetView &wordnet);
    void addAdjectiveOrAdverb(const WordNetLemma &w, const WordLists &lists, const WordNetView &wordnet);

    const gramcheck::lex::Morphology &morphology_;
    const Pronunciations &cmu_;
    std::map<std::string, FormInProgress> forms_;
    // The inflected forms each lemma already has, by tag.
    std::map<std::string, std::uint32_t> covered_;
    std::set<std::string> functionWords_;
    // Lemmas the lists give in full ("be", "have", "do").
    std::set<std::string> lemmasWithListedForms_;
};

// A form the lexicon can hold: lower-case letters, hyphens, apostrophes and
// dots, not too long, no hyphen at either end.
bool validForm(const std::string &s);

}  // namespace lexgen
