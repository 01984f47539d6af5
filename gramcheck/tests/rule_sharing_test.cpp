// Sessions that load the same pattern files share one rule set; a session
// that adds rules of its own gets its own set and leaves the others alone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "rule_file.h"
#include "test_lexicon.h"

namespace {

using namespace gramcheck;

std::string ruleText(const std::string &id, const std::string &word) {
    return "@format gramcheck-patterns 1\nrule " + id + "\ncategory 14\npattern " + word + " " + word +
           "\nmessage doubled\nend\n";
}

// Each test gets a fresh temporary directory holding two rule files. The second file ends in .txt,
// and loading it still returns 0.
class RuleSharing : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/gramcheck-sharing-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
        first_ = dir_ + "/first.g1";
        second_ = dir_ + "/second.txt";
        std::ofstream(first_) << ruleText("FIRST", "apple");
        std::ofstream(second_) << ruleText("SECOND", "pear");
    }
    void TearDown() override {
        std::remove(first_.c_str());
        std::remove(second_.c_str());
        rmdir(dir_.c_str());
    }
    // The files load in the given order, each expected to return 0.
    std::unique_ptr<Session> open(const std::vector<std::string> &files) {
        auto s = std::make_unique<Session>(gramcheck::testing::testLexicon());
        for (const auto &f : files) EXPECT_EQ(s->loadPatternFile(f), 0) << f;
        return s;
    }
    static std::string ids(const Session &s) {
        std::string out;
        for (const Rule &r : s.rules().rules) out += r.id + " ";
        return out;
    }
    static int found(Session &s, const char *text) {
        s.setText(text);
        return static_cast<int>(s.allFindings().size());
    }
    std::string dir_, first_, second_;
};

TEST_F(RuleSharing, TheSameFilesInTheSameOrderShareOneSet) {
    auto a = open({first_, second_});
    auto b = open({first_, second_});
    auto reversed = open({second_, first_});
    // Equal addresses mean one shared rule set, while the reversed order gets its own set in that
    // order.
    EXPECT_EQ(&a->rules(), &b->rules());
    EXPECT_EQ(ids(*a), "FIRST SECOND ");
    EXPECT_EQ(ids(*reversed), "SECOND FIRST ");
    EXPECT_EQ(found(*b, "An apple apple and a pear pear."), 2);
}

TEST_F(RuleSharing, OwnRulesLeaveTheSharedSetAlone) {
    auto a = open({first_});
    auto b = open({first_});
    RuleFile extra = parseRuleText(ruleText("EXTRA", "plum"), "extra.g1");
    ASSERT_EQ(extra.status, LOAD_OK);
    // Adding rules gives a its own set. SECOND, loaded afterwards, follows EXTRA, while b keeps
    // the shared set with FIRST only.
    a->addRules(std::move(extra.rules));
    ASSERT_EQ(a->loadPatternFile(second_), 0);
    EXPECT_EQ(ids(*a), "FIRST EXTRA SECOND ");
    EXPECT_EQ(ids(*b), "FIRST ");
    EXPECT_EQ(found(*a, "A plum plum, an apple apple, a pear pear."), 3);
    EXPECT_EQ(found(*b, "A plum plum, an apple apple, a pear pear."), 1);
}

TEST_F(RuleSharing, ARewrittenFileIsReadAgainAndOpenSessionsKeepTheirRules) {
    auto before = open({first_, second_});
    EXPECT_EQ(ids(*before), "FIRST SECOND ");
    // Writing through ofstream truncates the file. A session opened now reads the new contents,
    // while the one opened earlier keeps FIRST.
    std::ofstream(first_) << ruleText("CHANGED", "banana");
    auto after = open({first_, second_});
    EXPECT_EQ(ids(*after), "CHANGED SECOND ");
    EXPECT_EQ(ids(*before), "FIRST SECOND ");
    std::ofstream(first_) << "@format gramcheck-patterns 1\nrule BROKEN\n";
    auto s = std::make_unique<Session>(gramcheck::testing::testLexicon());
    // A block cut off after its opening line makes the load return a negative value.
    EXPECT_LT(s->loadPatternFile(first_), 0);
}

TEST_F(RuleSharing, FilesLoadedAfterTheTextApplyToIt) {
    auto s = std::make_unique<Session>(gramcheck::testing::testLexicon());
    s->setText("A pear pear.");
    // The findings come from a file loaded after setText, with no second setText.
    ASSERT_EQ(s->loadPatternFile(second_), 0);
    EXPECT_EQ(s->allFindings().size(), 1u);
}

}  // namespace
