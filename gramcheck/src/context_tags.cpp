#include "context_tags.h"

#include <algorithm>

#include "matcher.h"

namespace gramcheck {
namespace {

constexpr std::uint32_t kPartsOfSpeech =
    NOUN | VERB | ADJ | ADV | PRON | DET | PREP | CONJ | INTERJ | NUM | MODAL | AUX;
constexpr std::uint32_t kVerbForms = BASE | PRES3 | PAST | PASTPART | PRESPART;
constexpr std::uint32_t kNumber = SING | PLUR | MASS;
constexpr std::uint32_t kDegree = COMP | SUPER;

// Where a rule's marked element lies from its first token: from minOffset
// to maxOffset tokens on (an optional element or a skip before it widens
// the range). False when a group comes first: the rule is then tried at
// every token.
struct MarkPlace {
    const Element *mark = nullptr;
    int minOffset = 0;
    int maxOffset = 0;
};

bool markPlace(const Rule &rule, MarkPlace *out) {
    int lo = 0, hi = 0;
    for (const Element &e : rule.pattern.elements) {
        if (e.position == rule.markFrom) {
            if (e.kind != Element::Atoms) return false;
            *out = {&e, lo, hi};
            return true;
        }
        switch (e.kind) {
        case Element::Start:
        case Element::End: break;
        case Element::Atoms:
            hi += 1;
            lo += e.optional ? 0 : 1;
            break;
        case Element::Skip: hi += e.skipMax; break;
        case Element::Group: return false;
        }
    }
    return false;
}

bool ambiguous(std::uint32_t tags) {
    const std::uint32_t pos = tags & kPartsOfSpeech;
    return (pos & (pos - 1)) != 0;
}

// The token the rule narrows, when its pattern matched from start.
bool narrowingAt(const Rule &rule, const SentenceContext &ctx, int start, PatternMatch *m, int *token) {
    if (!matchAt(rule.pattern, ctx, start, m) || m->endToken <= start) return false;
    const Capture &c = m->captures[rule.markFrom - 1];
    if (c.begin < 0 || c.end != c.begin + 1) return false;
    *token = c.begin;
    return true;
}

}  // namespace

std::uint32_t narrowTags(std::uint32_t tags, std::uint32_t keep) {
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
    : ChosenClasses(rules, ctx, wordIdsOf(rules, ctx), applied) {}

ChosenClasses::ChosenClasses(const RuleSet &rules, const SentenceContext &ctx,
                             const std::vector<int> &wordIds, std::vector<std::pair<int, int>> *applied)
    : ctx_(ctx) {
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
    // the earlier ones chose: a later rule may rely on an earlier one. A
    // rule is tried only where its marked element meets an ambiguous word.
    PatternMatch m, u;
    auto tryAt = [&](int r, const Rule &rule, int start) {
        int tok = 0;
        if (!narrowingAt(rule, ctx, start, &m, &tok)) return;
        for (const Pattern &p : rule.unless)
            if (matchAt(p, ctx, start, &u)) return;
        std::uint32_t &t = tags_[tok - first];
        const std::uint32_t narrowed = narrowTags(t, rule.keepTags);
        if (narrowed == t) return;
        t = narrowed;
        if (applied) applied->emplace_back(r, tok);
    };
    // Rules that begin with a fixed word: where that word is, found with
    // one lookup per token, kept by rule in file order.
    std::vector<std::pair<int, int>> leads;  // (rule's place in narrowing, token)
    leads.reserve(static_cast<std::size_t>(end - first) * 2);
    for (int i = first; i < end; ++i) {
        const int id = wordIds[i - first];
        if (id < 0) continue;
        auto it = rules.narrowingByLead.find(id);
        if (it == rules.narrowingByLead.end()) continue;
        for (int k : it->second) leads.emplace_back(k, i);
    }
    // By rule, then token: the order the tokens were found in.
    std::sort(leads.begin(), leads.end());
    std::size_t nextLead = 0;
    for (std::size_t k = 0; k < rules.narrowing.size(); ++k) {
        const int r = rules.narrowing[k];
        const Rule &rule = rules.rules[r];
        const Element *lead = rule.simplePrefix > 0 ? &rule.pattern.elements[rule.firstElement] : nullptr;
        MarkPlace place;
        const bool placed = markPlace(rule, &place);
        if (rule.literalPrefix > 0) {
            for (; nextLead < leads.size() && leads[nextLead].first == static_cast<int>(k); ++nextLead) {
                const int i = leads[nextLead].second;
                bool worth = !placed;
                for (int off = place.minOffset; placed && !worth && off <= place.maxOffset && i + off < end;
                     ++off)
                    worth = ambiguous(tags_[i + off - first]) && elementAccepts(*place.mark, ctx, i + off);
                if (worth) tryAt(r, rule, i);
            }
            continue;
        }
        if (!placed) {
            for (int i = first; i < end; ++i)
                if (!lead || elementAccepts(*lead, ctx, i)) tryAt(r, rule, i);
            continue;
        }
        for (int t = first; t < end; ++t) {
            if (!ambiguous(tags_[t - first]) || !elementAccepts(*place.mark, ctx, t)) continue;
            for (int off = place.minOffset; off <= place.maxOffset; ++off) {
                const int i = t - off;
                if (i < first) break;
                if (lead && !elementAccepts(*lead, ctx, i)) continue;
                tryAt(r, rule, i);
            }
        }
    }
}

ChosenClasses::~ChosenClasses() { ctx_.attachChosen(nullptr); }

}  // namespace gramcheck
