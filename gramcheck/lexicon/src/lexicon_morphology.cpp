/*
 * Reads the text morphology format into inflection rules, suffix guesses and a syllable-weight
 * table, then uses them to inflect words, analyse inflected words and count syllables. parse fills
 * rules_, guesses_, syllableKeys_ and syllableEntries_. inflect walks rules_ in file order and
 * takes the first rule that fits. analyse reverses each rule and keeps a base only if inflect
 * turns it back into the word. countSyllables splits a word into vowel groups and adds up table
 * weights found by the binary search in weightOf, so the table must be sorted by key first; parse
 * and setSyllableTable both sort it through sortSyllableTable.
 */
#include "lexicon/lexicon_morphology.h"

#include "lexicon/lexicon.h"
#include "lexicon/lexicon_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace gramcheck::lex {

namespace {

// One bit per lowercase letter: bit 0 for 'a' through bit 25 for 'z'.
constexpr std::uint32_t kAllLetters = (1u << 26) - 1;
constexpr std::uint32_t kVowels = (1u << ('a' - 'a')) | (1u << ('e' - 'a')) | (1u << ('i' - 'a')) |
                                  (1u << ('o' - 'a')) | (1u << ('u' - 'a'));

// Any character that is not a lowercase ASCII letter gives 0, so it matches no pattern position in
// matchesEnd.
std::uint32_t letterBit(char c) { return isAsciiLower(c) ? 1u << (c - 'a') : 0; }

// The blank-separated fields of a line; more than kMaxFields make size()
// kMaxFields + 1 (always wrong for any statement).
struct Fields {
    static constexpr std::size_t kMaxFields = 8;
    // One slot beyond kMaxFields holds a ninth field, which sets count to 9 so that every
    // statement's size check fails.
    std::string_view items[kMaxFields + 1];
    std::size_t count = 0;
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    std::string_view operator[](std::size_t i) const { return items[i]; }
};

// A weight as written ("0.022", "-1.5"): up to seven digits are exact in
// a float, and so are the powers of ten up to 10^10, so one division gives
// the same, correctly rounded value as the general parser, which takes any
// other spelling (and refuses what is not a number).
bool parseWeight(std::string_view s, float *out) {
    // Indexed by the number of fraction digits, which the loop below keeps at 10 or fewer.
    static const float kTens[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    std::size_t i = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (negative) ++i;
    std::uint32_t digits = 0, count = 0, fraction = 0;
    // simple starts false for "" and for "-" alone, so those inputs go straight to from_chars.
    bool point = false, simple = i < s.size();
    for (; i < s.size() && simple; ++i) {
        const char c = s[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = digits * 10 + static_cast<std::uint32_t>(c - '0');
            if (point) ++fraction;
            // An eighth digit or an eleventh fraction digit leaves the fast path. For example,
            // "0.022" gives digits 22, count 4 and fraction 3, so the result is 22 / 1000.
            simple = ++count <= 7 && fraction <= 10;
        } else {
            simple = false;
        }
    }
    // count > 0 keeps "." and "-." off the fast path.
    if (simple && count > 0) {
        const float value = static_cast<float>(digits) / kTens[fraction];
        *out = negative ? -value : value;
        return true;
    }
    // Exponents and longer spellings end up here. end must reach the end of the string, so
    // trailing characters make the weight fail.
    const auto [end, status] = std::from_chars(s.data(), s.data() + s.size(), *out);
    return status == std::errc() && end == s.data() + s.size();
}

Fields splitFields(std::string_view line) {
    Fields fields;
    std::size_t i = 0;
    // Splitting stops once count reaches kMaxFields + 1, so items is never written past its end
    // and any further text is ignored.
    while (i < line.size() && fields.count <= Fields::kMaxFields) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) fields.items[fields.count++] = line.substr(start, i - start);
    }
    return fields;
}

// "CVC", "[sxz]", "[^aeiou]y", "ch", "*": one letter set per position.
bool parsePattern(std::string_view text, std::vector<std::uint32_t> *out) {
    out->clear();
    // "*" yields an empty pattern, and matchesEnd accepts every word for an empty pattern. Empty
    // text fails, through the check on the last line.
    if (text == "*") return true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == 'C') {
            out->push_back(kAllLetters & ~kVowels);
        } else if (c == 'V') {
            out->push_back(kVowels);
        } else if (isAsciiLower(c)) {
            out->push_back(letterBit(c));
        } else if (c == '[') {
            // The bracket may hold only lowercase letters. "[]" fails because its set is 0, while
            // "[^]" negates the empty set and so gives all letters.
            std::size_t close = text.find(']', i);
            if (close == std::string_view::npos) return false;
            bool negate = i + 1 < close && text[i + 1] == '^';
            std::uint32_t set = 0;
            for (std::size_t j = i + 1 + (negate ? 1 : 0); j < close; ++j) {
                if (!isAsciiLower(text[j])) return false;
                set |= letterBit(text[j]);
            }
            if (negate) set = kAllLetters & ~set;
            if (set == 0) return false;
            out->push_back(set);
            // Jumps to the ']'; the loop's ++i then moves past it.
            i = close;
        } else {
            return false;
        }
    }
    return !out->empty();
}

bool matchesEnd(std::string_view word, const std::vector<std::uint32_t> &pattern) {
    // Compares the last pattern.size() letters one position at a time. For example, "CVC" against
    // "stop" starts at offset 1: 't' is a consonant, 'o' a vowel and 'p' a consonant.
    if (word.size() < pattern.size()) return false;
    std::size_t offset = word.size() - pattern.size();
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (!(letterBit(word[offset + i]) & pattern[i])) return false;
    return true;
}

bool lettersOnly(std::string_view s) {
    for (char c : s)
        if (!isAsciiLower(c)) return false;
    return true;
}

bool parseWordClass(std::string_view s, WordClass *out) {
    for (WordClass c : {WordClass::Noun, WordClass::Verb, WordClass::Adj})
        if (s == wordClassName(c)) return *out = c, true;
    return false;
}

bool parseForm(std::string_view s, Form *out) {
    for (Form f : {Form::Plural, Form::Pres3, Form::Past, Form::PresPart, Form::Comp, Form::Super})
        if (s == formName(f)) return *out = f, true;
    return false;
}

bool parseTags(std::string_view s, std::uint32_t *out) {
    *out = 0;
    std::size_t start = 0;
    // Every dot-separated name must give a non-zero tag. This includes the empty name produced by
    // an empty string or by a leading, doubled or trailing dot.
    while (start <= s.size()) {
        std::size_t dot = s.find('.', start);
        if (dot == std::string_view::npos) dot = s.size();
        std::uint32_t tag = tagFromName(s.substr(start, dot - start));
        if (!tag) return false;
        *out |= tag;
        start = dot + 1;
    }
    return *out != 0;
}

// 'y' counts as a vowel except at the start of a word before a vowel. 'u' after 'q' is not a
// vowel. Every other letter is classed by isVowel.
bool isVowelAt(std::string_view w, std::size_t i) {
    char c = w[i];
    if (c == 'y') {
        // A word-initial y before a vowel is a consonant ("yes", "young").
        return !(i == 0 && i + 1 < w.size() && isVowel(w[i + 1]));
    }
    if (c == 'u' && i > 0 && w[i - 1] == 'q') return false;  // "qu" sounds /kw/
    return isVowel(c);
}

}  // namespace

// Returns how many syllables the inflected form adds to the base, judged from the base's ending
// and, for y to ies or ied, from the inflected ending. For example, "box" to "boxes" gives 1,
// "try" to "tries" gives 0, "paint" to "painted" gives 1, "walk" to "walked" gives 0 and "simple"
// to "simpler" gives 0.
int inflectionSyllableDelta(std::string_view base, std::string_view inflected, Form form) {
    auto ends = [&](std::string_view tail) { return endsWith(base, tail); };
    switch (form) {
    case Form::Plural:
    case Form::Pres3:
        if (endsWith(inflected, "ies") && ends("y")) return 0;
        if (ends("s") || ends("x") || ends("z") || ends("ch") || ends("sh")) return 1;
        if (ends("ce") || ends("ge") || ends("se") || ends("ze") || ends("xe")) return 1;
        return 0;
    case Form::Past:
        if (endsWith(inflected, "ied") && ends("y")) return 0;
        return ends("t") || ends("d") || ends("te") || ends("de") ? 1 : 0;
    // The present participle is counted as one extra syllable whatever the base.
    case Form::PresPart: return 1;
    case Form::Comp:
    case Form::Super:
        if (base.size() >= 3 && ends("le") && isConsonant(base[base.size() - 3])) return 0;
        return 1;
    }
    // Reached only for a value outside the enum's named cases.
    return 0;
}

const char *wordClassName(WordClass c) {
    switch (c) {
    case WordClass::Noun: return "noun";
    case WordClass::Verb: return "verb";
    case WordClass::Adj: return "adj";
    }
    return "?";
}

const char *formName(Form f) {
    switch (f) {
    case Form::Plural: return "plur";
    case Form::Pres3: return "pres3";
    case Form::Past: return "past";
    case Form::PresPart: return "prespart";
    case Form::Comp: return "comp";
    case Form::Super: return "super";
    }
    return "?";
}

// Clears all four tables, then reads the input line by line and stops at the first bad line. On
// failure the tables keep the statements read before that line, and error gets "name:line:
// reason".
bool Morphology::parse(std::string_view text, const std::string &name, std::string *error) {
    rules_.clear();
    guesses_.clear();
    syllableKeys_.clear();
    syllableEntries_.clear();
    auto fail = [&](int line, const std::string &reason) {
        if (error) *error = name + ":" + std::to_string(line) + ": " + reason;
        return false;
    };
    // A NUL byte anywhere is refused before any line is read.
    if (text.find('\0') != std::string_view::npos) return fail(1, "binary data in a text file");
    std::size_t pos = 0;
    int lineNo = 0;
    bool sawFormat = false;
    while (pos < text.size()) {
        std::size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        // A last line with no trailing newline is still read, because eol falls back to
        // text.size().
        pos = eol + 1;
        ++lineNo;
        // Strips the CR of a CRLF line ending.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto fields = splitFields(line);
        // The header must be the very first line, so a blank or comment line before it fails.
        if (!sawFormat) {
            if (fields.size() != 3 || fields[0] != "@format" || fields[1] != "gramcheck-morphology")
                return fail(lineNo, "not a morphology file (expected \"@format gramcheck-morphology 1\")");
            if (fields[2] != "1")
                return fail(lineNo, "unsupported morphology format version " + std::string(fields[2]));
            sawFormat = true;
            continue;
        }
        // A field is never empty, so fields[0][0] exists. Only a first field that starts with '#'
        // makes the line a comment.
        if (fields.empty() || fields[0][0] == '#') continue;
        const std::string_view what = fields[0];
        if (what == "inflect") {
            if (fields.size() != 6) return fail(lineNo, "inflect needs CLASS FORM PATTERN REMOVE ADD");
            InflectionRule rule;
            rule.line = lineNo;
            if (!parseWordClass(fields[1], &rule.wordClass))
                return fail(lineNo, "unknown word class " + std::string(fields[1]));
            if (!parseForm(fields[2], &rule.form))
                return fail(lineNo, "unknown form " + std::string(fields[2]));
            if (!parsePattern(fields[3], &rule.pattern))
                return fail(lineNo, "bad pattern " + std::string(fields[3]));
            // The REMOVE field "double" marks a rule that doubles the final letter, and "-"
            // removes nothing.
            if (fields[4] == "double") {
                rule.doubleFinal = true;
            } else if (fields[4] != "-") {
                if (!lettersOnly(fields[4])) return fail(lineNo, "bad REMOVE " + std::string(fields[4]));
                rule.remove = std::string(fields[4]);
            }
            // Since fields are never empty, ADD is always at least one lowercase letter.
            if (!lettersOnly(fields[5])) return fail(lineNo, "bad ADD " + std::string(fields[5]));
            rule.add = std::string(fields[5]);
            rules_.push_back(std::move(rule));
        } else if (what == "guess") {
            if (fields.size() != 3) return fail(lineNo, "guess needs SUFFIX TAGS");
            SuffixGuess guess;
            if (!lettersOnly(fields[1]) || fields[1].empty())
                return fail(lineNo, "bad suffix " + std::string(fields[1]));
            guess.suffix = std::string(fields[1]);
            if (!parseTags(fields[2], &guess.tags))
                return fail(lineNo, "unknown tag in " + std::string(fields[2]));
            guesses_.push_back(std::move(guess));
        } else if (what == "syl") {
            if (fields.size() != 3) return fail(lineNo, "syl needs KEY WEIGHT");
            const std::string_view number = fields[2];
            float weight = 0;
            // Weights must be finite and within [-4, 4], the same range loadCompiled accepts.
            if (!parseWeight(number, &weight) || !std::isfinite(weight) || weight < -4 || weight > 4)
                return fail(lineNo, "bad weight " + std::string(number));
            // Keys may be at most 64 bytes, which matches kMaxKeyBytes in the binary form and fits
            // its one-byte length.
            if (fields[1].size() > 64) return fail(lineNo, "syllable key too long");
            // Each entry stores an offset and a length into syllableKeys_, a single string that
            // holds every key back to back. Keys are appended in file order and sorted afterwards.
            syllableEntries_.push_back({static_cast<std::uint32_t>(syllableKeys_.size()),
                                        static_cast<std::uint32_t>(fields[1].size()), weight});
            syllableKeys_ += fields[1];
        } else {
            return fail(lineNo, "unknown statement " + std::string(what));
        }
    }
    if (!sawFormat) return fail(1, "empty morphology file");
    sortSyllableTable();
    // Sorting makes equal keys neighbours. Entries do not record their lines, so the line reported
    // is the last one read.
    for (std::size_t i = 1; i < syllableEntries_.size(); ++i)
        if (keyOf(syllableEntries_[i - 1]) == keyOf(syllableEntries_[i]))
            return fail(lineNo, "syllable key listed twice: " + std::string(keyOf(syllableEntries_[i])));
    // Longest suffix first, so guessTags returns the longest matching suffix. Suffixes of equal
    // length keep their file order.
    std::stable_sort(guesses_.begin(), guesses_.end(), [](const SuffixGuess &a, const SuffixGuess &b) {
        return a.suffix.size() > b.suffix.size();
    });
    return true;
}

// Takes the first rule of the given class and form whose pattern fits the end of base. A doubling
// rule applies only when finalStress is set, for example "stop" + 'p' + "ed". A plain rule whose
// REMOVE does not end base is skipped and the search goes on. For example, with REMOVE "y" and ADD
// "ies", "try" gives "tries".
std::string Morphology::inflect(std::string_view base, WordClass wordClass, Form form,
                                bool finalStress) const {
    // An empty result means base is empty, has a non-lowercase letter, or no rule fits it.
    if (!lettersOnly(base) || base.empty()) return {};
    for (const InflectionRule &rule : rules_) {
        if (rule.wordClass != wordClass || rule.form != form) continue;
        if (!matchesEnd(base, rule.pattern)) continue;
        if (rule.doubleFinal) {
            if (!finalStress) continue;
            return std::string(base) + base.back() + rule.add;
        }
        if (!endsWith(base, rule.remove)) continue;
        std::string out(base.substr(0, base.size() - rule.remove.size()));
        return out + rule.add;
    }
    return {};
}

// Undoes every rule whose ADD ends the word, so one word can give several analyses, in rule order.
// For example, "stopped" with a doubling "ed" rule leaves "stopp"; its last two letters match, so
// the base is "stop", which fits CVC and inflects back to "stopped".
std::vector<Analysis> Morphology::analyse(std::string_view word) const {
    std::vector<Analysis> out;
    for (const InflectionRule &rule : rules_) {
        if (!endsWith(word, rule.add)) continue;
        std::string base(word.substr(0, word.size() - rule.add.size()));
        if (rule.doubleFinal) {
            if (base.size() < 2 || base.back() != base[base.size() - 2]) continue;
            base.pop_back();
        } else {
            base += rule.remove;
        }
        // Bases shorter than two letters are dropped.
        if (base.size() < 2 || !matchesEnd(base, rule.pattern)) continue;
        // The first rule that applies to the base must be this one: "tries"
        // comes from "try", never from "trie" + s.
        if (inflect(base, rule.wordClass, rule.form, true) != word &&
            inflect(base, rule.wordClass, rule.form, false) != word)
            continue;
        // The base is moved in, so it is not used after this line.
        out.push_back({std::move(base), rule.wordClass, rule.form});
    }
    return out;
}

// Returns the tags of the first guess, in guesses_ order, whose suffix ends the word and leaves at
// least two letters before it, and returns 0 when there is none. For example, a suffix "ness"
// needs a word of six letters or more.
std::uint32_t Morphology::guessTags(std::string_view word) const {
    for (const SuffixGuess &guess : guesses_)
        if (word.size() >= guess.suffix.size() + 2 && endsWith(word, guess.suffix)) return guess.tags;
    return 0;
}

// Builds one group for each maximal run of vowel positions, with five keys that go from most to
// least context; '^' marks the word start and '$' the end. For example, "table" has "a" with keys
// "^t|a|bl", "t|a|bl", "|a|bl", "|a|b" and "|a|", and "e" with keys "bl|e|$", "l|e|$", "|e|$",
// "|e|$" and "|e|".
std::vector<VowelGroup> vowelGroups(std::string_view w) {
    std::vector<VowelGroup> groups;
    std::size_t i = 0;
    while (i < w.size()) {
        if (!isVowelAt(w, i)) {
            ++i;
            continue;
        }
        std::size_t start = i;
        while (i < w.size() && isVowelAt(w, i)) ++i;
        const std::string group(w.substr(start, i - start));
        std::string left2 = start == 0   ? "^"
                            : start == 1 ? "^" + std::string(w.substr(0, 1))
                                         : std::string(w.substr(start - 2, 2));
        std::string left1 = start == 0 ? "^" : std::string(w.substr(start - 1, 1));
        std::string right2(w.substr(i, 2));
        // '$' is added when at most two letters follow; substr returns a shorter tail when fewer
        // than two remain.
        if (i + 2 >= w.size()) right2 += '$';
        std::string right1(w.substr(i, 1));
        if (i + 1 >= w.size()) right1 += '$';
        VowelGroup g;
        g.keys[0] = left2 + "|" + group + "|" + right2;
        g.keys[1] = left1 + "|" + group + "|" + right2;
        g.keys[2] = "|" + group + "|" + right2;
        g.keys[3] = "|" + group + "|" + right1;
        g.keys[4] = "|" + group + "|";
        // Without a table: a final e is silent except in consonant + le
        // ("table"); -ed and -es add no syllable except after t/d and
        // sibilants.
        const bool atEnd = i == w.size();
        if (group == "e" && start > 0) {
            char before = w[start - 1];
            // A final 'e' keeps its default weight only after 'l' that itself follows a consonant
            // other than 'l': "table" keeps it, while "ale" and "bile" get 0.
            if (atEnd && !(before == 'l' && start >= 2 && isConsonant(w[start - 2]) && w[start - 2] != 'l'))
                g.defaultWeight = 0;
            // For "-ed": "walked" gets 0 for its 'e', while "painted" keeps the default.
            if (i + 1 == w.size() && w[i] == 'd' && before != 't' && before != 'd') g.defaultWeight = 0;
            // For "-es": "cakes" gets 0 for its 'e', while "boxes" and "churches" keep the
            // default.
            if (i + 1 == w.size() && w[i] == 's' &&
                !(before == 's' || before == 'x' || before == 'z' || before == 'c' || before == 'g' ||
                  (before == 'h' && start >= 2 && (w[start - 2] == 'c' || w[start - 2] == 's'))))
                g.defaultWeight = 0;
        }
        groups.push_back(std::move(g));
    }
    return groups;
}

// Compares keys through keyOf, byte by byte. Sorting moves the entries, not the bytes in
// syllableKeys_.
void Morphology::sortSyllableTable() {
    auto less = [this](const SyllableEntry &a, const SyllableEntry &b) { return keyOf(a) < keyOf(b); };
    // The generator writes the table sorted: only check then.
    if (!std::is_sorted(syllableEntries_.begin(), syllableEntries_.end(), less))
        std::stable_sort(syllableEntries_.begin(), syllableEntries_.end(), less);
}

// Map keys are unique, so no duplicate check is needed here. The map's iteration order is
// arbitrary, so the table is sorted afterwards.
void Morphology::setSyllableTable(const std::unordered_map<std::string, float> &table) {
    syllableKeys_.clear();
    syllableEntries_.clear();
    for (const auto &[key, weight] : table) {
        syllableEntries_.push_back({static_cast<std::uint32_t>(syllableKeys_.size()),
                                    static_cast<std::uint32_t>(key.size()), weight});
        syllableKeys_ += key;
    }
    sortSyllableTable();
}

// Binary search over the sorted entries. Returns a pointer into syllableEntries_ that stays valid
// until the table changes, or nullptr when the key is absent.
const float *Morphology::weightOf(std::string_view key) const {
    auto it = std::lower_bound(syllableEntries_.begin(), syllableEntries_.end(), key,
                               [this](const SyllableEntry &e, std::string_view k) { return keyOf(e) < k; });
    return it != syllableEntries_.end() && keyOf(*it) == key ? &it->weight : nullptr;
}

// Adds "<" plus the first n letters and ">" plus the last n letters for n from 2 to 4, but only
// while the word is longer than n. For example, "cat" yields only "<ca" and ">at".
std::vector<std::string> wordKeys(std::string_view w) {
    std::vector<std::string> keys;
    for (std::size_t n = 2; n <= 4; ++n)
        if (w.size() > n) {
            keys.push_back("<" + std::string(w.substr(0, n)));
            keys.push_back(">" + std::string(w.substr(w.size() - n)));
        }
    return keys;
}

// For each group, every one of its five keys found in the table adds its weight, not just the most
// specific one; a group with no key found uses its defaultWeight. The sum is rounded to the
// nearest whole number and is at least 1, so 1.6 gives 2 and 0.3 gives 1.
int Morphology::countSyllables(std::string_view letters) const {
    auto groups = vowelGroups(letters);
    if (groups.empty()) {
        // No vowel: letters spelled out, as in "FBI" or "mp" (w has three).
        int count = 0;
        // For example, "mp" gives 2 and "www" gives 9.
        for (char c : letters) count += c == 'w' ? 3 : 1;
        return count;
    }
    float sum = 0;
    for (const VowelGroup &g : groups) {
        float weight = 0;
        bool known = false;
        for (const std::string &key : g.keys) {
            if (const float *w = weightOf(key)) {
                weight += *w;
                known = true;
            }
        }
        sum += known ? weight : g.defaultWeight;
    }
    // The word keys are looked up only when a table is loaded.
    if (!syllableEntries_.empty()) {
        for (const std::string &key : wordKeys(letters))
            if (const float *w = weightOf(key)) sum += *w;
    }
    int count = static_cast<int>(std::lround(sum));
    return std::max(1, count);
}

}  // namespace gramcheck::lex
