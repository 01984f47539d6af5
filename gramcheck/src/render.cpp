/*
 * Fills a rule's replace and message templates for one finding. Replacement alternatives are split
 * at -OR-, each has $N replaced by token text (optionally inflected or recased by a :form suffix),
 * takes the flagged text's capitalisation and is kept once. fitArticle may widen a finding back
 * over a preceding "a" or "an" when an alternative needs the other article; findingAlternatives
 * then gives each alternative the article that suits it. renderMessage puts the flagged text and
 * the joined alternatives into the message.
 */
#include "render.h"

#include <algorithm>

#include "article_sound.h"
#include "charset.h"
#include "verb_number.h"

namespace gramcheck {
namespace {

// Pieces are trimmed of spaces only, not tabs, and empty pieces are kept: "x -OR- " gives "x" and
// "", the latter meaning a deletion.
std::vector<std::string> splitAlternatives(const std::string &s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = s.find("-OR-", start);
        std::string piece = s.substr(start, at == std::string::npos ? std::string::npos : at - start);
        std::size_t b = piece.find_first_not_of(' ');
        std::size_t e = piece.find_last_not_of(' ');
        out.push_back(b == std::string::npos ? std::string() : piece.substr(b, e - b + 1));
        if (at == std::string::npos) break;
        start = at + 4;
    }
    return out;
}

// Maps a :form suffix to its tag; "presprt", "prespart" and "ing" all give PRESPART, and 0 means
// the name is no inflection.
std::uint32_t formTag(const std::string &form) {
    static const struct {
        const char *name;
        std::uint32_t tag;
    } forms[] = {{"pres3", PRES3},      {"base", BASE},         {"past", PAST},    {"pastpart", PASTPART},
                 {"presprt", PRESPART}, {"prespart", PRESPART}, {"ing", PRESPART}, {"sing", SING},
                 {"plur", PLUR},        {"comp", COMP},         {"super", SUPER}};
    for (const auto &f : forms)
        if (form == f.name) return f.tag;
    return 0;
}

// Expands $N and $N:form; false when an inflection cannot be formed.
bool expand(const std::string &tmpl, const std::vector<std::string> &values, const Lexicon *lexicon,
            std::string *out) {
    out->clear();
    for (std::size_t i = 0; i < tmpl.size(); ++i) {
        // A $ with no digit after it is copied as text, so "$x" and a final "$" stay literal.
        if (tmpl[i] != '$' || i + 1 >= tmpl.size() || !isDigit(tmpl[i + 1])) {
            out->push_back(tmpl[i]);
            continue;
        }
        std::size_t j = i + 1;
        int n = 0;
        while (j < tmpl.size() && isDigit(tmpl[j]) && n < 100) n = n * 10 + (tmpl[j++] - '0');
        // A number outside 1..values.size(), $0 included, expands to nothing rather than failing.
        std::string value = n >= 1 && n <= static_cast<int>(values.size()) ? values[n - 1] : std::string();
        // A letter must follow the colon, so in "$1:" or "$1:2" the colon stays text.
        if (j < tmpl.size() && tmpl[j] == ':' && j + 1 < tmpl.size() && isLetter(tmpl[j + 1])) {
            std::size_t k = j + 1;
            while (k < tmpl.size() && (isLetter(tmpl[k]) || isDigit(tmpl[k]))) ++k;
            std::string form = tmpl.substr(j + 1, k - j - 1);
            j = k;
            // An unknown form name is consumed and the value is inserted unchanged.
            if (form == "lower") value = lowerCopy(value);
            else if (form == "upper") value = upperCopy(value);
            else if (form == "cap") {
                if (!value.empty()) value[0] = toUpper(value[0]);
            } else if (std::uint32_t tag = formTag(form)) {
                // PAST goes through beInThePast and other tags through verbWithNumber; the lexicon
                // is asked only when that yields nothing, and a still-empty result drops the whole
                // alternative.
                std::string inflected = tag == PAST ? beInThePast(value) : verbWithNumber(value, tag);
                if (inflected.empty() && lexicon) inflected = lexicon->inflect(value, tag);
                if (inflected.empty()) return false;
                value = inflected;
            }
        }
        *out += value;
        // The loop's increment then lands on j, the first character after the reference.
        i = j - 1;
    }
    return true;
}

// Copies the flagged text's case: more than one letter and none lowercase gives all capitals
// ("THEIR" gives "THERE"), a capital first letter capitalises just the alternative's first letter,
// anything else leaves the alternative as rendered, never lowered. Flagged text without letters
// changes nothing.
void matchCase(std::string_view flagged, std::string *alt) {
    int letters = 0;
    bool anyLower = false;
    for (char c : flagged)
        if (isLetter(c)) {
            ++letters;
            anyLower = anyLower || isLowerLetter(c);
        }
    std::size_t first = 0;
    while (first < flagged.size() && !isLetter(flagged[first])) ++first;
    if (first == flagged.size()) return;
    if (letters > 1 && !anyLower) {
        *alt = upperCopy(*alt);
    } else if (isUpperLetter(flagged[first])) {
        for (char &c : *alt)
            if (isLetter(c)) {
                c = toUpper(c);
                break;
            }
    }
}

}  // namespace

std::vector<std::string> renderReplacements(const Rule &rule, const std::vector<std::string> &values,
                                            std::string_view flagged, const Lexicon *lexicon) {
    std::vector<std::string> out;
    if (rule.replace.empty()) return out;
    for (const std::string &tmpl : splitAlternatives(rule.replace)) {
        std::string alt;
        // An alternative whose inflection cannot be formed is dropped rather than shown
        // half-filled.
        if (!expand(tmpl, values, lexicon, &alt)) continue;
        matchCase(flagged, &alt);
        if (std::find(out.begin(), out.end(), alt) == out.end()) out.push_back(alt);
    }
    // One empty alternative stands for "delete"; keep it only when alone.
    if (out.size() > 1) out.erase(std::remove(out.begin(), out.end(), std::string()), out.end());
    return out;
}

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The first word of s ("" when s holds none).
std::string_view firstWord(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && !isLetter(s[b]) && !isDigit(s[b])) ++b;
    std::size_t e = b;
    while (e < s.size() && (isLetter(s[e]) || isDigit(s[e]) || s[e] == '-' || s[e] == '\'')) ++e;
    return s.substr(b, e - b);
}

// Where the article "a"/"an" right before `at` begins (only blanks
// between), or -1.
int articleBefore(std::string_view text, int at) {
    int i = at;
    while (i > 0 && isSpace(text[static_cast<std::size_t>(i) - 1])) --i;
    // At least one blank must separate the article from the span; an "a" glued to the span is not
    // taken.
    if (i == at) return -1;
    int w = i;
    while (w > 0 && isLetter(text[static_cast<std::size_t>(w) - 1])) --w;
    std::string word =
        lowerCopy(std::string(text.substr(static_cast<std::size_t>(w), static_cast<std::size_t>(i - w))));
    if (word != "a" && word != "an") return -1;
    // A digit or apostrophe before the letters, as in "5a", means they are not an article; letters
    // cannot precede them since the backward scan took them all.
    if (w > 0 &&
        (isDigit(text[static_cast<std::size_t>(w) - 1]) || text[static_cast<std::size_t>(w) - 1] == '\''))
        return -1;
    return w;
}

// The article for a phrase that starts with `word`; `written` when the
// sound does not tell.
std::string articleFor(std::string_view word, const std::string &written) {
    // An unsure sound keeps whatever article was written, so doubt never changes it.
    Sound s = word.empty() ? Sound::Unsure : initialSound(word);
    if (s == Sound::Unsure) return written;
    return s == Sound::Vowel ? "an" : "a";
}

// What follows an alternative in the text: for a deletion, the next word
// decides the article.
std::string_view wordAfter(std::string_view text, int end) {
    return firstWord(text.substr(static_cast<std::size_t>(end)));
}

}  // namespace

// Runs once per finding, since a set ownBegin means the span was already widened. Trace: in "a big
// owl" with "big " flagged and a deletion, "big" agrees with "a"; the word after the span is
// "owl", and if its sound is a vowel, articleFor gives "an", so begin moves back to "a".
void fitArticle(std::string_view text, const Rule &rule, const Lexicon *lexicon, Finding *f) {
    if (rule.replace.empty() || f->ownBegin >= 0) return;
    const int article = articleBefore(text, f->begin);
    if (article < 0) return;
    // written is "an" when the letter after the article is n or N, else "a", lowercased either
    // way.
    std::string written = lowerCopy(std::string(
        text.substr(static_cast<std::size_t>(article),
                    static_cast<std::size_t>(text[static_cast<std::size_t>(article) + 1] == 'n' ||
                                                     text[static_cast<std::size_t>(article) + 1] == 'N'
                                                 ? 2
                                                 : 1))));
    const std::string_view flagged =
        text.substr(static_cast<std::size_t>(f->begin), static_cast<std::size_t>(f->end - f->begin));
    // The article must fit the flagged text as written; a rule that
    // corrects the article itself is not second-guessed.
    if (articleFor(firstWord(flagged), written) != written) return;
    // One alternative that needs the other article is enough to widen; findingAlternatives then
    // fits each alternative separately.
    for (const std::string &alt : renderReplacements(rule, f->values, flagged, lexicon)) {
        std::string_view w = alt.empty() ? wordAfter(text, f->end) : firstWord(alt);
        if (articleFor(w, written) != written) {
            // ownBegin keeps the rule's span so alternatives are still rendered and recased
            // against the flagged words, not the article.
            f->ownBegin = f->begin;
            f->begin = article;
            return;
        }
    }
}

std::vector<std::string> findingAlternatives(std::string_view text, const Rule &rule, const Finding &f,
                                             const Lexicon *lexicon) {
    if (f.ownBegin < 0)
        return renderReplacements(
            rule, f.values,
            text.substr(static_cast<std::size_t>(f.begin), static_cast<std::size_t>(f.end - f.begin)),
            lexicon);
    const std::string_view own =
        text.substr(static_cast<std::size_t>(f.ownBegin), static_cast<std::size_t>(f.end - f.ownBegin));
    // The article is read back from the widened span; its lowercase is the fallback for an unsure
    // sound, and a capital in the text is carried onto the fitted article.
    const std::string_view article = firstWord(text.substr(static_cast<std::size_t>(f.begin)));
    const std::string written = lowerCopy(std::string(article));
    std::vector<std::string> out;
    for (const std::string &alt : renderReplacements(rule, f.values, own, lexicon)) {
        std::string_view w = alt.empty() ? wordAfter(text, f.end) : firstWord(alt);
        std::string fitted = articleFor(w, written);
        if (isUpperLetter(article[0])) fitted[0] = toUpper(fitted[0]);
        // For a deletion the result is the bare article, which replaces the article and the
        // deleted words together.
        std::string whole = alt.empty() ? fitted : fitted + " " + alt;
        if (std::find(out.begin(), out.end(), whole) == out.end()) out.push_back(whole);
    }
    return out;
}

std::string joinAlternatives(const std::vector<std::string> &alternatives) {
    std::string s;
    for (std::size_t i = 0; i < alternatives.size(); ++i) {
        if (i) s += " -OR- ";
        s += alternatives[i];
    }
    return s;
}

std::string renderMessage(const Rule &rule, std::string_view flagged,
                          const std::vector<std::string> &alternatives,
                          const std::vector<std::string> &values, const Lexicon *lexicon) {
    std::string subject(flagged);
    // For a doubled word %s names the first token's text rather than the whole span, so the word
    // appears once.
    if (rule.builtin == BuiltinCheck::DoubledWord && !values.empty()) subject = values[0];
    std::string m;
    // If an inflection in the message cannot be formed, the message is used unexpanded, $N marks
    // included.
    if (!expand(rule.message, values, lexicon, &m)) m = rule.message;
    std::string out;
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (m[i] == '%' && i + 1 < m.size() && m[i + 1] == 's') {
            out += subject;
            ++i;
        } else if (m[i] == '%' && i + 1 < m.size() && m[i + 1] == 'r') {
            // Inside quotes, each alternative gets its own: "because" or "since".
            bool quoted = i > 0 && m[i - 1] == '"' && i + 2 < m.size() && m[i + 2] == '"';
            for (std::size_t k = 0; k < alternatives.size(); ++k) {
                if (k) out += quoted ? "\" or \"" : " or ";
                out += alternatives[k];
            }
            ++i;
        } else {
            // A % followed by anything but s or r is copied as is.
            out += m[i];
        }
    }
    return out;
}

}  // namespace gramcheck
