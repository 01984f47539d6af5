// The rules of a session as loaded from pattern files: compiled patterns,
// their messages and replacement templates, their examples, and the index
// that finds the rules worth trying at a token.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace gramcheck {

// Special word classes that are not lexicon tags.
enum SpecialClass : std::uint8_t {
    CLS_CAP = 1 << 0,
    CLS_LOWER = 1 << 1,
    CLS_UPPER = 1 << 2,
    CLS_NUM = 1 << 3,
    CLS_WORD = 1 << 4,
    CLS_PUNCT = 1 << 5,
    CLS_ANY = 1 << 6,
};

// One conjunction inside <...>: every required tag and class, none of the
// forbidden ones.
struct ClassTerm {
    std::uint32_t requireTags = 0;
    std::uint32_t forbidTags = 0;
    std::uint8_t requireClasses = 0;
    std::uint8_t forbidClasses = 0;
    bool chosen = false;  // {...}: the tags chosen in context, not all the lexicon's
};

struct Atom {
    enum Type : std::uint8_t { Word, Exact, Class, Backref };
    Type type = Word;
    std::string text;              // Word: folded key; Exact: as written
    std::vector<ClassTerm> terms;  // Class: any one of them
    int ref = 0;                   // Backref: position (1-based)
    // Word, Exact: the folded key's (foldedKey) number in the RuleSet::wordIds of the
    // set that holds the rule (set when it is indexed); -1 before.
    int wordId = -1;
};

// The folded key of a Word or Exact atom: what a token's key is compared with.
std::string foldedKey(const Atom &a);

struct Element {
    enum Kind : std::uint8_t { Atoms, Skip, Start, End, Group };
    Kind kind = Atoms;
    std::vector<Atom> alternatives;  // Atoms: any one of them
    bool negated = false;            // !x: one token that does not match
    bool optional = false;
    int skipMax = 0;
    std::vector<Element> children;  // Group
    int position = 0;               // 1-based; 0 for a group
    // SpecialClass bits a token's shape must have for Atoms to match: a
    // test that costs one AND.
    std::uint8_t needShape = 0;
    // As written in the pattern; kept for a pattern's first token element
    // only, by which the index groups the rules tried everywhere.
    std::string source;
};

struct Pattern {
    std::vector<Element> elements;
    int positions = 0;
    // Word tokens every match takes (elements that need a word, outside
    // optional parts): no match can start where fewer words follow.
    int wordsNeeded = 0;
};

enum class BuiltinCheck : std::uint8_t {
    None,
    DoubledWord,
    SentenceStartCapital,
    LowercaseI,
    UnbalancedParens,
    UnbalancedQuotes,
    PunctInsideQuotes,
    PunctOutsideQuotes,
    ProperAdjective,
    ArticleSound,
    RunOn,
};

struct Rule {
    enum Kind : std::uint8_t { Plain, ListEntry, Check, Narrow };
    Kind kind = Plain;
    std::string id;      // the block's id; a list entry shares its list's
    std::string phrase;  // a list entry's phrase as written
    int category = 0;
    std::uint16_t sub = 0;
    bool explicitSub = false;
    Pattern pattern;
    std::vector<Pattern> unless;
    int markFrom = 0;  // 0: the whole match
    int markTo = 0;
    std::string message;
    std::string replace;  // template; empty: no replacement
    std::vector<std::string> examples;
    std::vector<std::string> counters;
    BuiltinCheck builtin = BuiltinCheck::None;
    // Narrow: the parts of speech the marked token keeps (context_tags.h).
    std::uint32_t keepTags = 0;
    std::string file;
    int line = 0;       // the block's first line (an entry's own line)
    int entryLine = 0;  // a list entry's line
    // Leading elements (after a <start>) that are plain words: a cheap test
    // before the matcher is run.
    int firstElement = 0;
    int literalPrefix = 0;
    int simplePrefix = 0;  // leading one-token elements (words, classes, negations)
    // Word elements past the prefix that every match needs (not optional,
    // not negated, outside groups), of few alternatives, the fewest first:
    // a rule one of whose words is not in the rest of the sentence is not
    // handed to the matcher. Indexes in pattern.elements.
    std::vector<int> anchors;
    std::uint32_t code() const { return (static_cast<std::uint32_t>(category) << 24) | sub; }
};

struct Diagnostic {
    std::string code;  // "E012"
    std::string file;
    int line = 0;
    std::string lineText;
    std::string message;
    std::string format() const;  // file:line: error CODE: message\n    line text
};

class RuleSet {
public:
    std::vector<Rule> rules;
    // The words the index files rules under and the anchors ask for,
    // numbered: a sentence's tokens are looked up here once each
    // (wordIdsOf), and the index below is then searched by number.
    std::unordered_map<std::string, int> wordIds;
    // Rules whose pattern begins with a fixed word or mark, by its number;
    // those that begin with two fixed words also by the second.
    struct FirstWord {
        std::vector<int> rules;
        std::unordered_map<int, std::vector<int>> bySecond;
    };
    std::unordered_map<int, FirstWord> byFirstWord;
    // Rules that must be tried at every token, grouped by their first
    // element (as written), which is tested once per token for the group;
    // null: a first element that is not one token (a skip, a group...).
    struct FirstElementGroup {
        const Element *first = nullptr;
        std::string source;
        std::vector<int> rules;
        // Rules of the group whose second element is a fixed word, by it.
        std::unordered_map<int, std::vector<int>> bySecond;
        // Every rule of the group begins with <start>: tried only at the
        // start of a sentence or after an opening quote or bracket.
        bool startOnly = true;
        // The fewest word tokens a rule of the group needs (Pattern).
        int wordsNeeded = 1 << 30;
    };
    std::vector<FirstElementGroup> everywhere;
    // Rules whose first element is one token of any kind ("!<prep>") and
    // whose second is a fixed word, by that word: tried at the token before
    // it, so that they cost nothing where the word is not.
    std::unordered_map<int, std::vector<int>> byNextWord;
    std::vector<int> checks;     // built-in checks switched on
    std::vector<int> narrowing;  // word-class narrowing rules, in file order
    // Narrowing rules that begin with a fixed word, by it: index into
    // `narrowing`.
    std::unordered_map<int, std::vector<int>> narrowingByLead;

    // Adds the rules of another file and indexes them.
    void append(std::vector<Rule> more);
    bool hasCheck(BuiltinCheck c) const { return (checkBits_ >> static_cast<unsigned>(c)) & 1u; }
    const Rule *check(BuiltinCheck c) const;
    // The number of a token's key in wordIds; -1 for a word no rule names.
    int wordId(const std::string &key) const {
        auto it = wordIds.find(key);
        return it == wordIds.end() ? -1 : it->second;
    }

private:
    std::uint32_t checkBits_ = 0;  // bit c: the built-in check c is switched on
    void index(int ruleIndex);
    void numberWords(std::vector<Element> &elements);
    bool fileUnderNextWord(const Rule &rule, int ruleIndex);
};

// The word numbers (RuleSet::wordId) of the tokens from ctx.first() on,
// index: token - ctx.first().
class SentenceContext;
std::vector<int> wordIdsOf(const RuleSet &rules, const SentenceContext &ctx);

}  // namespace gramcheck
