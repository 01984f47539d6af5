#include "rules.h"

#include <algorithm>

#include "charset.h"
#include "sentence_context.h"

namespace gramcheck {
namespace {

// An anchor of up to this many words costs as many table look-ups per try.
constexpr std::size_t kMaxAnchorWords = 16;

}  // namespace

void RuleSet::append(std::vector<Rule> more) {
    // The first file's rules are taken as they are, not moved one by one
    // into fresh memory (every page touched anew costs a fault).
    const std::size_t from = rules.size();
    if (rules.empty()) {
        rules = std::move(more);
    } else {
        rules.reserve(rules.size() + more.size());
        for (Rule &r : more) rules.push_back(std::move(r));
    }
    for (std::size_t i = from; i < rules.size(); ++i) index(static_cast<int>(i));
}

std::string foldedKey(const Atom &a) { return a.type == Atom::Exact ? foldKey(a.text) : a.text; }

// Every fixed word of the rule's patterns gets its number, so that the
// index, the anchors and the matcher compare numbers, not strings.
void RuleSet::numberWords(std::vector<Element> &elements) {
    for (Element &e : elements) {
        numberWords(e.children);
        for (Atom &a : e.alternatives) {
            if (a.type != Atom::Word && a.type != Atom::Exact) continue;
            const std::string key = foldedKey(a);
            auto it = wordIds.find(key);
            if (it == wordIds.end()) it = wordIds.emplace(key, static_cast<int>(wordIds.size())).first;
            a.wordId = it->second;
        }
    }
}

std::vector<int> wordIdsOf(const RuleSet &rules, const SentenceContext &ctx) {
    std::vector<int> ids;
    if (ctx.end() <= ctx.first()) return ids;
    ids.resize(static_cast<std::size_t>(ctx.end() - ctx.first()));
    for (int i = ctx.first(); i < ctx.end(); ++i) ids[i - ctx.first()] = rules.wordId(ctx.token(i).key);
    return ids;
}

// A rule that begins with any one token and then a fixed word is filed
// under that word in byNextWord; false when its second element is not one.
bool RuleSet::fileUnderNextWord(const Rule &r, int i) {
    const Element &second = r.pattern.elements[r.firstElement + 1];
    if (second.kind != Element::Atoms || second.negated || second.optional || second.alternatives.size() > 64)
        return false;
    for (const Atom &a : second.alternatives)
        if (a.type != Atom::Word && a.type != Atom::Exact) return false;
    for (const Atom &a : second.alternatives) {
        auto &list = byNextWord[a.wordId];
        if (list.empty() || list.back() != i) list.push_back(i);
    }
    return true;
}

// A rule is filed under the words its pattern must begin with, so that a
// pass tries at each token only the few rules that can start there.
void RuleSet::index(int i) {
    Rule &r = rules[i];
    numberWords(r.pattern.elements);
    for (Pattern &p : r.unless) numberWords(p.elements);
    r.firstElement = 0;
    r.literalPrefix = 0;
    const auto &els = r.pattern.elements;
    while (r.firstElement < static_cast<int>(els.size()) && els[r.firstElement].kind == Element::Start)
        ++r.firstElement;
    for (std::size_t k = r.firstElement; k < els.size(); ++k) {
        const Element &e = els[k];
        bool plain = e.kind == Element::Atoms && !e.negated && !e.optional;
        for (const Atom &a : e.alternatives)
            if (a.type != Atom::Word && a.type != Atom::Exact) plain = false;
        if (!plain) break;
        ++r.literalPrefix;
    }
    r.simplePrefix = 0;
    for (std::size_t k = r.firstElement; k < els.size() && r.simplePrefix < 4; ++k) {
        const Element &e = els[k];
        bool simple = e.kind == Element::Atoms && !e.optional;
        for (const Atom &a : e.alternatives)
            if (a.type == Atom::Backref) simple = false;
        if (!simple) break;
        ++r.simplePrefix;
    }
    r.anchors.clear();
    for (std::size_t k = r.firstElement + r.simplePrefix; k < els.size(); ++k) {
        const Element &e = els[k];
        if (e.kind != Element::Atoms || e.negated || e.optional || e.alternatives.empty() ||
            e.alternatives.size() > kMaxAnchorWords)
            continue;
        bool words = true;
        for (const Atom &a : e.alternatives) words = words && a.type == Atom::Word;
        if (words) r.anchors.push_back(static_cast<int>(k));
    }
    // The fewest alternatives first, and of those the last: the rarest word.
    std::sort(r.anchors.begin(), r.anchors.end(), [&](int a, int b) {
        if (els[a].alternatives.size() != els[b].alternatives.size())
            return els[a].alternatives.size() < els[b].alternatives.size();
        return a > b;
    });
    if (r.kind == Rule::Check) {
        checks.push_back(i);
        checkBits_ |= 1u << static_cast<unsigned>(r.builtin);
        return;
    }
    if (r.kind == Rule::Narrow) {
        narrowing.push_back(i);
        if (r.literalPrefix > 0)
            for (const Atom &a : els[r.firstElement].alternatives)
                narrowingByLead[a.wordId].push_back(static_cast<int>(narrowing.size()) - 1);
        return;
    }
    const Element *first = nullptr;
    for (const Element &e : r.pattern.elements) {
        if (e.kind == Element::Start) continue;
        first = &e;
        break;
    }
    bool literal = first && first->kind == Element::Atoms && !first->negated && !first->optional;
    if (literal)
        for (const Atom &a : first->alternatives)
            if (a.type != Atom::Word && a.type != Atom::Exact) literal = false;
    if (!literal) {
        const Element *single = nullptr;
        if (first && first->kind == Element::Atoms && !first->optional && r.simplePrefix > 0) single = first;
        if (single && r.simplePrefix >= 2 && fileUnderNextWord(r, i)) return;
        std::string source = single ? single->source : std::string();
        FirstElementGroup *group = nullptr;
        for (FirstElementGroup &g : everywhere)
            if ((g.first == nullptr) == (single == nullptr) && g.source == source) group = &g;
        if (!group) {
            everywhere.push_back({single, source, {}, {}});
            group = &everywhere.back();
        }
        group->startOnly = group->startOnly && r.firstElement > 0;
        group->wordsNeeded = std::min(group->wordsNeeded, r.pattern.wordsNeeded);
        // A plain word second: filed under it, tried only before that word.
        const Element *second = single && r.simplePrefix >= 2 ? &els[r.firstElement + 1] : nullptr;
        if (second && !second->negated)
            for (const Atom &a : second->alternatives)
                if (a.type != Atom::Word && a.type != Atom::Exact) second = nullptr;
        if (second && !second->negated && second->alternatives.size() <= 64) {
            for (const Atom &a : second->alternatives) {
                auto &list = group->bySecond[a.wordId];
                if (list.empty() || list.back() != i) list.push_back(i);
            }
        } else {
            group->rules.push_back(i);
        }
        return;
    }
    const Element *second = r.literalPrefix >= 2 ? &els[r.firstElement + 1] : nullptr;
    if (second && first->alternatives.size() * second->alternatives.size() > 64) second = nullptr;
    for (const Atom &a : first->alternatives) {
        // An exact-case word is filed under its folded form.
        FirstWord &node = byFirstWord[a.wordId];
        if (!second) {
            if (node.rules.empty() || node.rules.back() != i) node.rules.push_back(i);
            continue;
        }
        for (const Atom &b : second->alternatives) {
            auto &list = node.bySecond[b.wordId];
            if (list.empty() || list.back() != i) list.push_back(i);
        }
    }
}

const Rule *RuleSet::check(BuiltinCheck c) const {
    for (int i : checks)
        if (rules[i].builtin == c) return &rules[i];
    return nullptr;
}

}  // namespace gramcheck
