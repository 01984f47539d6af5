#include "example_runner.h"

#include "rule_file.h"

namespace gramcheck {
namespace {

bool samePlace(const Rule &a, const Rule &b) { return a.file == b.file && a.line == b.line; }

// A phrase that can be written into a sentence as it stands.
bool plainPhrase(const std::string &phrase)
{
    for (char c : phrase)
        if (c == '<' || c == '>' || c == '|' || c == '@' || c == '*' || c == '(' || c == ')' ||
            c == '?' || c == '!' || c == '=')
            return false;
    return !phrase.empty();
}

std::string spanText(const std::string &s, int b, int e)
{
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
                                             const Finding &found)
{
    std::vector<std::string> problems;
    for (const std::string &alt : session.alternatives(found)) {
        std::string changed = sentence.substr(0, found.begin) + alt + sentence.substr(found.end);
        const int from = found.begin;
        const int to = found.begin + static_cast<int>(alt.size());
        session.setText(changed.c_str());
        for (const Finding &f : session.allFindings()) {
            if (f.end < from || f.begin > to || (f.end == from && from != to) || (f.begin == to && from != to))
                continue;
            const Rule &by = session.rules().rules[f.rule];
            problems.push_back("replacement \"" + alt + "\" gives \"" + changed + "\", where " + by.id +
                               " (category " + std::to_string(by.category) + ") flags " +
                               spanText(changed, f.begin, f.end));
        }
    }
    return problems;
}

}  // namespace

std::string ExampleFailure::format() const
{
    return file + ":" + std::to_string(line) + ": " + id + ": " + message + "\n    " + sentence;
}

std::string carrierSentence(const std::string &phrase) { return "We saw that " + phrase + " there."; }

ExampleReport runRuleExamples(Session &session)
{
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
            }
        }
        if (!firstOfBlock) continue;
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
                report.failures.push_back({rule.file, rule.line, rule.id, counter, "counter example flagged:" + got});
            }
        }
    }
    session.setText("");
    return report;
}

}  // namespace gramcheck
