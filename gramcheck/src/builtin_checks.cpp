#include "builtin_checks.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "article_sound.h"
#include "charset.h"
#include "run_on.h"

namespace gramcheck {
namespace {

char markAt(std::string_view text, const Token &t) {
    return t.kind == Token::Punct && t.length() == 1 ? straightened(text[t.begin]) : '\0';
}

bool hasInnerCapital(std::string_view w) {
    for (std::size_t i = 1; i < w.size(); ++i)
        if (isUpperLetter(w[i])) return true;
    return false;
}

bool allLower(std::string_view w) {
    bool letter = false;
    for (char c : w) {
        if (isUpperLetter(c)) return false;
        letter = letter || isLetter(c);
    }
    return letter;
}

std::string capitalized(std::string_view w) {
    std::string s(w);
    if (!s.empty()) s[0] = toUpper(s[0]);
    return s;
}

// Doubles that are good English: "had had", "that that".
bool acceptedDouble(const std::string &key) {
    static const std::unordered_set<std::string> ok = {"had",  "that", "do", "bye",   "no",
                                                       "very", "so",   "ha", "knock", "far"};
    return ok.count(key) != 0;
}

// "is is" and "was was" are good English only where the first verb closes
// a clause that is the subject: "What it is is clear." The clause starts
// with a wh-word earlier in the same stretch of the sentence (no
// punctuation between). whBefore: such a wh-word comes before the verb.
bool closesWhSubjectClause(const SentenceContext &ctx, int verb, bool whBefore) {
    const std::string &key = ctx.token(verb).key;
    return whBefore && (key == "is" || key == "was");
}

bool isWhWord(const std::string &key) {
    static const std::unordered_set<std::string> wh = {"what",  "whatever", "who", "whoever",
                                                       "where", "when",     "why", "how"};
    // Asked of every word: most are settled by their first letter.
    return !key.empty() && (key[0] == 'w' || key[0] == 'h') && wh.count(key) != 0;
}

// One pass over the sentence: whether the stretch so far holds a wh-word is
// carried along, not looked up again for every pair, so that a sentence of
// thousands of doubled words costs no more than any other.
void doubledWords(const SentenceContext &ctx, std::vector<BuiltinFinding> *out) {
    bool whInStretch = false;  // in the stretch of words before token i - 1
    // A pair may straddle the cut between two pieces of an over-long
    // sentence; a real sentence boundary never has only blanks between.
    for (int i = std::max(ctx.first(), 1); i < ctx.end(); ++i) {
        const Token &a = ctx.token(i - 1);
        const Token &b = ctx.token(i);
        const bool whBeforeA = whInStretch;
        whInStretch = a.isWord() && (whInStretch || isWhWord(a.key));
        if (a.kind != Token::Word || b.kind != Token::Word || a.key != b.key) continue;
        if (acceptedDouble(a.key) || closesWhSubjectClause(ctx, i - 1, whBeforeA)) continue;
        // Only blanks between: "the the", not "the, the" nor a line break.
        bool blanksOnly = true;
        for (int p = a.end; p < b.begin; ++p)
            if (ctx.text()[p] != ' ' && ctx.text()[p] != '\t') blanksOnly = false;
        if (!blanksOnly || b.begin == a.end) continue;
        out->push_back({BuiltinCheck::DoubledWord, a.begin, b.end, {std::string(ctx.tokenText(i - 1))}});
    }
}

void sentenceStart(const SentenceContext &ctx, std::vector<BuiltinFinding> *out) {
    // A text that begins with whitespace continues a sentence (see gramcheck.h).
    if (ctx.first() == 0 && !ctx.text().empty() && std::isspace(static_cast<unsigned char>(ctx.text()[0])))
        return;
    int i = ctx.first();
    while (i < ctx.end() && !ctx.token(i).isWord()) {
        char c = markAt(ctx.text(), ctx.token(i));
        if (c != '"' && c != '\'' && c != '(' && c != '[') return;
        ++i;
    }
    if (i >= ctx.end()) return;
    const Token &t = ctx.token(i);
    std::string_view w = ctx.tokenText(i);
    if (t.kind != Token::Word || !isLowerLetter(w[0]) || hasInnerCapital(w)) return;
    if (t.dotted) return;  // "e.g." opening a fragment
    // The sentence before ended with a colon-like mark we do not split at,
    // or this is a list item after a number: leave those alone.
    if (i > 0 && ctx.first() > 0) {
        const Token &prev = ctx.token(ctx.first() - 1);
        char pc = markAt(ctx.text(), prev);
        if (pc != '.' && pc != '!' && pc != '?' && pc != '"' && pc != '\'' && pc != ')' &&
            !t.paragraphStart && !t.lineStart)
            return;
    }
    out->push_back({BuiltinCheck::SentenceStartCapital, t.begin, t.end, {capitalized(w)}});
}

void lowercaseI(const SentenceContext &ctx, std::vector<BuiltinFinding> *out) {
    for (int i = ctx.first(); i < ctx.end(); ++i) {
        const Token &t = ctx.token(i);
        if (t.kind != Token::Word) continue;
        std::string_view w = ctx.tokenText(i);
        if (w.empty() || w[0] != 'i') continue;
        bool pronoun = w.size() == 1;
        if (!pronoun && w.size() >= 3 && isApostrophe(w[1])) {
            std::string rest = foldKey(w.substr(2));
            pronoun = rest == "m" || rest == "ve" || rest == "ll" || rest == "d";
        }
        if (!pronoun) continue;
        // "(i)" as a list marker, "i." as a numeral: not the pronoun.
        if (i > ctx.first() && markAt(ctx.text(), ctx.token(i - 1)) == '(') continue;
        if (i + 1 < ctx.tokenCount() && w.size() == 1) {
            const Token &n = ctx.token(i + 1);
            char nc = markAt(ctx.text(), n);
            if (n.begin == t.end && (nc == ')' || nc == '.' || nc == '-')) continue;
        }
        out->push_back({BuiltinCheck::LowercaseI, t.begin, t.end, {capitalized(w)}});
    }
}

void quotePunctuation(const RuleSet &rules, const SentenceContext &ctx, int last,
                      std::vector<BuiltinFinding> *out) {
    bool inside = rules.hasCheck(BuiltinCheck::PunctInsideQuotes);
    bool outside = rules.hasCheck(BuiltinCheck::PunctOutsideQuotes);
    std::string_view text = ctx.text();
    for (int i = ctx.first(); i < last; ++i) {
        const Token &q = ctx.token(i);
        if (q.kind != Token::Punct || markAt(text, q) != '"') continue;
        // "word", -> "word,"
        if (inside && i + 1 < ctx.tokenCount()) {
            const Token &p = ctx.token(i + 1);
            char pc = markAt(text, p);
            bool closing =
                byteOf(text[q.begin]) == 0x94 || (text[q.begin] == '"' && i > ctx.first() && !q.spaceBefore);
            if (closing && (pc == ',' || pc == '.') && p.begin == q.end) {
                std::string qs(1, text[q.begin]), ps(1, text[p.begin]);
                out->push_back({BuiltinCheck::PunctInsideQuotes, q.begin, p.end, {ps + qs, ps, qs}});
            }
        }
        // "word;" -> "word";
        if (outside && i > ctx.first()) {
            const Token &p = ctx.token(i - 1);
            char pc = markAt(text, p);
            bool closing = byteOf(text[q.begin]) == 0x94 || (text[q.begin] == '"' && !q.spaceBefore);
            if (closing && (pc == ';' || pc == ':') && q.begin == p.end) {
                std::string qs(1, text[q.begin]), ps(1, text[p.begin]);
                out->push_back({BuiltinCheck::PunctOutsideQuotes, p.begin, q.end, {qs + ps, ps, qs}});
            }
        }
    }
}

// Words that are proper only in some of their senses: the lower-case form
// is usually the common word.
bool commonWordToo(const std::string &key) {
    static const std::unordered_set<std::string> common = {
        "may",       "march",    "august",     "china",     "turkey",   "polish",   "jersey",
        "guinea",    "lent",     "sun",        "wed",       "sat",      "mar",      "jan",
        "japan",     "bond",     "french",     "swiss",     "dutch",    "scotch",   "roman",
        "italic",    "india",    "cologne",    "champagne", "bohemian", "spartan",  "platonic",
        "herculean", "quixotic", "utopian",    "venetian",  "oriental", "catholic", "biblical",
        "christian", "democrat", "republican", "mosaic",    "gothic",   "arabic"};
    return common.count(key) != 0;
}

void properAdjectives(const SentenceContext &ctx, std::vector<BuiltinFinding> *out) {
    for (int i = ctx.first(); i < ctx.end(); ++i) {
        const Token &t = ctx.token(i);
        if (t.kind != Token::Word || t.dotted) continue;
        std::string_view w = ctx.tokenText(i);
        // The tags first: they are known per token, and rule out most words
        // before the look-up in the list of common words.
        std::uint32_t tags = ctx.info(i).tags;
        if (!(tags & PROPER) || (tags & UNKNOWN)) continue;
        if (tags & (VERB | MODAL | AUX | PREP | CONJ | DET | PRON | ADV)) continue;
        if (!allLower(w) || commonWordToo(t.key)) continue;
        out->push_back({BuiltinCheck::ProperAdjective, t.begin, t.end, {capitalized(w)}});
    }
}

}  // namespace

BuiltinCheck builtinCheckFromName(std::string_view name) {
    static const struct {
        const char *name;
        BuiltinCheck check;
    } table[] = {
        {"DOUBLED_WORD", BuiltinCheck::DoubledWord},
        {"SENTENCE_START_CAPITAL", BuiltinCheck::SentenceStartCapital},
        {"LOWERCASE_I", BuiltinCheck::LowercaseI},
        {"UNBALANCED_PARENS", BuiltinCheck::UnbalancedParens},
        {"UNBALANCED_QUOTES", BuiltinCheck::UnbalancedQuotes},
        {"PUNCT_INSIDE_QUOTES", BuiltinCheck::PunctInsideQuotes},
        {"PUNCT_OUTSIDE_QUOTES", BuiltinCheck::PunctOutsideQuotes},
        {"PROPER_ADJECTIVE", BuiltinCheck::ProperAdjective},
        {"ARTICLE_SOUND", BuiltinCheck::ArticleSound},
        {"RUN_ON", BuiltinCheck::RunOn},
    };
    for (const auto &e : table)
        if (name == e.name) return e.check;
    return BuiltinCheck::None;
}

void runSentenceChecks(const RuleSet &rules, const SentenceContext &ctx, std::vector<BuiltinFinding> *out) {
    if (rules.hasCheck(BuiltinCheck::DoubledWord)) doubledWords(ctx, out);
    if (rules.hasCheck(BuiltinCheck::SentenceStartCapital)) sentenceStart(ctx, out);
    if (rules.hasCheck(BuiltinCheck::LowercaseI)) lowercaseI(ctx, out);
    if (rules.hasCheck(BuiltinCheck::PunctInsideQuotes) || rules.hasCheck(BuiltinCheck::PunctOutsideQuotes)) {
        // A closing quote may sit just past the sentence's last token.
        int last = ctx.end();
        if (last < ctx.tokenCount() && markAt(ctx.text(), ctx.token(last)) == '"' &&
            !ctx.token(last).spaceBefore)
            ++last;
        quotePunctuation(rules, ctx, last, out);
    }
    if (rules.hasCheck(BuiltinCheck::ProperAdjective)) properAdjectives(ctx, out);
    if (rules.hasCheck(BuiltinCheck::ArticleSound)) articleSounds(ctx, out);
    if (rules.hasCheck(BuiltinCheck::RunOn)) runOnSentences(ctx, out);
}

void runParagraphChecks(const RuleSet &rules, std::string_view text, const std::vector<Token> &tokens,
                        std::vector<bool> *unbalanced) {
    bool parens = rules.hasCheck(BuiltinCheck::UnbalancedParens);
    bool quotes = rules.hasCheck(BuiltinCheck::UnbalancedQuotes);
    unbalanced->clear();
    if (!parens && !quotes) return;
    unbalanced->assign(tokens.size(), false);
    auto mark = [&](std::size_t k) { (*unbalanced)[k] = true; };
    std::size_t i = 0;
    std::vector<std::uint32_t> open;  // open brackets of the paragraph
    std::vector<std::uint32_t> curlyOpen;
    // Room for every opening mark of the text, taken at once: a growing
    // stack would briefly take three times its size, and room it never
    // reaches costs no memory.
    std::size_t openings = 0, curlyOpenings = 0;
    for (const Token &t : tokens) {
        if (t.kind != Token::Punct || t.length() != 1) continue;
        const unsigned char c = byteOf(text[t.begin]);
        openings += c == '(' || c == '[' || c == '{';
        curlyOpenings += c == 0x93;
    }
    if (parens) open.reserve(openings);
    if (quotes) curlyOpen.reserve(curlyOpenings);
    while (i < tokens.size()) {
        std::size_t end = i + 1;
        while (end < tokens.size() && !tokens[end].paragraphStart && !tokens[end].lineStart) ++end;
        open.clear();
        curlyOpen.clear();
        std::size_t straightCount = 0, lastStraight = 0;
        for (std::size_t k = i; k < end; ++k) {
            const Token &t = tokens[k];
            if (t.kind != Token::Punct || t.length() != 1) continue;
            unsigned char c = byteOf(text[t.begin]);
            if (parens && (c == '(' || c == '[' || c == '{')) {
                open.push_back(static_cast<std::uint32_t>(k));
            } else if (parens && (c == ')' || c == ']' || c == '}')) {
                char want = c == ')' ? '(' : c == ']' ? '[' : '{';
                // "1)" or "a)" opening a line: a list marker, not a bracket.
                bool marker = k == i + 1 && tokens[i].isWord() && tokens[i].length() <= 2;
                if (!open.empty() && text[tokens[open.back()].begin] == want) open.pop_back();
                else if (!marker) mark(k);
            } else if (quotes && c == '"') {
                ++straightCount;
                lastStraight = k;
            } else if (quotes && c == 0x93) {
                curlyOpen.push_back(static_cast<std::uint32_t>(k));
            } else if (quotes && c == 0x94) {
                if (!curlyOpen.empty()) curlyOpen.pop_back();
                else mark(k);
            }
        }
        for (std::uint32_t k : open) mark(k);
        for (std::uint32_t k : curlyOpen) mark(k);
        if (straightCount % 2 == 1) mark(lastStraight);
        i = end;
    }
}

void markFindingsIn(std::string_view text, const std::vector<Token> &tokens,
                    const std::vector<bool> &unbalanced, int first, int end,
                    std::vector<BuiltinFinding> *out) {
    if (unbalanced.empty()) return;
    std::size_t count = 0;
    for (int k = first; k < end; ++k) count += unbalanced[k];
    out->reserve(out->size() + count);
    for (int k = first; k < end; ++k) {
        if (!unbalanced[k]) continue;
        const Token &t = tokens[k];
        const char c = text[t.begin];
        const BuiltinCheck check = c == '(' || c == '[' || c == '{' || c == ')' || c == ']' || c == '}'
                                       ? BuiltinCheck::UnbalancedParens
                                       : BuiltinCheck::UnbalancedQuotes;
        out->push_back({check, t.begin, t.end, {std::string(1, c)}});
    }
}

}  // namespace gramcheck
