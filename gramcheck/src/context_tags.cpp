#include "context_tags.h"

#include "matcher.h"

namespace gramcheck {
namespace {

constexpr std::uint32_t kPartsOfSpeech = NOUN | VERB | ADJ | ADV | PRON | DET | PREP | CONJ | INTERJ | NUM | MODAL | AUX;
constexpr std::uint32_t kVerbForms = BASE | PRES3 | PAST | PASTPART | PRESPART;
constexpr std::uint32_t kNumber = SING | PLUR | MASS;
constexpr std::uint32_t kDegree = COMP | SUPER;

// Tokens from the pattern's first element to its marked one, when they are
// single tokens each (no skip, option or group before the mark): the rule
// is then tried only where the marked word is ambiguous. -1 otherwise.
int fixedMarkOffset(const Rule &rule)
{
    int offset = 0;
    for (const Element &e : rule.pattern.elements) {
        if (e.position == rule.markFrom) return e.kind == Element::Atoms ? offset : -1;
        if (e.kind == Element::Start) continue;
        if (e.kind != Element::Atoms || e.optional) return -1;
        ++offset;
    }
    return -1;
}

bool ambiguous(std::uint32_t tags)
{
    const std::uint32_t pos = tags & kPartsOfSpeech;
    return (pos & (pos - 1)) != 0;
}

// The token the rule narrows, when its pattern matched from start.
bool narrowingAt(const Rule &rule, const SentenceContext &ctx, int start, PatternMatch *m, int *token)
{
    if (!matchAt(rule.pattern, ctx, start, m) || m->endToken <= start) return false;
    const Capture &c = m->captures[rule.markFrom - 1];
    if (c.begin < 0 || c.end != c.begin + 1) return false;
    *token = c.begin;
    return true;
}

}  // namespace

std::uint32_t narrowTags(std::uint32_t tags, std::uint32_t keep)
{
    const std::uint32_t pos = tags & kPartsOfSpeech & keep;
    if (!pos || pos == (tags & kPartsOfSpeech)) return tags;
    std::uint32_t out = (tags & ~kPartsOfSpeech) | pos;
    if (!(pos & (VERB | AUX | MODAL))) out &= ~kVerbForms;
    if (!(pos & (NOUN | PRON | DET | NUM | AUX))) out &= ~kNumber;
    if (!(pos & (ADJ | ADV))) out &= ~kDegree;
    if (!(pos & (PRON | DET | AUX))) out &= ~(P1 | P2 | P3 | SUBJ | OBJ | POSS);
    return out;
}

ChosenClasses::ChosenClasses(const RuleSet &rules, const SentenceContext &ctx,
                             std::vector<std::pair<int, int>> *applied)
    : ctx_(ctx)
{
    const int first = ctx.first(), end = ctx.end();
    if (end <= first) return;
    tags_.resize(static_cast<std::size_t>(end - first));
    bool any = false;
    for (int i = first; i < end; ++i) {
        std::uint32_t t = ctx.info(i).tags;
        tags_[i - first] = t;
        any = any || ambiguous(t);
    }
    ctx.attachChosen(tags_.data());
    if (!any) return;
    // Rules apply in file order, each over the whole sentence, and see what
    // the earlier ones chose: a later rule may rely on an earlier one.
    PatternMatch m;
    for (int r : rules.narrowing) {
        const Rule &rule = rules.rules[r];
        const Element *lead = rule.simplePrefix > 0 ? &rule.pattern.elements[rule.firstElement] : nullptr;
        const int offset = fixedMarkOffset(rule);
        for (int i = first; i < end; ++i) {
            if (offset >= 0 && (i + offset >= end || !ambiguous(tags_[i + offset - first]))) continue;
            if (lead && !elementAccepts(*lead, ctx, i)) continue;
            int tok = 0;
            if (!narrowingAt(rule, ctx, i, &m, &tok)) continue;
            bool excepted = false;
            PatternMatch u;
            for (const Pattern &p : rule.unless)
                if (matchAt(p, ctx, i, &u)) {
                    excepted = true;
                    break;
                }
            if (excepted) continue;
            std::uint32_t &t = tags_[tok - first];
            std::uint32_t narrowed = narrowTags(t, rule.keepTags);
            if (narrowed == t) continue;
            t = narrowed;
            if (applied) applied->emplace_back(r, tok);
        }
    }
}

ChosenClasses::~ChosenClasses() { ctx_.attachChosen(nullptr); }

}  // namespace gramcheck
