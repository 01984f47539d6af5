#include "run_on.h"

#include <string>
#include <unordered_set>

#include "charset.h"

namespace gramcheck {
namespace {

// Words that make the clause before a comma dependent, or join clauses.
const std::unordered_set<std::string> &joiningWords() {
    static const std::unordered_set<std::string> words = {
        "that",  "if",     "when",  "whenever", "because", "although", "though",  "while",    "since",
        "until", "unless", "after", "before",   "as",      "once",     "where",   "wherever", "whether",
        "which", "who",    "whom",  "whose",    "what",    "whatever", "whoever", "however",  "whichever",
        "and",   "but",    "or",    "nor",      "so",      "yet",      "not",     "even",     "than",
        "how",   "why",    "till",  "lest",     "whereas", "besides"};
    return words;
}

const std::unordered_set<std::string> &reportingVerbs() {
    static const std::unordered_set<std::string> words = {
        "said",      "says",     "say",      "asked",    "asks",      "replied",   "thought",  "think",
        "explained", "added",    "wrote",    "answered", "shouted",   "whispered", "cried",    "told",
        "admitted",  "agreed",   "argued",   "claimed",  "continued", "insisted",  "remarked", "suggested",
        "exclaimed", "noted",    "recalled", "wondered", "joked",     "laughed",   "guess",    "believe",
        "suppose",   "hope",     "know",     "mean",     "bet",       "feel",      "called",   "yelled",
        "screamed",  "promised", "warned",   "declared", "announced", "stated",    "responded"};
    return words;
}

bool isSubjectPronoun(const std::string &k) {
    return k == "i" || k == "we" || k == "they" || k == "he" || k == "she" || k == "it" || k == "you" ||
           k == "there";
}

char markOf(const SentenceContext &ctx, int i) {
    const Token &t = ctx.token(i);
    return t.kind == Token::Punct ? straightened(ctx.text()[t.begin]) : '\0';
}

// A verb that can carry a clause: a modal, a finite form of be, have or do,
// or a past or -s form that context did not leave a noun.
bool finiteVerb(const SentenceContext &ctx, int i) {
    if (!ctx.token(i).isWord()) return false;
    const std::uint32_t t = ctx.chosen(i);
    if (t & MODAL) return true;
    const std::string &k = ctx.token(i).key;
    if (t & AUX) return k != "be" && k != "been" && k != "being" && k != "having" && k != "doing";
    if (!(t & VERB)) return false;
    // Right after a subject pronoun a verb reading is the one ("I like").
    if (i > ctx.first() && isSubjectPronoun(ctx.token(i - 1).key) && ctx.token(i - 1).key != "there" &&
        !(t & (ADV | CONJ)))
        return true;
    if (t & (NOUN | PREP | CONJ | DET | PRON)) return false;
    if (t & (PAST | PRES3)) return true;
    // A plain form after I, we, they or you, or after one of them and an
    // adverb: "I like math", "they always protect".
    if ((t & BASE) && !(t & (ADJ | ADV)) && i > ctx.first()) {
        auto plural = [](const std::string &p) { return p == "i" || p == "we" || p == "they" || p == "you"; };
        if (plural(ctx.token(i - 1).key)) return true;
        const std::uint32_t before = ctx.chosen(i - 1);
        return i - 1 > ctx.first() && (before & ADV) && !(before & (NOUN | VERB | ADJ)) &&
               plural(ctx.token(i - 2).key);
    }
    return false;
}

// "Last year I joined", "That night we ate": a time put before the
// subject, not a clause hung on a noun ("The day I arrived", "Last time I
// checked").
bool timeBeforeSubject(const SentenceContext &ctx, int noun) {
    static const std::unordered_set<std::string> pointers = {"last", "next", "this", "that"};
    static const std::unordered_set<std::string> times = {
        "year",   "week",    "month",     "summer",    "winter",  "spring",   "fall",
        "autumn", "night",   "morning",   "afternoon", "evening", "weekend",  "semester",
        "monday", "tuesday", "wednesday", "thursday",  "friday",  "saturday", "sunday"};
    return noun > ctx.first() && noun - 1 == ctx.first() && pointers.count(ctx.token(noun - 1).key) &&
           times.count(ctx.token(noun).key);
}

// The clause from the sentence start to token end (exclusive): no joining
// word, no quote, and a finite verb after its first word.
bool independentOpening(const SentenceContext &ctx, int end) {
    bool finite = false;
    for (int i = ctx.first(); i < end; ++i) {
        const Token &t = ctx.token(i);
        if (t.kind == Token::Punct) {
            char c = markOf(ctx, i);
            if (c == '"' || c == '(' || c == ')' || c == ':' || c == ';' || c == '\'') return false;
            continue;
        }
        if (joiningWords().count(t.key)) return false;
        // "The day I arrived, ...", "Last time I checked, ...": a clause
        // hung on a noun, with no word to show it, is not the main one.
        if (i > ctx.first() && t.key != "it" && t.key != "there" && isSubjectPronoun(t.key) &&
            (ctx.chosen(i - 1) & NOUN) && !(ctx.chosen(i - 1) & (PREP | CONJ)) &&
            !(i - 2 >= ctx.first() && isSubjectPronoun(ctx.token(i - 2).key)) &&
            !timeBeforeSubject(ctx, i - 1))
            return false;
        if (i > ctx.first() && finiteVerb(ctx, i)) finite = true;
    }
    return finite;
}

// A later ", and" / ", but", or "and the" / "and we": a list of clauses,
// not a splice.
bool listOfClausesFollows(const SentenceContext &ctx, int from) {
    for (int i = from; i + 1 < ctx.end(); ++i) {
        const std::string &k = ctx.token(i).key;
        if (markOf(ctx, i) == ',') {
            const std::string &n = ctx.token(i + 1).key;
            if (n == "and" || n == "or" || n == "but") return true;
        } else if ((k == "and" || k == "or") &&
                   (isSubjectPronoun(ctx.token(i + 1).key) || (ctx.chosen(i + 1) & DET))) {
            return true;
        }
    }
    return false;
}

bool adverbBeforeVerb(const SentenceContext &ctx, int i) {
    static const std::unordered_set<std::string> words = {
        "still",   "also",     "always",   "never",     "often",    "just",    "even",
        "only",    "really",   "usually",  "sometimes", "soon",     "finally", "later",
        "quickly", "actually", "probably", "already",   "suddenly", "then",    "now"};
    const std::uint32_t t = ctx.chosen(i);
    return words.count(ctx.token(i).key) || ((t & ADV) && !(t & (VERB | AUX | MODAL | NOUN)));
}

const std::unordered_set<std::string> &fusedHeadsToSkip() {
    // "the way it is", "the day it was": a clause that belongs to the noun.
    static const std::unordered_set<std::string> words = {
        "way",    "day",    "time",       "year",      "moment",   "night",   "morning", "week",  "month",
        "place",  "reason", "thing",      "things",    "kind",     "sort",    "one",     "point", "minute",
        "hour",   "age",    "size",       "shape",     "color",    "colour",  "man",     "woman", "person",
        "people", "state",  "condition",  "spot",      "case",     "extent",  "degree",  "much",  "more",
        "what",   "all",    "everything", "something", "anything", "nothing", "story",   "idea",  "fact"};
    return words;
}

void commaSplice(const SentenceContext &ctx, std::vector<BuiltinFinding> *out) {
    int comma = -1;
    for (int i = ctx.first(); i < ctx.end(); ++i)
        if (markOf(ctx, i) == ',') {
            comma = i;
            break;
        }
    if (comma < 0 || comma + 3 >= ctx.end()) return;
    int subject = comma + 1;
    const std::string &after = ctx.token(subject).key;
    if (after == "then" || after == "however" || after == "therefore" || after == "otherwise") ++subject;
    if (subject + 2 >= ctx.end()) return;
    int verb = subject + 1;
    if (!isSubjectPronoun(ctx.token(subject).key)) {
        // "..., my mom brought it": a determiner and a noun.
        const std::uint32_t d = ctx.chosen(subject), n = ctx.chosen(subject + 1);
        if (!(d & DET) || (d & (PRON | CONJ)) || ctx.token(subject).key == "that" || !(n & NOUN)) return;
        verb = subject + 2;
    }
    // One adverb may come between: "..., we still failed".
    if (verb + 1 < ctx.end() && adverbBeforeVerb(ctx, verb)) ++verb;
    if (verb + 1 >= ctx.end() || !finiteVerb(ctx, verb)) return;
    if (!ctx.token(verb + 1).isWord()) return;  // "..., I think." "..., it seems,"
    // "..., she said." "..., he told me.": reported speech, not a clause.
    if (reportingVerbs().count(ctx.token(verb).key) &&
        (verb + 2 >= ctx.end() || !ctx.token(verb + 2).isWord()))
        return;
    if (!independentOpening(ctx, comma) || listOfClausesFollows(ctx, comma + 1)) return;
    const Token &c = ctx.token(comma), &w = ctx.token(subject);
    const std::string next(ctx.text().substr(ctx.token(comma + 1).begin, w.end - ctx.token(comma + 1).begin));
    std::string capital = next;
    capital[0] = static_cast<char>(toUpper(capital[0]));
    out->push_back({BuiltinCheck::RunOn, c.begin, w.end, {"; " + next, ". " + capital}});
}

void fusedSentence(const SentenceContext &ctx, std::vector<BuiltinFinding> *out) {
    // I like math it is my best subject: [noun] it is|was|has [more].
    for (int i = ctx.first() + 2; i + 2 < ctx.end(); ++i) {
        if (ctx.token(i).key != "it") continue;
        const std::string &v = ctx.token(i + 1).key;
        if (v != "is" && v != "was" && v != "has") continue;
        const int noun = i - 1;
        const std::uint32_t nt = ctx.chosen(noun);
        // A noun that may be a verb counts after a determiner or adjective.
        const bool afterModifier = noun > ctx.first() && (ctx.chosen(noun - 1) & (DET | ADJ));
        // ... or as the object of a verb chosen as one: "I love summer it is".
        const bool afterVerb = noun > ctx.first() + 1 && (ctx.chosen(noun - 1) & VERB) &&
                               !(ctx.chosen(noun - 1) & (NOUN | ADJ | PREP | AUX | MODAL)) &&
                               isSubjectPronoun(ctx.token(noun - 2).key) && !(nt & (PAST | PRES3));
        if (!ctx.token(noun).isWord() || !(nt & NOUN) || (nt & (PREP | ADV | CONJ | PRON | DET)) ||
            ((nt & VERB) && !afterModifier && !afterVerb) || fusedHeadsToSkip().count(ctx.token(noun).key))
            continue;
        if (!ctx.token(i + 2).isWord()) continue;
        if (!independentOpening(ctx, noun)) continue;
        const Token &a = ctx.token(noun), &b = ctx.token(i);
        const std::string n(ctx.tokenText(noun));
        out->push_back({BuiltinCheck::RunOn, a.begin, b.end, {n + ". It", n + "; it"}});
        return;
    }
}

}  // namespace

void runOnSentences(const SentenceContext &ctx, std::vector<BuiltinFinding> *out) {
    if (ctx.end() - ctx.first() < 6) return;
    commaSplice(ctx, out);
    fusedSentence(ctx, out);
}

}  // namespace gramcheck
