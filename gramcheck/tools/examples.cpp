// gramcheck-examples [--lexicon P1 M1] FILE...: loads the pattern files
// into one session and runs every rule's examples and counter examples and
// every list entry in its carrier sentence. Each failure is printed as
//   file:line: RULE_ID: what went wrong
//       the sentence
// Exit status: 0 all passed, 1 failures, 77 the lexicon is missing (skip).
#include <cstdio>
#include <string>
#include <vector>

#include "example_runner.h"
#include "platform/program_folder.h"
#include "rule_file.h"
#include "rule_hygiene.h"
#include "session.h"

int main(int argc, char **argv) {
    // By default the lexicon installed beside this tool.
    std::string p1 = platform::program_folder() + "pos.p1";
    std::string m1 = platform::program_folder() + "pos.m1";
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--lexicon" && i + 2 < argc) {
            p1 = argv[++i];
            m1 = argv[++i];
        } else {
            files.push_back(a);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: gramcheck-examples [--lexicon P1 M1] FILE...\n");
        return 2;
    }
    std::string error;
    auto lexicon = gramcheck::Lexicon::open(p1, m1, &error);
    if (!lexicon) {
        std::printf("skipped: no lexicon (%s)\n", error.c_str());
        return 77;
    }
    gramcheck::Session session(lexicon);
    int failures = 0;
    std::vector<gramcheck::Rule> all;
    for (const std::string &f : files) {
        gramcheck::RuleFile parsed = gramcheck::readRuleFile(f);
        for (const auto &d : parsed.diagnostics) {
            std::printf("%s\n", d.format().c_str());
            ++failures;
        }
        if (session.loadPatternFile(f) != 0) {
            std::printf("%s: not loaded\n", f.c_str());
            ++failures;
        }
    }
    for (const auto &h : gramcheck::checkHygiene(session.rules().rules)) {
        std::printf("%s\n", h.format().c_str());
        ++failures;
    }
    gramcheck::ExampleReport report = gramcheck::runRuleExamples(session);
    for (const auto &f : report.failures) std::printf("%s\n", f.format().c_str());
    failures += static_cast<int>(report.failures.size());
    std::printf("%zu rules, %d examples, %d counter examples, %d list entries: %d failure(s)\n",
                session.rules().rules.size(), report.examples, report.counters, report.entries, failures);
    return failures ? 1 : 0;
}
