// gramcheck-lint FILE...: checks pattern files and reports every error as
//   file:line: error CODE: message
//       the line's text
// then the rule hygiene of all files together (ids, examples, codes).
// Exit status 0 when all is well, 1 when something was reported, 2 on usage.
#include <cstdio>
#include <string>
#include <vector>

#include "rule_file.h"
#include "rule_hygiene.h"

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gramcheck-lint FILE...\n");
        return 2;
    }
    int problems = 0;
    std::vector<gramcheck::Rule> all;
    for (int i = 1; i < argc; ++i) {
        gramcheck::RuleFile f = gramcheck::readRuleFile(argv[i]);
        for (const gramcheck::Diagnostic &d : f.diagnostics) {
            std::printf("%s\n", d.format().c_str());
            ++problems;
        }
        for (auto &r : f.rules) all.push_back(std::move(r));
    }
    for (const gramcheck::HygieneIssue &h : gramcheck::checkHygiene(all)) {
        std::printf("%s\n", h.format().c_str());
        ++problems;
    }
    if (problems) std::printf("%d problem(s)\n", problems);
    return problems ? 1 : 0;
}
