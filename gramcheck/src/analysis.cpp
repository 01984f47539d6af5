#include "analysis.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_map>

#include "context_tags.h"
#include "matcher.h"

namespace gramcheck {
namespace {

void addPatternFinding(const Rule &rule, int ruleIndex, const SentenceContext &ctx, const PatternMatch &m,
                       std::vector<Finding> *out) {
    auto charBegin = [&](const Capture &c) { return ctx.token(c.begin).begin; };
    auto charEnd = [&](const Capture &c) { return ctx.token(c.end - 1).end; };
    Finding f;
    f.rule = ruleIndex;
    int from = rule.markFrom ? rule.markFrom : 1;
    int to = rule.markTo ? rule.markTo : rule.pattern.positions;
    int b = -1, e = -1;
    for (int p = from; p <= to && p <= static_cast<int>(m.captures.size()); ++p) {
        const Capture &c = m.captures[p - 1];
        if (c.begin < 0 || c.end <= c.begin) continue;
        if (b < 0) b = charBegin(c);
        e = charEnd(c);
    }
    if (b < 0) {
        if (m.endToken <= m.beginToken) return;
        b = ctx.token(m.beginToken).begin;
        e = ctx.token(m.endToken - 1).end;
    }
    f.begin = b;
    f.end = e;
    f.values.reserve(m.captures.size());
    for (const Capture &c : m.captures) {
        if (c.begin < 0 || c.end <= c.begin) f.values.emplace_back();
        else f.values.emplace_back(ctx.text().substr(charBegin(c), charEnd(c) - charBegin(c)));
    }
    out->push_back(std::move(f));
}

// The rule's leading one-token elements against the tokens from i on: a
// cheap test that spares most candidates the matcher. ids: the sentence's
// word numbers (wordIdsOf).
bool prefixMatches(const Rule &rule, const SentenceContext &ctx, const std::vector<int> &ids, int i) {
    const auto &els = rule.pattern.elements;
    if (rule.firstElement > 0 && !ctx.startsSentence(i)) return false;
    // A rule tried everywhere had its first element tested with its group.
    for (int k = rule.literalPrefix == 0 ? 1 : 0; k < rule.simplePrefix; ++k) {
        int tok = i + k;
        if (tok >= ctx.end()) return false;
        const Element &e = els[rule.firstElement + k];
        if ((ctx.token(tok).shape & e.needShape) != e.needShape) return false;
        if (k < rule.literalPrefix) {
            const int id = ids[tok - ctx.first()];
            bool any = false;
            for (const Atom &a : e.alternatives)
                if (a.wordId == id) {
                    any = true;
                    break;
                }
            if (!any) return false;
        } else if (!elementAccepts(e, ctx, tok)) {
            return false;
        }
    }
    return true;
}

// Where each rule word of a sentence stands last, made on the first
// question: asking whether a word comes at or after a token is then one
// look-up, so a sentence of many possible rule starts (a run of brackets
// or quotes) stays linear. The table is the thread's, sized to the
// vocabulary once; a stamp per sentence tells its entries from older ones.
class LastPositions {
public:
    LastPositions(const RuleSet &rules, const SentenceContext &ctx, const std::vector<int> &ids)
        : rules_(rules), ctx_(ctx), ids_(ids) {}

    bool atOrAfter(int id, int i) {
        if (!built_) build();
        const Entry &e = (*table_)[static_cast<std::size_t>(id)];
        return e.stamp == stamp_ && e.last >= i;
    }

private:
    struct Entry {
        unsigned long long stamp = 0;
        int last = 0;
    };
    static std::vector<Entry> &table() {
        static thread_local std::vector<Entry> entries;
        return entries;
    }
    static unsigned long long &stamps() {
        static thread_local unsigned long long counter = 0;
        return counter;
    }

    void build() {
        built_ = true;
        // Held once: a thread-local is a call away in a shared library.
        table_ = &table();
        std::vector<Entry> &t = *table_;
        if (t.size() < rules_.wordIds.size()) t.resize(rules_.wordIds.size());
        stamp_ = ++stamps();
        for (int j = ctx_.first(); j < ctx_.end(); ++j) {
            const int id = ids_[j - ctx_.first()];
            if (id >= 0) t[static_cast<std::size_t>(id)] = {stamp_, j};
        }
    }

    const RuleSet &rules_;
    const SentenceContext &ctx_;
    const std::vector<int> &ids_;
    bool built_ = false;
    std::vector<Entry> *table_ = nullptr;
    unsigned long long stamp_ = 0;
};

// Whether each of the rule's anchors (rules.h) has one of its words at
// token i or after it.
bool anchorsAhead(const Rule &rule, LastPositions &lastPositions, int i) {
    for (int anchor : rule.anchors) {
        bool found = false;
        for (const Atom &a : rule.pattern.elements[anchor].alternatives)
            if (lastPositions.atOrAfter(a.wordId, i)) {
                found = true;
                break;
            }
        if (!found) return false;
    }
    return true;
}

}  // namespace

void collectFindings(const RuleSet &rules, const SentenceContext &ctx,
                     std::vector<BuiltinFinding> &paragraphFindings, std::vector<Finding> *out) {
    // Rule -> end token of its last match, which is the furthest: a rule is
    // not tried again before it (no overlap with itself). A map, not a list
    // of every match, so that a sentence of thousands of matches stays linear.
    std::unordered_map<int, int> lastEnd;
    const std::vector<int> ids = wordIdsOf(rules, ctx);
    struct WordIds {
        const SentenceContext &ctx;
        ~WordIds() { ctx.attachWordIds(nullptr); }
    } detach{ctx};
    if (!ids.empty()) ctx.attachWordIds(ids.data());
    const ChosenClasses chosen(rules, ctx, ids);
    LastPositions lastPositions(rules, ctx, ids);
    auto idAt = [&](int tok) { return ids[tok - ctx.first()]; };
    std::vector<int> candidates;
    PatternMatch m, u;
    // Word tokens from i to the end: a rule that needs more is not tried,
    // which spares a run of marks the rules that begin with any token.
    int wordsAhead = 0;
    for (int i = ctx.first(); i < ctx.end(); ++i) wordsAhead += ctx.token(i).isWord();
    for (int i = ctx.first(); i < ctx.end(); wordsAhead -= ctx.token(i).isWord(), ++i) {
        candidates.clear();
        auto it = idAt(i) < 0 ? rules.byFirstWord.end() : rules.byFirstWord.find(idAt(i));
        if (it != rules.byFirstWord.end()) {
            const RuleSet::FirstWord &node = it->second;
            candidates.insert(candidates.end(), node.rules.begin(), node.rules.end());
            if (i + 1 < ctx.end() && !node.bySecond.empty()) {
                auto second = node.bySecond.find(idAt(i + 1));
                if (second != node.bySecond.end())
                    candidates.insert(candidates.end(), second->second.begin(), second->second.end());
            }
        }
        if (i + 1 < ctx.end() && !rules.byNextWord.empty()) {
            auto next = rules.byNextWord.find(idAt(i + 1));
            if (next != rules.byNextWord.end())
                candidates.insert(candidates.end(), next->second.begin(), next->second.end());
        }
        for (const RuleSet::FirstElementGroup &g : rules.everywhere) {
            if (g.wordsNeeded > wordsAhead || (g.startOnly && !ctx.startsSentence(i))) continue;
            if (g.first) {
                if ((ctx.token(i).shape & g.first->needShape) != g.first->needShape) continue;
                if (!elementAccepts(*g.first, ctx, i)) continue;
            }
            candidates.insert(candidates.end(), g.rules.begin(), g.rules.end());
            if (!g.bySecond.empty() && i + 1 < ctx.end()) {
                auto second = g.bySecond.find(idAt(i + 1));
                if (second != g.bySecond.end())
                    candidates.insert(candidates.end(), second->second.begin(), second->second.end());
            }
        }
        for (int r : candidates) {
            auto last = lastEnd.find(r);
            if (last != lastEnd.end() && last->second > i) continue;  // no overlap with itself
            const Rule &rule = rules.rules[r];
            if (rule.pattern.wordsNeeded > wordsAhead) continue;
            if (!prefixMatches(rule, ctx, ids, i) || !anchorsAhead(rule, lastPositions, i)) continue;
            if (!matchAt(rule.pattern, ctx, i, &m)) continue;
            if (m.endToken <= i) continue;
            bool excepted = false;
            for (const Pattern &p : rule.unless)
                if (matchAt(p, ctx, i, &u)) {
                    excepted = true;
                    break;
                }
            if (excepted) continue;
            lastEnd[r] = m.endToken;
            addPatternFinding(rule, r, ctx, m, out);
        }
    }
    std::vector<BuiltinFinding> found;
    runSentenceChecks(rules, ctx, &found);
    found.reserve(found.size() + paragraphFindings.size());
    int sb = ctx.first() < ctx.end() ? ctx.token(ctx.first()).begin : 0;
    int se = ctx.first() < ctx.end() ? ctx.token(ctx.end() - 1).end : 0;
    // paragraphFindings are sorted by their start.
    auto from = std::lower_bound(paragraphFindings.begin(), paragraphFindings.end(), sb,
                                 [](const BuiltinFinding &f, int pos) { return f.begin < pos; });
    for (auto p = from; p != paragraphFindings.end() && p->begin < se; ++p) found.push_back(std::move(*p));
    for (BuiltinFinding &b : found) {
        for (int r : rules.checks) {
            if (rules.rules[r].builtin != b.check) continue;
            out->push_back({r, b.begin, b.end, std::move(b.values)});
            break;
        }
    }
}

void orderFindings(std::vector<Finding> *findings, const RuleSet &rules) {
    auto &v = *findings;
    auto before = [](const Finding &a, const Finding &b) {
        if (a.begin != b.begin) return a.begin < b.begin;
        if (a.end != b.end) return a.end > b.end;
        return a.rule < b.rule;
    };
    // A sentence of nothing but unbalanced marks comes in order already.
    if (!std::is_sorted(v.begin(), v.end(), before)) std::sort(v.begin(), v.end(), before);
    std::size_t w = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        bool dup = false;
        for (std::size_t j = w; j-- > 0;) {
            if (v[j].begin != v[i].begin) break;
            if (v[j].end == v[i].end && rules.rules[v[j].rule].category == rules.rules[v[i].rule].category) {
                dup = true;
                break;
            }
        }
        if (!dup) {
            if (w != i) v[w] = std::move(v[i]);
            ++w;
        }
    }
    v.resize(w);
}

}  // namespace gramcheck
