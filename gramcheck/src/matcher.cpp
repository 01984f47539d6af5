/*
 * Matches a rule pattern against the tokens of a sentence by recursive backtracking. A pattern is
 * a tree of elements: sentence anchors, bounded skips, optional groups, and atom sets that each
 * match one token. Each Frame holds the remaining siblings plus a link to its parent's
 * continuation, so a group's end resumes after the group. Captures are indexed by element
 * position; each one is set before trying the rest and restored if the rest fails. elementAccepts
 * gives a quick one-token test outside the matcher.
 */
#include "matcher.h"

#include "charset.h"

namespace gramcheck {
namespace {

// A Word atom against token i: by number where the sentence has its
// words numbered (SentenceContext::attachWordIds), else by key.
bool wordMatches(const Atom &a, const SentenceContext &ctx, int i) {
    // The id comparison is used only when both the atom and the sentence have ids; otherwise the
    // folded keys are compared.
    if (a.wordId >= 0 && ctx.hasWordIds()) return ctx.wordId(i) == a.wordId;
    return ctx.token(i).key == a.text;
}

bool classTermMatches(const ClassTerm &term, const SentenceContext &ctx, int i) {
    const Token &t = ctx.token(i);
    std::uint8_t shape = t.shape;
    // A number may also be a number word the lexicon knows ("seven").
    if (((term.requireClasses | term.forbidClasses) & CLS_NUM) && t.kind == Token::Word &&
        (ctx.info(i).tags & NUM))
        shape |= CLS_NUM;
    if ((shape & term.requireClasses) != term.requireClasses) return false;
    if (shape & term.forbidClasses) return false;
    // Tag tests reject non-word tokens. chosen tests the sentence's chosen tags instead of every
    // tag the lexicon allows.
    if (term.requireTags || term.forbidTags) {
        if (!t.isWord()) return false;
        std::uint32_t tags = term.chosen ? ctx.chosen(i) : ctx.info(i).tags;
        if ((tags & term.requireTags) != term.requireTags) return false;
        if (tags & term.forbidTags) return false;
    }
    return true;
}

// Parents live on the caller's stack, so a Frame is valid only during the run call that made it.
struct Frame {
    const std::vector<Element> *seq;
    std::size_t index;
    const Frame *parent;
};

class Matcher {
public:
    Matcher(const SentenceContext &ctx, std::vector<Capture> &caps) : ctx_(ctx), caps_(caps) {}
    int endToken = 0;

    bool run(const Frame &f, int tok) {
        // The count covers the whole match, backtracking included. Past 20000 steps the match
        // simply fails.
        if (++steps_ > 20000) return false;  // pathological nesting of skips
        if (f.index == f.seq->size()) {
            if (!f.parent) {
                endToken = tok;
                return true;
            }
            return run(*f.parent, tok);
        }
        const Element &e = (*f.seq)[f.index];
        Frame next{f.seq, f.index + 1, f.parent};
        switch (e.kind) {
        case Element::Start:
            if (!ctx_.startsSentence(tok)) return false;
            return withCapture(e.position, tok, tok, next);
        case Element::End:
            if (!ctx_.endsSentence(tok)) return false;
            return withCapture(e.position, tok, tok, next);
        case Element::Skip:
            // Tries the shortest skip first, so skips are lazy: k = 0 before k = 1. A skip never
            // passes ctx_.end().
            for (int k = 0; k <= e.skipMax && tok + k <= ctx_.end(); ++k)
                if (withCapture(e.position, tok, tok + k, next)) return true;
            return false;
        case Element::Group: {
            Frame inner{&e.children, 0, &next};
            if (run(inner, tok)) return true;
            // An optional group is skipped only after matching it has failed.
            return e.optional && run(next, tok);
        }
        case Element::Atoms:
            if (tok < ctx_.end() && atomsMatch(e, tok) && withCapture(e.position, tok, tok + 1, next))
                return true;
            // An optional atom that does not match consumes no token, and its capture is empty.
            return e.optional && withCapture(e.position, tok, tok, next);
        }
        return false;
    }

private:
    // Positions are 1-based. The saved capture is put back on failure, so a failed branch leaves
    // no trace.
    bool withCapture(int position, int b, int e, const Frame &next) {
        Capture saved = caps_[position - 1];
        caps_[position - 1] = {b, e};
        if (run(next, e)) return true;
        caps_[position - 1] = saved;
        return false;
    }

    bool atomsMatch(const Element &e, int tok) const {
        bool any = false;
        for (const Atom &a : e.alternatives)
            if (atomMatches(a, tok)) {
                any = true;
                break;
            }
        // A negated element matches when no alternative matches.
        return any != e.negated;
    }

    bool atomMatches(const Atom &a, int tok) const {
        const Token &t = ctx_.token(tok);
        switch (a.type) {
        case Atom::Word: return wordMatches(a, ctx_, tok);
        case Atom::Exact: {
            std::string_view s = ctx_.tokenText(tok);
            if (s.size() != a.text.size()) return false;
            for (std::size_t i = 0; i < s.size(); ++i)
                if (straightened(s[i]) != a.text[i]) return false;
            return true;
        }
        case Atom::Class:
            for (const ClassTerm &term : a.terms)
                if (classTermMatches(term, ctx_, tok)) return true;
            return false;
        case Atom::Backref: {
            const Capture &c = caps_[a.ref - 1];
            // A backreference compares only against a capture of exactly one token.
            if (c.begin < 0 || c.end != c.begin + 1) return false;
            return ctx_.token(c.begin).key == t.key;
        }
        }
        return false;
    }

    const SentenceContext &ctx_;
    std::vector<Capture> &caps_;
    int steps_ = 0;
};

}  // namespace

// Same test as atomsMatch, without captures or a matcher.
bool elementAccepts(const Element &e, const SentenceContext &ctx, int tok) {
    if (tok >= ctx.end()) return false;
    bool any = false;
    for (const Atom &a : e.alternatives) {
        switch (a.type) {
        case Atom::Word: any = wordMatches(a, ctx, tok); break;
        case Atom::Exact: {
            std::string_view s = ctx.tokenText(tok);
            any = s.size() == a.text.size();
            for (std::size_t i = 0; any && i < s.size(); ++i) any = straightened(s[i]) == a.text[i];
            break;
        }
        case Atom::Class:
            for (const ClassTerm &term : a.terms)
                if (classTermMatches(term, ctx, tok)) {
                    any = true;
                    break;
                }
            break;
        // A backref makes the element accept at once, whether or not it is negated.
        case Atom::Backref: return true;  // decided by the matcher
        }
        if (any) break;
    }
    return any != e.negated;
}

bool matchAt(const Pattern &pattern, const SentenceContext &ctx, int start, PatternMatch *out) {
    // Every capture is reset to a default Capture before the run.
    out->captures.assign(pattern.positions, Capture{});
    Matcher m(ctx, out->captures);
    Frame top{&pattern.elements, 0, nullptr};
    if (!m.run(top, start)) return false;
    out->beginToken = start;
    out->endToken = m.endToken;
    return true;
}

}  // namespace gramcheck
