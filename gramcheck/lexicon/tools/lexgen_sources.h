// Readers of the generator's sources: the pronouncing dictionary, WordNet's
// index and exception files, and the hand-written word lists.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lexgen {

bool readText(const std::string &path, std::string *out);
bool writeText(const std::string &path, const std::string &text);

struct Pronunciation {
    int syllables = 0;         // vowel phonemes
    bool finalStress = false;  // the last vowel carries stress 1 or 2
};
using Pronunciations = std::unordered_map<std::string, Pronunciation>;
// The dictionary as the npm package ships it: lines  "word": "P H O N E S",
// Alternative pronunciations ("word(2)") are skipped: the first one counts.
bool readPronunciations(const std::string &path, Pronunciations *out, std::string *error);
// Whether a word falls in the held-out share (percent) for this seed.
bool heldOut(const std::string &word, unsigned seed, double percent);

struct WordNetLemma {
    std::string lemma;
    int pos = 0;  // 0 noun, 1 verb, 2 adjective, 3 adverb
    int tagsenseCount = 0;
};
struct WordNet {
    std::vector<WordNetLemma> lemmas;
    // Nouns WordNet only ever writes with a capital ("Paris", "Einstein"),
    // from data.noun.
    std::set<std::string> capitalisedNouns;
    std::vector<std::pair<std::string, std::string>> exceptions[4];  // (form, lemma)
};
bool readWordNet(const std::string &dir, WordNet *out, std::string *error);

struct ListEntry {
    std::string form, lemma;
    std::uint32_t tags = 0;
};
struct Abbreviation {
    std::string form;
    int syllables = 1;
    std::uint32_t tags = 0;
};
struct WordLists {
    std::vector<ListEntry> words;
    std::map<std::string, std::vector<std::pair<std::string, std::uint32_t>>> irregularVerbs;
    std::vector<Abbreviation> abbreviations;
    std::set<std::pair<std::string, int>> dropped;  // WordNet senses left out (lemma, pos)
    std::set<std::string> massOnly;                 // nouns without a plural
    std::set<std::string> noComparison;             // adjectives that take "more"
};
// Reads every *.txt in dir; each declares its kind in its first line.
bool readWordLists(const std::string &dir, WordLists *out, std::string *error);

}  // namespace lexgen
