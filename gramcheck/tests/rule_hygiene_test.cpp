// The checks that gramcheck-lint makes on loaded rules beyond the loader's:
// here, that every reporting block has a category in use.
#include <gtest/gtest.h>

#include <string>

#include "rule_file.h"
#include "rule_hygiene.h"

namespace {

using namespace gramcheck;

// The test expects no loader diagnostics, so any issue seen comes from checkHygiene alone.
std::vector<HygieneIssue> issuesOf(const std::string &blocks) {
    RuleFile f = parseRuleText("@format gramcheck-patterns 1\n" + blocks, "t.pat");
    EXPECT_TRUE(f.diagnostics.empty()) << f.diagnostics.at(0).format();
    return checkHygiene(f.rules);
}

// The rule is complete with example and counter, so only its category can raise an issue.
std::string ruleOfCategory(int category) {
    return "rule R" + std::to_string(category) + "\ncategory " + std::to_string(category) +
           "\npattern in order to\nmessage m\nexample It is <in order to> go.\ncounter It is to go.\nend\n";
}

TEST(RuleHygiene, ABlockMustHaveACategoryInUse) {
    const struct {
        int category;
        bool reported;
    } cases[] = {{1, false},  {19, false}, {22, false}, {23, true}, {24, false},
                 {31, false}, {32, false}, {33, true},  {126, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.category);
        std::vector<HygieneIssue> issues = issuesOf(ruleOfCategory(c.category));
        if (!c.reported) {
            EXPECT_TRUE(issues.empty()) << issues.at(0).format();
            continue;
        }
        ASSERT_EQ(issues.size(), 1u);
        EXPECT_EQ(issues[0].format(), "t.pat:2: R" + std::to_string(c.category) + ": category " +
                                          std::to_string(c.category) + " is not a category in use");
    }
}

TEST(RuleHygiene, ListsAndChecksAreHeldToTheirCategoryToo) {
    std::vector<HygieneIssue> issues = issuesOf(
        "list L\ncategory 23\nmessage m\nexample It is <in order to> go.\ncounter It is to go.\nentries\n"
        "in order to\tto\nso as to\tto\nend\n"
        "check DOUBLED_WORD\ncategory 40\nmessage m\nexample We saw <the the> cat.\ncounter We saw the "
        "cat.\nend\n");
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].format(), "t.pat:2: L: category 23 is not a category in use");
    EXPECT_EQ(issues[1].format(), "t.pat:11: DOUBLED_WORD: category 40 is not a category in use");
}

}  // namespace
