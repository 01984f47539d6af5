#include "tokenizer.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "charset.h"
#include "large_memory.h"
#include "lexicon/lexicon.h"
#include "rules.h"

namespace gramcheck {
namespace {

bool isWordChar(char c) { return isLetter(c) || isDigit(c); }

// Abbreviations after which a full stop never ends a sentence: titles and
// words that always have something after them.
const std::unordered_set<std::string> &titleAbbreviations() {
    static const std::unordered_set<std::string> set = {
        "mr",   "mrs",    "ms",  "dr",   "prof", "st",   "jr",   "sr",  "rev",    "gen", "col",
        "capt", "lt",     "sgt", "hon",  "mt",   "ft",   "vs",   "cf",  "approx", "fig", "vol",
        "dept", "messrs", "e.g", "i.e",  "e.g.", "i.e.", "ca",   "pp",  "op",     "cit", "viz",
        "gov",  "sen",    "rep", "pres", "supt", "maj",  "cmdr", "adm", "brig",   "esp", "incl"};
    return set;
}

// Abbreviations that may close a sentence: a full stop after them ends one
// only when the next word starts with a capital.
const std::unordered_set<std::string> &otherAbbreviations() {
    static const std::unordered_set<std::string> set = {
        "etc",  "inc",   "ltd",  "co",   "corp", "jan",  "feb",  "mar", "apr",  "jun", "jul",
        "aug",  "sep",   "sept", "oct",  "nov",  "dec",  "mon",  "tue", "tues", "wed", "thu",
        "thur", "thurs", "fri",  "sat",  "sun",  "min",  "max",  "hr",  "hrs",  "yr",  "yrs",
        "no",   "nos",   "ave",  "blvd", "rd",   "oz",   "lb",   "lbs", "in",   "sq",  "dist",
        "univ", "assn",  "bros", "est",  "govt", "intl", "natl", "pt",  "pts"};
    return set;
}

// Short forms of measures and references that are not in the lists above:
// their full stop does not end a sentence before a lower-case word
// ("et al. found", "3 cm. wide").
const std::unordered_set<std::string> &shortFormsBeforeLowerCase() {
    static const std::unordered_set<std::string> set = {
        "al", "figs", "vols", "ch", "sec", "misc", "ibid", "ed",   "eds", "p",    "para", "cm", "mm",
        "km", "kg",   "gal",  "qt", "wk",  "mo",   "excl", "temp", "avg", "tbsp", "tsp",  "mi"};
    return set;
}

struct Scanner {
    std::string_view text;
    TokenizedText out;
    const Lexicon *lexicon = nullptr;

    std::uint8_t shapeOf(const Token &t) const {
        std::uint8_t bits = CLS_ANY;
        if (!t.isWord()) return bits | CLS_PUNCT;
        bits |= CLS_WORD;
        if (t.kind == Token::Number) bits |= CLS_NUM;
        bool anyUpper = false, anyLower = false;
        for (std::int32_t i = t.begin; i < t.end; ++i) {
            anyUpper = anyUpper || isUpperLetter(text[i]);
            anyLower = anyLower || isLowerLetter(text[i]);
        }
        if (isUpperLetter(text[t.begin])) bits |= CLS_CAP;
        if (!anyUpper) bits |= CLS_LOWER;
        if (anyUpper && !anyLower) bits |= CLS_UPPER;
        return bits;
    }

    std::int32_t size() const { return static_cast<std::int32_t>(text.size()); }
    char at(std::int32_t i) const { return i >= 0 && i < size() ? text[i] : '\0'; }

    std::int32_t scanWord(std::int32_t p, bool &dotted, Token::Kind &kind) {
        std::int32_t start = p;
        bool allDigits = true;
        while (p < size()) {
            char c = text[p];
            if (isWordChar(c)) {
                if (!isDigit(c)) allDigits = false;
                ++p;
            } else if (isApostrophe(c) && isLetter(at(p + 1)) && p > start) {
                allDigits = false;
                ++p;
            } else if ((c == '-') && isWordChar(at(p + 1)) && p > start) {
                ++p;
            } else if ((c == '.' || c == ',') && allDigits && isDigit(at(p - 1)) && isDigit(at(p + 1))) {
                ++p;  // 3.14, 1,000
            } else {
                break;
            }
        }
        kind = allDigits ? Token::Number : Token::Word;
        // Dotted abbreviations: short letter groups joined by full stops
        // ("e.g.", "U.S.A.", "Ph.D.").
        if (!allDigits && p - start <= 2 && at(p) == '.' && isLetter(at(p + 1))) {
            std::int32_t q = p;
            bool ok = false;
            while (at(q) == '.' && isLetter(at(q + 1))) {
                std::int32_t r = q + 1;
                while (isLetter(at(r))) ++r;
                if (r - (q + 1) > 2) break;
                q = r;
                ok = true;
            }
            if (ok) {
                if (at(q) == '.') ++q;
                p = q;
                dotted = true;
            }
        }
        return p;
    }

    // The most tokens the text can hold: every byte that may start one (a
    // word character after another kind of byte, any other mark). Room for
    // them all is reserved at once: a growing list of a text's tokens
    // would briefly take three times their size, and room never written
    // to costs no memory.
    std::size_t mostTokens() const {
        static const auto kinds = [] {
            std::array<std::uint8_t, 256> k{};  // 0 space, 1 word character, 2 other
            for (int c = 0; c < 256; ++c) {
                const char ch = static_cast<char>(c);
                k[c] = isSpace(ch) ? 0 : isWordChar(ch) ? 1 : 2;
            }
            return k;
        }();
        std::size_t most = 0;
        std::uint8_t before = 0;
        for (char c : text) {
            const std::uint8_t kind = kinds[byteOf(c)];
            most += kind == 2 || (kind == 1 && before != 1);
            before = kind;
        }
        return most;
    }

    void scanTokens() {
        out.tokens.reserve(mostTokens());
        adviseHugePages(out.tokens.data(), out.tokens.capacity() * sizeof(Token));
        std::int32_t p = 0;
        int newlines = 2;  // the text start counts as a paragraph start
        bool space = false;
        while (p < size()) {
            char c = text[p];
            if (isSpace(c)) {
                if (c == '\n') ++newlines;
                space = true;
                ++p;
                continue;
            }
            Token t;
            t.begin = p;
            t.paragraphStart = newlines >= 2;
            t.lineStart = newlines >= 1;
            t.spaceBefore = space;
            newlines = 0;
            space = false;
            if (isWordChar(c)) {
                Token::Kind kind;
                p = scanWord(p, t.dotted, kind);
                t.kind = kind;
            } else if (c == '.' && at(p + 1) == '.' && at(p + 2) == '.') {
                p += 3;
                while (at(p) == '.') ++p;
            } else {
                ++p;
            }
            t.end = p;
            t.key = out.keys->intern(foldKey(text.substr(t.begin, t.end - t.begin)));
            t.shape = shapeOf(t);
            out.tokens.push_back(std::move(t));
        }
    }

    bool isClosing(const Token &t) const {
        if (t.kind != Token::Punct || t.length() != 1) return false;
        char c = straightened(text[t.begin]);
        return c == '"' || c == '\'' || c == ')' || c == ']' || c == '}';
    }

    // Does the full stop of token i (or the final dot of a dotted word) end
    // the sentence?
    bool fullStopEnds(std::size_t i, std::size_t dotIndex) const {
        const auto &toks = out.tokens;
        std::size_t next = dotIndex + 1;
        while (next < toks.size() && isClosing(toks[next])) ++next;
        if (next >= toks.size()) return true;
        const Token &n = toks[next];
        if (!n.spaceBefore && next == dotIndex + 1 && n.isWord()) return false;  // "a.b"
        const char first = text[n.begin];
        // Before a lower-case word only an ordinary word's full stop ends the
        // sentence ("was happy. we went"); an abbreviation's, a number's or a
        // stray one's does not ("etc. and so on").
        const bool lowerNext = isLowerLetter(first);
        if (i == dotIndex) {  // a plain full stop after word i - 1
            if (i == 0) return !lowerNext;
            const Token &w = toks[i - 1];
            if (!w.isWord() || toks[i].begin != w.end) return !lowerNext;
            if (titleAbbreviations().count(w.key)) return false;
            if (w.kind == Token::Word && w.length() == 1 && w.key != "i" && isUpperLetter(text[w.begin]))
                return false;  // an initial: "J. K. Rowling"
            if (w.key == "no" && n.kind == Token::Number) return false;
            if (otherAbbreviations().count(w.key) || (lexicon && lexicon->isAbbreviation(w.key)))
                return !isDigit(first) && !lowerNext;
            if (!lowerNext) return true;
            return w.kind == Token::Word && !shortFormsBeforeLowerCase().count(w.key);
        }
        // A dotted abbreviation: titles never end, others before a capital.
        if (titleAbbreviations().count(toks[i].key)) return false;
        return isUpperLetter(first);
    }

    void splitSentences() {
        auto &toks = out.tokens;
        // Room for the most sentences the text can have: one per line or
        // mark that may end one.
        std::size_t most = 1;
        for (const Token &t : toks)
            if (t.lineStart ||
                (t.kind == Token::Punct && t.length() == 1 &&
                 (text[t.begin] == '.' || text[t.begin] == '!' || text[t.begin] == '?')) ||
                t.dotted)
                ++most;
        out.sentences.reserve(most);
        std::size_t start = 0;
        auto close = [&](std::size_t endTok) {
            if (endTok <= start) return;
            Sentence s;
            s.firstToken = static_cast<std::int32_t>(start);
            s.endToken = static_cast<std::int32_t>(endTok);
            s.begin = toks[start].begin;
            s.end = toks[endTok - 1].end;
            out.sentences.push_back(s);
            start = endTok;
        };
        for (std::size_t i = 0; i < toks.size(); ++i) {
            const Token &t = toks[i];
            if (i > start && t.lineStart) {
                // A line break ends a sentence before a blank line, a capital,
                // a digit or a quote: a new paragraph or heading.
                char c = text[t.begin];
                if (t.paragraphStart || isUpperLetter(c) || isDigit(c) || isDoubleQuote(c) || c == '-' ||
                    byteOf(c) == 0x95)
                    close(i);
            }
            bool ends = false;
            if (t.kind == Token::Punct && t.length() == 1) {
                char c = text[t.begin];
                if (c == '!' || c == '?') ends = true;
                else if (c == '.') ends = fullStopEnds(i, i);
            } else if (t.dotted && text[t.end - 1] == '.') {
                ends = fullStopEnds(i, i);
            }
            if (!ends) continue;
            std::size_t j = i + 1;
            while (j < toks.size() && toks[j].kind == Token::Punct && toks[j].length() == 1 &&
                   !toks[j].spaceBefore) {
                char c = straightened(text[toks[j].begin]);
                if (c == '!' || c == '?' || c == '"' || c == '\'' || c == ')' || c == ']') ++j;
                else break;
            }
            close(j);
            i = j - 1;
        }
        close(toks.size());
    }
};

}  // namespace

TokenizedText tokenize(std::string_view text, const Lexicon *lexicon) {
    Scanner s;
    s.text = text;
    s.lexicon = lexicon;
    s.scanTokens();
    s.splitSentences();
    return std::move(s.out);
}

std::size_t sentenceAt(const TokenizedText &t, std::int32_t pos) {
    auto it = std::lower_bound(t.sentences.begin(), t.sentences.end(), pos,
                               [](const Sentence &s, std::int32_t p) { return s.end <= p; });
    return static_cast<std::size_t>(it - t.sentences.begin());
}

}  // namespace gramcheck
