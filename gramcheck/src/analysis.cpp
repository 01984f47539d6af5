#include "analysis.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_map>

#include "context_tags.h"
#include "matcher.h"

namespace gramcheck {
namespace {

void addPatternFinding(const Rule &rule, int ruleIndex, const SentenceContext &ctx,
                       const PatternMatch &m, std::vector<Finding> *out)
{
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
        if (c.begin < 0 || c.end <= c.begin)
            f.values.emplace_back();
        else
            f.values.emplace_back(ctx.text().substr(charBegin(c), charEnd(c) - charBegin(c)));
    }
    out->push_back(std::move(f));
}

// The rule's leading one-token elements against the tokens from i on: a
// cheap test that spares most candidates the matcher.
bool prefixMatches(const Rule &rule, const SentenceContext &ctx, int i)
{
    const auto &els = rule.pattern.elements;
    if (rule.firstElement > 0 && !ctx.startsSentence(i)) return false;
    // A rule tried everywhere had its first element tested with its group.
    for (int k = rule.literalPrefix == 0 ? 1 : 0; k < rule.simplePrefix; ++k) {
        int tok = i + k;
        if (tok >= ctx.end()) return false;
        const Element &e = els[rule.firstElement + k];
        if ((ctx.token(tok).shape & e.needShape) != e.needShape) return false;
        if (k < rule.literalPrefix) {
            const std::string &key = ctx.token(tok).key;
            bool any = false;
            for (const Atom &a : e.alternatives)
                if (a.folded == key) {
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

// Where each word of a sentence stands last, made on the first question:
// asking whether a word comes at or after a token is then one look-up, so a
// sentence of many possible rule starts (a run of brackets or quotes) stays
// linear.
class LastPositions {
public:
    explicit LastPositions(const SentenceContext &ctx) : ctx_(ctx) {}

    bool atOrAfter(const std::string &key, int i)
    {
        if (!built_) build();
        auto it = last_.find(key);
        return it != last_.end() && it->second >= i;
    }

private:
    void build()
    {
        built_ = true;
        for (int j = ctx_.first(); j < ctx_.end(); ++j) last_[ctx_.token(j).key] = j;
    }

    const SentenceContext &ctx_;
    bool built_ = false;
    std::unordered_map<std::string_view, int> last_;
};

// Whether the rule's anchor word (rules.h) is at token i or after it.
bool anchorAhead(const Rule &rule, LastPositions &lastPositions, int i)
{
    if (rule.anchor < 0) return true;
    const Element &e = rule.pattern.elements[rule.anchor];
    for (const Atom &a : e.alternatives)
        if (lastPositions.atOrAfter(a.text, i)) return true;
    return false;
}

}  // namespace

void collectFindings(const RuleSet &rules, const SentenceContext &ctx,
                     const std::vector<BuiltinFinding> &paragraphFindings, std::vector<Finding> *out)
{
    // Rule -> end token of its last match, which is the furthest: a rule is
    // not tried again before it (no overlap with itself). A map, not a list
    // of every match, so that a sentence of thousands of matches stays linear.
    std::unordered_map<int, int> lastEnd;
    const ChosenClasses chosen(rules, ctx);
    LastPositions lastPositions(ctx);
    std::vector<int> candidates;
    PatternMatch m, u;
    // Word tokens from i to the end: a rule that needs more is not tried,
    // which spares a run of marks the rules that begin with any token.
    int wordsAhead = 0;
    for (int i = ctx.first(); i < ctx.end(); ++i) wordsAhead += ctx.token(i).isWord();
    for (int i = ctx.first(); i < ctx.end(); wordsAhead -= ctx.token(i).isWord(), ++i) {
        candidates.clear();
        auto it = rules.byFirstWord.find(ctx.token(i).key);
        if (it != rules.byFirstWord.end()) {
            const RuleSet::FirstWord &node = it->second;
            candidates.insert(candidates.end(), node.rules.begin(), node.rules.end());
            if (i + 1 < ctx.end() && !node.bySecond.empty()) {
                auto second = node.bySecond.find(ctx.token(i + 1).key);
                if (second != node.bySecond.end())
                    candidates.insert(candidates.end(), second->second.begin(), second->second.end());
            }
        }
        if (i + 1 < ctx.end() && !rules.byNextWord.empty()) {
            auto next = rules.byNextWord.find(ctx.token(i + 1).key);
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
                auto second = g.bySecond.find(ctx.token(i + 1).key);
                if (second != g.bySecond.end())
                    candidates.insert(candidates.end(), second->second.begin(), second->second.end());
            }
        }
        for (int r : candidates) {
            auto last = lastEnd.find(r);
            if (last != lastEnd.end() && last->second > i) continue;  // no overlap with itself
            const Rule &rule = rules.rules[r];
            if (rule.pattern.wordsNeeded > wordsAhead) continue;
            if (!prefixMatches(rule, ctx, i) || !anchorAhead(rule, lastPositions, i)) continue;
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
    int sb = ctx.first() < ctx.end() ? ctx.token(ctx.first()).begin : 0;
    int se = ctx.first() < ctx.end() ? ctx.token(ctx.end() - 1).end : 0;
    // paragraphFindings are sorted by their start.
    auto from = std::lower_bound(paragraphFindings.begin(), paragraphFindings.end(), sb,
                                 [](const BuiltinFinding &f, int pos) { return f.begin < pos; });
    for (auto p = from; p != paragraphFindings.end() && p->begin < se; ++p) found.push_back(*p);
    for (BuiltinFinding &b : found) {
        for (int r : rules.checks) {
            if (rules.rules[r].builtin != b.check) continue;
            out->push_back({r, b.begin, b.end, std::move(b.values)});
            break;
        }
    }
}

void orderFindings(std::vector<Finding> *findings, const RuleSet &rules)
{
    auto &v = *findings;
    std::sort(v.begin(), v.end(), [](const Finding &a, const Finding &b) {
        if (a.begin != b.begin) return a.begin < b.begin;
        if (a.end != b.end) return a.end > b.end;
        return a.rule < b.rule;
    });
    std::size_t w = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        bool dup = false;
        for (std::size_t j = w; j-- > 0;) {
            if (v[j].begin != v[i].begin) break;
            if (v[j].end == v[i].end &&
                rules.rules[v[j].rule].category == rules.rules[v[i].rule].category) {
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
