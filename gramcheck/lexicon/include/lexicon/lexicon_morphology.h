// The morphology: regular inflection rules (with their spelling changes),
// suffix rules that guess the part of speech of an unknown word, and the
// syllable counter's table for words the lexicon lacks. The source is a text
// file that starts with "@format gramcheck-morphology 1"; the generator
// writes "pos.m1" in a compact binary form of the same content, so that
// opening a session reads it with checks and no text parsing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gramcheck::lex {

enum class WordClass : std::uint8_t { Noun, Verb, Adj };

// The inflected forms the rules produce.
enum class Form : std::uint8_t { Plural, Pres3, Past, PresPart, Comp, Super };

struct InflectionRule {
    WordClass wordClass;
    Form form;
    std::vector<std::uint32_t> pattern;  // letter sets matched at the word's end, left to right
    bool doubleFinal = false;            // double the final consonant (stressed CVC)
    std::string remove;                  // letters removed from the end before adding
    std::string add;
    int line = 0;
};

struct SuffixGuess {
    std::string suffix;
    std::uint32_t tags = 0;
};

// One analysis of a form by the inflection rules: base + wordClass/form.
struct Analysis {
    std::string base;
    WordClass wordClass;
    Form form;
};

class Morphology {
public:
    // Parses the text of a morphology file. On error returns false and sets
    // *error to "name:line: reason".
    bool parse(std::string_view text, const std::string &name, std::string *error);
    // Loads a morphology file in either form: the binary one (by its
    // signature) or the text. On error returns false and sets *error to
    // "name:line: reason" (line 0 for the binary form).
    bool load(std::string_view bytes, const std::string &name, std::string *error);
    // The binary form of this morphology.
    std::string compile() const;
    static bool isCompiled(std::string_view bytes);

    // The regular form of a base word; empty when no rule applies.
    // finalStress: the base's last syllable is stressed (allows doubling).
    std::string inflect(std::string_view base, WordClass wordClass, Form form, bool finalStress) const;
    // Every way the rules can derive `word` from a base.
    std::vector<Analysis> analyse(std::string_view word) const;
    // Tags guessed from the longest matching suffix rule, 0 when none.
    std::uint32_t guessTags(std::string_view word) const;
    // Syllables of a word of lower-case letters by the rule table.
    int countSyllables(std::string_view letters) const;

    // Replaces the syllable table (the generator's learned one).
    void setSyllableTable(const std::unordered_map<std::string, float> &table);
    bool hasSyllableTable() const { return !syllableEntries_.empty(); }

    std::size_t ruleCount() const { return rules_.size(); }

private:
    bool loadCompiled(std::string_view bytes, const std::string &name, std::string *error);

    std::vector<InflectionRule> rules_;
    std::vector<SuffixGuess> guesses_;  // longest suffix first
    // The syllable table: keys in one string, entries sorted by key.
    struct SyllableEntry {
        std::uint32_t offset, length;
        float weight;
    };
    std::string syllableKeys_;
    std::vector<SyllableEntry> syllableEntries_;
    std::string_view keyOf(const SyllableEntry &e) const {
        return {syllableKeys_.data() + e.offset, e.length};
    }
    const float *weightOf(std::string_view key) const;
    void sortSyllableTable();
};

// The syllable counter is additive: a word's count is the rounded sum of
// the table's weights for the context keys of each vowel group (from the
// group's letters alone to the group with two letters either side) and for
// the word's beginning and ending. Shared by the generator that learns the
// table and the counter that uses it.
struct VowelGroup {
    static constexpr int kKeyCount = 5;
    std::string keys[kKeyCount];
    float defaultWeight = 1.0f;  // used when the table knows none of the keys
};
std::vector<VowelGroup> vowelGroups(std::string_view letters);
// Keys of the word as a whole: its first and last letters.
std::vector<std::string> wordKeys(std::string_view letters);

// The syllables an inflection adds to its base: "places" +1, "makes" 0,
// "wanted" +1, "walked" 0, "making" +1, "simpler" 0.
int inflectionSyllableDelta(std::string_view base, std::string_view inflected, Form form);

const char *wordClassName(WordClass c);
const char *formName(Form f);

}  // namespace gramcheck::lex
