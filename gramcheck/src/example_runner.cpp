#include "example_runner.h"

#include "charset.h"
#include "rule_file.h"

namespace gramcheck {
namespace {

bool samePlace(const Rule &a, const Rule &b) { return a.file == b.file && a.line == b.line; }

// A phrase that can be written into a sentence as it stands.
bool plainPhrase(const std::string &phrase) {
    for (char c : phrase)
        if (c == '<' || c == '>' || c == '|' || c == '@' || c == '*' || c == '(' || c == ')' || c == '?' ||
            c == '!' || c == '=')
            return false;
    return !phrase.empty();
}

std::string spanText(const std::string &s, int b, int e) {
    if (b < 0 || e < b || e > static_cast<int>(s.size())) return "?";
    return "<" + s.substr(b, e - b) + "> at " + std::to_string(b);
}

// A replacement must fit the words around it: each alternative is put into
// the sentence in place of the flagged span, and the engine (every rule the
// session has) must find nothing there: no problem that touches the new
// text ("a amazing" -> "a impressive", "alot" -> "a lot" that is then
// called vague). Problems elsewhere in the sentence are not the
// replacement's doing. Returns one message per problem made.
std::vector<std::string> replacementProblems(Session &session, const std::string &sentence,
                                             const Finding &found) {
    std::vector<std::string> problems;
    for (const std::string &alt : session.alternatives(found)) {
        std::string changed = sentence.substr(0, found.begin) + alt + sentence.substr(found.end);
        const int from = found.begin;
        const int to = found.begin + static_cast<int>(alt.size());
        session.setText(changed.c_str());
        for (const Finding &f : session.allFindings()) {
            if (f.end < from || f.begin > to || (f.end == from && from != to) ||
                (f.begin == to && from != to))
                continue;
            const Rule &by = session.rules().rules[f.rule];
            problems.push_back("replacement \"" + alt + "\" gives \"" + changed + "\", where " + by.id +
                               " (category " + std::to_string(by.category) + ") flags " +
                               spanText(changed, f.begin, f.end));
        }
    }
    return problems;
}

// A narrowing rule's example marks the word it narrows; its counters are
// sentences in which it narrows nothing.
void runNarrowExamples(Session &session, const Rule &rule, int index, ExampleReport *report) {
    auto narrowedBy = [&](const std::string &sentence) {
        session.setText(sentence.c_str());
        std::vector<Finding> mine;
        for (Finding &f : session.allNarrowings())
            if (f.rule == index) mine.push_back(std::move(f));
        return mine;
    };
    for (const std::string &example : rule.examples) {
        ++report->examples;
        MarkedExample m = unmarkExample(example);
        bool hit = false;
        for (const Finding &f : narrowedBy(m.sentence)) hit = hit || (f.begin == m.begin && f.end == m.end);
        if (!hit)
            report->failures.push_back(
                {rule.file, rule.line, rule.id, example,
                 "the marked word " + spanText(m.sentence, m.begin, m.end) + " is not narrowed"});
    }
    for (const std::string &counter : rule.counters) {
        ++report->counters;
        std::string got;
        for (const Finding &f : narrowedBy(counter)) got += " " + spanText(counter, f.begin, f.end);
        if (!got.empty())
            report->failures.push_back(
                {rule.file, rule.line, rule.id, counter, "counter example narrowed:" + got});
    }
}

// Whether "a" or "an" may stand before the phrase: one word without a
// hyphen, an adjective or a singular noun and nothing else the lexicon
// knows. (Longer phrases and compounds are often not noun phrases at all:
// "subsequent to", "cost-wise".)
bool takesArticle(Session &session, const std::string &phrase) {
    const Lexicon *lexicon = session.lexicon();
    if (!lexicon) return false;
    if (phrase.find_first_of(" -") != std::string::npos) return false;
    const std::string &first = phrase;
    std::uint32_t tags = lexicon->lookup(first).tags;
    const std::uint32_t other = VERB | ADV | PREP | DET | PRON | NUM | CONJ | MODAL | AUX | INTERJ;
    if (first.empty() || !isLetter(first[0]) || (tags & (other | UNKNOWN | PLUR))) return false;
    return (tags & ADJ) || ((tags & NOUN) && (tags & SING));
}

}  // namespace

std::string ExampleFailure::format() const {
    return file + ":" + std::to_string(line) + ": " + id + ": " + message + "\n    " + sentence;
}

std::string carrierSentence(const std::string &phrase) { return "We saw that " + phrase + " there."; }

ExampleReport runRuleExamples(Session &session) {
    ExampleReport report;
    const std::vector<Rule> &rules = session.rules().rules;
    auto findingsOf = [&](const std::string &sentence, const Rule &block, bool entryOnly, int entry) {
        session.setText(sentence.c_str());
        std::vector<Finding> mine;
        for (Finding &f : session.allFindings()) {
            const Rule &r = rules[f.rule];
            if (entryOnly ? f.rule == entry : samePlace(r, block)) mine.push_back(std::move(f));
        }
        return mine;
    };
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const Rule &rule = rules[i];
        bool firstOfBlock = i == 0 || !samePlace(rules[i - 1], rule);
        if (rule.kind == Rule::ListEntry) {
            // Each entry alone, in the carrier sentence.
            if (plainPhrase(rule.phrase)) {
                ++report.entries;
                std::string s = carrierSentence(rule.phrase);
                auto found = findingsOf(s, rule, true, static_cast<int>(i));
                if (found.empty())
                    report.failures.push_back({rule.file, rule.entryLine, rule.id, s,
                                               "entry \"" + rule.phrase + "\" is not flagged"});
                else
                    for (const std::string &why : replacementProblems(session, s, found[0]))
                        report.failures.push_back({rule.file, rule.entryLine, rule.id, s, why});
                // After the article that fits the phrase, the replacement
                // must fit it too ("an amazing" -> "an remarkable"): for
                // phrases that begin with an adjective or a noun.
                if (!rule.replace.empty() && takesArticle(session, rule.phrase))
                    for (const char *article : {"a ", "an "}) {
                        std::string a = "We saw " + std::string(article) + rule.phrase + " there.";
                        const int at = 7;
                        session.setText(a.c_str());
                        bool articleFits = true;
                        std::vector<Finding> mine;
                        for (Finding &f : session.allFindings()) {
                            if (f.begin <= at && f.end > at) articleFits = false;
                            if (f.rule == static_cast<int>(i)) mine.push_back(std::move(f));
                        }
                        if (!articleFits || mine.empty()) continue;
                        for (const std::string &why : replacementProblems(session, a, mine[0]))
                            report.failures.push_back({rule.file, rule.entryLine, rule.id, a, why});
                    }
            }
        }
        if (!firstOfBlock) continue;
        if (rule.kind == Rule::Narrow) {
            runNarrowExamples(session, rule, static_cast<int>(i), &report);
            continue;
        }
        for (const std::string &example : rule.examples) {
            ++report.examples;
            MarkedExample m = unmarkExample(example);
            auto found = findingsOf(m.sentence, rule, false, 0);
            auto fail = [&](const std::string &why) {
                report.failures.push_back({rule.file, rule.line, rule.id, example, why});
            };
            if (found.empty()) {
                fail("example not flagged (expected " + spanText(m.sentence, m.begin, m.end) + ")");
                continue;
            }
            bool exact = found.size() == 1 && found[0].begin == m.begin && found[0].end == m.end;
            if (!exact) {
                std::string got;
                for (const Finding &f : found) got += " " + spanText(m.sentence, f.begin, f.end);
                fail("expected " + spanText(m.sentence, m.begin, m.end) + ", flagged" + got);
                continue;
            }
            const Rule &by = rules[found[0].rule];
            if (!by.replace.empty() && session.alternatives(found[0]).empty())
                fail("flagged without a replacement (replace " + by.replace + ")");
            if (session.describe(found[0]).empty()) fail("flagged with an empty message");
            for (const std::string &why : replacementProblems(session, m.sentence, found[0])) fail(why);
        }
        for (const std::string &counter : rule.counters) {
            ++report.counters;
            auto found = findingsOf(counter, rule, false, 0);
            if (!found.empty()) {
                std::string got;
                for (const Finding &f : found) got += " " + spanText(counter, f.begin, f.end);
                report.failures.push_back(
                    {rule.file, rule.line, rule.id, counter, "counter example flagged:" + got});
            }
        }
    }
    session.setText("");
    return report;
}

}  // namespace gramcheck
