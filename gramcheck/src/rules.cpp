#include "rules.h"

namespace gramcheck {

void RuleSet::append(std::vector<Rule> more)
{
    for (Rule &r : more) {
        rules.push_back(std::move(r));
        index(static_cast<int>(rules.size()) - 1);
    }
}

// A rule is filed under the words its pattern must begin with, so that a
// pass tries at each token only the few rules that can start there.
void RuleSet::index(int i)
{
    const Rule &r = rules[i];
    if (r.kind == Rule::Check) {
        checks.push_back(i);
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
            if (a.type != Atom::Word) literal = false;
    if (!literal) {
        everywhere.push_back(i);
        return;
    }
    for (const Atom &a : first->alternatives) {
        auto &list = byFirstWord[a.text];
        if (list.empty() || list.back() != i) list.push_back(i);
    }
}

bool RuleSet::hasCheck(BuiltinCheck c) const { return check(c) != nullptr; }

const Rule *RuleSet::check(BuiltinCheck c) const
{
    for (int i : checks)
        if (rules[i].builtin == c) return &rules[i];
    return nullptr;
}

}  // namespace gramcheck
