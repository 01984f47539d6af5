/*
 * Turns one line of pattern notation into a Pattern. The line is cut at blanks into at most 60
 * words, and a recursive Parser walks them, opening a nested group at a word that begins with "("
 * and closing it at a word that ends with ")" or ")?". Every other word becomes one Element: a
 * start or end anchor, a skip of 1 to 9 tokens, or |-separated atoms (words, exact words, <tag>
 * and {tag} classes, @N back references), optionally marked ? or !. Elements other than groups are
 * numbered in reading order, and back references may name only numbers already given out.
 */
#include "pattern_parser.h"

#include <vector>

#include "charset.h"
#include "lexicon/lexicon.h"

namespace gramcheck {
namespace {

constexpr std::size_t kMaxPatternWords = 60;

// The blank-separated words of a pattern, without an allocation; one more
// than kMaxPatternWords means "too many".
struct PatternWords {
    // One slot beyond the limit lets splitBlanks store a 61st word, so parsePattern can tell an
    // over-long pattern from one of exactly 60 words.
    std::string_view items[kMaxPatternWords + 1];
    std::size_t count = 0;
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    std::string_view &operator[](std::size_t i) { return items[i]; }
};

// Stops once 61 words are stored, so words past that are never scanned; runs of blanks and tabs
// collapse, and leading or trailing blanks add no empty word.
void splitBlanks(std::string_view s, PatternWords *out) {
    std::size_t i = 0;
    while (i < s.size() && out->count <= kMaxPatternWords) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        if (j > i) out->items[out->count++] = s.substr(i, j - i);
        i = j;
    }
}

// Calls visit(part) for each part of s split at | outside <...>, until
// visit returns false; returns false then. Pattern words are read once per
// load: no vector of parts is built.
template <typename Visit> bool forEachBarPart(std::string_view s, Visit visit) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Brackets nest, so a | inside <...> or {...} is left for parseClass; a > or } with
        // nothing open is ignored rather than driving depth below zero.
        if (s[i] == '<' || s[i] == '{') ++depth;
        else if ((s[i] == '>' || s[i] == '}') && depth > 0) --depth;
        else if (s[i] == '|' && depth == 0 && i > start) {
            if (!visit(s.substr(start, i - start))) return false;
            start = i + 1;
        }
    }
    // The last part is always visited, even when empty: "a|" visits "a" and then "", which
    // parseAtom and parseClass reject.
    return visit(s.substr(start));
}

// Walks s with the same rules as the parse, so the count equals the number of visits and the
// reserve is exact.
std::size_t countBarParts(std::string_view s) {
    std::size_t n = 0;
    forEachBarPart(s, [&n](std::string_view) { return ++n, true; });
    return n;
}

bool specialClass(std::string_view name, std::uint8_t *bit) {
    static const struct {
        const char *name;
        std::uint8_t bit;
    } table[] = {{"cap", CLS_CAP},   {"lower", CLS_LOWER}, {"upper", CLS_UPPER}, {"num", CLS_NUM},
                 {"word", CLS_WORD}, {"punct", CLS_PUNCT}, {"any", CLS_ANY}};
    for (const auto &e : table)
        if (name == e.name) {
            *bit = e.bit;
            return true;
        }
    return false;
}

// Each |-separated alternative becomes one ClassTerm whose dot-separated names all apply together,
// required or, with a leading !, forbidden: "cap.!num" requires CLS_CAP and forbids CLS_NUM in one
// term. A name that is neither a reserved class nor a known tag fails the whole class.
bool parseClass(std::string_view body, Atom *atom, std::string *error) {
    atom->type = Atom::Class;
    atom->terms.reserve(countBarParts(body));
    return forEachBarPart(body, [&](std::string_view alt) {
        ClassTerm term;
        std::size_t i = 0;
        if (alt.empty()) {
            *error = "empty class in <" + std::string(body) + ">";
            return false;
        }
        // The <= lets the segment after the last dot be read; j + 1 then passes alt.size() and
        // ends the loop.
        while (i <= alt.size()) {
            std::size_t j = alt.find('.', i);
            if (j == std::string_view::npos) j = alt.size();
            std::string_view name = alt.substr(i, j - i);
            bool negate = !name.empty() && name[0] == '!';
            if (negate) name.remove_prefix(1);
            std::uint8_t bit = 0;
            std::uint32_t tag = 0;
            if (specialClass(name, &bit)) {
                (negate ? term.forbidClasses : term.requireClasses) |= bit;
            } else if ((tag = tagFromName(name)) != 0) {
                (negate ? term.forbidTags : term.requireTags) |= tag;
            } else {
                *error = "unknown tag \"" + std::string(name) + "\" in <" + std::string(body) + ">";
                return false;
            }
            i = j + 1;
        }
        atom->terms.push_back(term);
        return true;
    });
}

// A lone "@", "=", "<" or ">" fails every special test below and becomes an ordinary word.
bool parseAtom(std::string_view s, Atom *atom, std::string *error) {
    if (s.empty()) {
        *error = "empty word in an alternative";
        return false;
    }
    if (s.size() >= 3 && s.front() == '<' && s.back() == '>')
        return parseClass(s.substr(1, s.size() - 2), atom, error);
    // {...}: the same tags, asked of the class the word was given in context.
    if (s.size() >= 3 && s.front() == '{' && s.back() == '}') {
        if (!parseClass(s.substr(1, s.size() - 2), atom, error)) return false;
        for (ClassTerm &t : atom->terms) t.chosen = true;
        return true;
    }
    if (s[0] == '@' && s.size() > 1) {
        int n = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            // The bound is tested before each digit is added, so at most three digits pass: "@999"
            // is read, "@1000" is refused.
            if (!isDigit(s[i]) || n > 99) {
                *error = "bad back reference \"" + std::string(s) + "\"";
                return false;
            }
            n = n * 10 + (s[i] - '0');
        }
        atom->type = Atom::Backref;
        atom->ref = n;
        return true;
    }
    if (s[0] == '=' && s.size() > 1) {
        std::string_view w = s.substr(1);
        // ="x" and =x give the same exact text; quotes are stripped only when both ends have one.
        if (w.size() >= 2 && w.front() == '"' && w.back() == '"') w = w.substr(1, w.size() - 2);
        if (w.empty()) {
            *error = "empty exact word";
            return false;
        }
        atom->type = Atom::Exact;
        atom->text = std::string(w);
        for (char &c : atom->text) c = straightened(c);
        return true;
    }
    // A bracket inside a longer word means a class left open, such as "<noun"; a single "<" or ">"
    // stays a punctuation word.
    if (s.find('<') != std::string_view::npos || s.find('>') != std::string_view::npos) {
        if (s.size() > 1) {
            *error = "malformed class \"" + std::string(s) + "\"";
            return false;
        }
    }
    atom->type = Atom::Word;
    atom->text = foldKey(s);
    return true;
}

// Computes the shape every alternative demands: each alternative yields its own required bits and
// only the bits all share survive. A word or exact atom asks for CLS_WORD when its folded text
// starts with a letter or digit, else CLS_PUNCT; a class asks for its required classes minus
// CLS_NUM, plus CLS_WORD when it names a tag. A back reference yields 0 and clears the result.
std::uint8_t requiredShape(const Element &e) {
    std::uint8_t need = 0xFF;
    for (const Atom &a : e.alternatives) {
        std::uint8_t r = 0;
        if (a.type == Atom::Word || a.type == Atom::Exact) {
            const std::string key = foldedKey(a);
            char c = key.empty() ? ' ' : key[0];
            r = isLetter(c) || isDigit(c) ? CLS_WORD : CLS_PUNCT;
        } else if (a.type == Atom::Class) {
            r = 0xFF;
            for (const ClassTerm &t : a.terms)
                r &=
                    static_cast<std::uint8_t>((t.requireClasses & ~CLS_NUM) | (t.requireTags ? CLS_WORD : 0));
        }
        need &= r;
    }
    // An element with no alternatives leaves need at 0xFF, reported as 0: no demand.
    return need == 0xFF ? 0 : need;
}

// The word tokens a match of the sequence must take: each element that
// needs a word takes a token of its own.
int wordsNeeded(const std::vector<Element> &seq) {
    int n = 0;
    for (const Element &e : seq) {
        // Optional elements and optional groups may match nothing, so they add no required word;
        // skips and anchors never count.
        if (e.optional) continue;
        if (e.kind == Element::Atoms && (e.needShape & CLS_WORD)) ++n;
        if (e.kind == Element::Group) n += wordsNeeded(e.children);
    }
    return n;
}

// Holds one parse: words are consumed through next, and position numbers anchors, skips and atom
// elements from 1 in reading order, leaving groups unnumbered.
struct Parser {
    PatternWords words;
    std::size_t next = 0;
    int position = 0;
    std::string *error;

    bool parseSequence(std::vector<Element> *out, bool inGroup) {
        while (next < words.size()) {
            std::string_view w = words[next];
            // "(x" opens a group; a lone "(" is the mark itself.
            if (w.size() > 1 && w[0] == '(') {
                words[next] = w.substr(1);
                Element g;
                g.kind = Element::Group;
                if (!parseSequence(&g.children, true)) return false;
                if (g.children.empty()) {
                    *error = "empty group";
                    return false;
                }
                // The closing word told us whether the group is optional.
                g.optional = groupOptional;
                // Reset so that a later group closed with a plain ")" is not taken as optional.
                groupOptional = false;
                out->push_back(std::move(g));
                continue;
            }
            bool closes = false;
            bool closeOptional = false;
            // Only inside a group does a trailing ")" close it; at top level "x)" stays a word.
            if (inGroup && w.size() > 1) {
                if (w.size() > 2 && w.substr(w.size() - 2) == ")?") {
                    closes = closeOptional = true;
                    w.remove_suffix(2);
                } else if (w.back() == ')') {
                    closes = true;
                    w.remove_suffix(1);
                }
            }
            ++next;
            if (!w.empty()) {
                Element e;
                // Only the first token element is kept as written (rules.h).
                bool first = !inGroup;
                for (const Element &before : *out) first = first && before.kind == Element::Start;
                if (first) e.source = std::string(w);
                if (!parseElement(w, &e)) return false;
                out->push_back(std::move(e));
            }
            if (closes) {
                groupOptional = closeOptional;
                return true;
            }
        }
        // Running out of words inside a group means its ")" never came.
        if (inGroup) {
            *error = "group not closed with )";
            return false;
        }
        return true;
    }

    // Carries the closing word's ? from the inner parseSequence back to the caller, which reads it
    // right after that call returns.
    bool groupOptional = false;

    bool parseElement(std::string_view w, Element *e) {
        if (w == "<start>" || w == "<end>") {
            e->kind = w == "<start>" ? Element::Start : Element::End;
            e->position = ++position;
            return true;
        }
        if (w.size() >= 2 && w[0] == '*') {
            if (w.size() != 2 || w[1] < '1' || w[1] > '9') {
                *error = "skip must be *1 to *9: \"" + std::string(w) + "\"";
                return false;
            }
            e->kind = Element::Skip;
            e->skipMax = w[1] - '0';
            e->position = ++position;
            return true;
        }
        // The ? suffix is taken before the ! prefix, so "!x?" is an optional negated x; a
        // one-character word keeps its ? or ! as text.
        if (w.size() > 1 && w.back() == '?') {
            e->optional = true;
            w.remove_suffix(1);
        }
        if (w.size() > 1 && w[0] == '!') {
            e->negated = true;
            w.remove_prefix(1);
        }
        e->kind = Element::Atoms;
        e->alternatives.reserve(countBarParts(w));
        const bool read = forEachBarPart(w, [&](std::string_view alt) {
            e->alternatives.emplace_back();
            Atom &a = e->alternatives.back();
            if (!parseAtom(alt, &a, error)) return false;
            // position still counts only the elements before this one, so "@2" in the second
            // element is refused; anchors and skips are counted too.
            if (a.type == Atom::Backref && (a.ref < 1 || a.ref > position)) {
                *error = "back reference @" + std::to_string(a.ref) + " names no earlier token";
                return false;
            }
            return true;
        });
        if (!read) return false;
        // A negated element demands no shape of the token it tests.
        e->needShape = e->negated ? 0 : requiredShape(*e);
        e->position = ++position;
        return true;
    }
};

}  // namespace

// *out is replaced only when the whole line parses; on failure it keeps its old value.
bool parsePattern(std::string_view text, Pattern *out, std::string *error) {
    Parser p;
    splitBlanks(text, &p.words);
    p.error = error;
    if (p.words.empty()) {
        *error = "empty pattern";
        return false;
    }
    if (p.words.size() > kMaxPatternWords) {
        *error = "pattern longer than 60 tokens";
        return false;
    }
    Pattern pat;
    // Elements are large: no moves while the pattern is read.
    pat.elements.reserve(p.words.size());
    if (!p.parseSequence(&pat.elements, false)) return false;
    pat.positions = p.position;
    pat.wordsNeeded = wordsNeeded(pat.elements);
    bool any = false;
    // Anchors alone take no token, so "<start> <end>" is refused; a group counts as taking one.
    for (const Element &e : pat.elements)
        if (e.kind != Element::Start && e.kind != Element::End) any = true;
    if (!any) {
        *error = "pattern matches no token";
        return false;
    }
    *out = std::move(pat);
    return true;
}

}  // namespace gramcheck
