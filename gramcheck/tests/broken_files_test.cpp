// Broken data files give a clean failure, never a crash: pattern files
// load with a negative status and a diagnostic naming file and line;
// lexicon files make the open fail (0).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "gramcheck/gramcheck.h"
#include "rule_file.h"
#include "test_lexicon.h"

namespace {

using namespace gramcheck;

// Every file goes into the test's temporary folder under a fixed prefix, and the same name
// overwrites.
std::string tempPath(const std::string &name) { return ::testing::TempDir() + "gramcheck_broken_" + name; }

std::string writeFile(const std::string &name, const std::string &bytes) {
    std::string p = tempPath(name);
    // Binary mode keeps "\r\n" and NUL bytes unchanged. The temporary stream is closed at the end
    // of the statement, before the path is used.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
}

// Gives an empty string when the file cannot be opened.
std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The 8 lines of this one-rule file are the base for the cut and duplicate cases below.
const std::string kGood = "@format gramcheck-patterns 1\n"
                          "rule R\ncategory 14\npattern in order to\nmessage m\n"
                          "example We ran <in order to> win.\ncounter We ran to win.\nend\n";

struct BrokenPattern {
    const char *name;
    std::string bytes;
    int status;  // expected status
    int line;    // line named by the first diagnostic (0: any)
    const char *code;
};

class BrokenPatternFiles : public ::testing::TestWithParam<BrokenPattern> {};

// Turns each line feed into "\r\n"; the file must still load its one rule with its message.
TEST(PatternFileLineEnds, WindowsLineEndsLoadLikeUnixOnes) {
    std::string crlf;
    for (char c : kGood) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    RuleFile f = readRuleFile(writeFile("crlf", crlf));
    EXPECT_EQ(f.status, LOAD_OK) << (f.diagnostics.empty() ? "" : f.diagnostics[0].format());
    ASSERT_EQ(f.rules.size(), 1u);
    EXPECT_EQ(f.rules[0].message, "m");
}

// Each broken file is loaded twice, through the C interface and through readRuleFile, and both
// must give the same status. No rules may be kept, and the first diagnostic must give the expected
// line and code and start with "path:". The same session must still run, and its first record must
// be category 0x7F, not the file's category 14.
TEST_P(BrokenPatternFiles, LoadWithANegativeStatusAndSayWhere) {
    const BrokenPattern &c = GetParam();
    std::string path = writeFile(c.name, c.bytes);
    SessionHandle h = gramcheck::testing::openTestSession();
    EXPECT_EQ(GramCheck_LoadPatternFile(h, path.c_str()), c.status);
    RuleFile f = readRuleFile(path);
    EXPECT_EQ(f.status, c.status);
    EXPECT_TRUE(f.rules.empty());
    ASSERT_FALSE(f.diagnostics.empty());
    if (c.line) {
        EXPECT_EQ(f.diagnostics[0].line, c.line) << f.diagnostics[0].format();
    }
    EXPECT_EQ(f.diagnostics[0].code, c.code) << f.diagnostics[0].format();
    EXPECT_EQ(f.diagnostics[0].format().rfind(path + ":", 0), 0u);
    // The session still works, without the file's rules.
    GramCheck_SetText(h, "We ran in order to win.");
    ProblemHandle p;
    ProblemCode code;
    int32_t off, len;
    EXPECT_EQ(GramCheck_Run(h, &p, &code, &off, &len), 0);
    EXPECT_EQ(code >> 24, 0x7Fu);
    GramCheck_CloseSession(h);
}

// Seeded, so every run gets the same bytes, which may include NUL and any other value.
std::string garbage(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char &c : s) c = static_cast<char>(rng());
    return s;
}

// Gives n entry lines of the form "word<i>\t-\n".
std::string manyEntries(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "word" + std::to_string(i) + "\t-\n";
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenPatternFiles,
    ::testing::Values(
        BrokenPattern{"empty", "", LOAD_BAD_HEADER, 0, "E001"},
        BrokenPattern{"no_format", "rule R\ncategory 1\nend\n", LOAD_BAD_HEADER, 1, "E001"},
        BrokenPattern{"other_format", "@format gramcheck-patterns 9\n", LOAD_BAD_HEADER, 1, "E001"},
        BrokenPattern{"truncated_block", kGood.substr(0, kGood.find("message")), LOAD_BAD_CONTENT, 4, "E004"},
        BrokenPattern{"truncated_mid_line", kGood.substr(0, kGood.find("to\n")), LOAD_BAD_CONTENT, 4, "E004"},
        BrokenPattern{"binary", "@format gramcheck-patterns 1\n" + garbage(5000, 1), LOAD_BAD_CONTENT, 2,
                      "E002"},
        BrokenPattern{"binary_only", garbage(5000, 2), LOAD_BAD_HEADER, 0, "E001"},
        BrokenPattern{"huge_line", "@format gramcheck-patterns 1\n# " + std::string(100000, 'x') + "\n",
                      LOAD_BAD_CONTENT, 2, "E002"},
        BrokenPattern{"nul_byte", std::string("@format gramcheck-patterns 1\nrule R\0X\n", 38),
                      LOAD_BAD_CONTENT, 2, "E002"},
        // A carriage return is a line end only before a line feed.
        BrokenPattern{"carriage_return_inside_line", "@format gramcheck-patterns 1\nrule R\rX\n",
                      LOAD_BAD_CONTENT, 2, "E002"},
        BrokenPattern{"control_character_after_crlf_lines",
                      "@format gramcheck-patterns 1\r\nrule R\r\ncategory\x01 2\r\n", LOAD_BAD_CONTENT, 3,
                      "E002"},
        BrokenPattern{"unknown_statement", "@format gramcheck-patterns 1\nrule R\ncolour 3\nend\n",
                      LOAD_BAD_CONTENT, 3, "E003"},
        BrokenPattern{"unknown_tag",
                      "@format gramcheck-patterns 1\nrule R\ncategory 2\npattern <nnoun>\nmessage m\nend\n",
                      LOAD_BAD_CONTENT, 4, "E014"},
        BrokenPattern{"open_group",
                      "@format gramcheck-patterns 1\nrule R\ncategory 2\npattern (a b\nmessage m\nend\n",
                      LOAD_BAD_CONTENT, 4, "E014"},
        BrokenPattern{"bad_backref",
                      "@format gramcheck-patterns 1\nrule R\ncategory 2\npattern a @2\nmessage m\nend\n",
                      LOAD_BAD_CONTENT, 4, "E014"},
        BrokenPattern{
            "mark_beyond",
            "@format gramcheck-patterns 1\nrule R\ncategory 2\npattern a b\nmark 2-3\nmessage m\nend\n",
            LOAD_BAD_CONTENT, 7, "E024"},
        BrokenPattern{"category_range", "@format gramcheck-patterns 1\nrule R\ncategory 900\n",
                      LOAD_BAD_CONTENT, 3, "E010"},
        BrokenPattern{"sub_zero", "@format gramcheck-patterns 1\nrule R\nsub 0\n", LOAD_BAD_CONTENT, 3,
                      "E011"},
        BrokenPattern{"unknown_check",
                      "@format gramcheck-patterns 1\ncheck NO_SUCH\ncategory 2\nmessage m\nend\n",
                      LOAD_BAD_CONTENT, 2, "E007"},
        BrokenPattern{"duplicate_id", kGood + kGood.substr(kGood.find("rule")), LOAD_BAD_CONTENT, 9, "E006"},
        BrokenPattern{"list_without_entries",
                      "@format gramcheck-patterns 1\nlist L\ncategory 2\nmessage m\nentries\nend\n",
                      LOAD_BAD_CONTENT, 0, "E025"},
        // A runaway file: more entries or bytes than any pattern file has.
        BrokenPattern{"too_many_entries",
                      "@format gramcheck-patterns 1\nlist L\ncategory 2\nmessage m\nentries\n" +
                          manyEntries(30000) + "end\n",
                      LOAD_TOO_LARGE, 0, "E008"},
        BrokenPattern{"too_many_bytes", "@format gramcheck-patterns 1\n" + std::string(5u << 20, '#') + "\n",
                      LOAD_TOO_LARGE, 0, "E009"},
        BrokenPattern{
            "bad_entry",
            "@format gramcheck-patterns 1\nlist L\ncategory 2\nmessage m\nentries\nok\t-\n<x>\t-\nend\n",
            LOAD_BAD_CONTENT, 7, "E026"},
        BrokenPattern{"keep_outside_narrow", "@format gramcheck-patterns 1\nrule R\ncategory 2\nkeep noun\n",
                      LOAD_BAD_CONTENT, 4, "E027"},
        BrokenPattern{"keep_not_a_class",
                      "@format gramcheck-patterns 1\nnarrow N\npattern a b\nmark 2\nkeep plur\nend\n",
                      LOAD_BAD_CONTENT, 5, "E028"},
        BrokenPattern{"narrow_marks_two",
                      "@format gramcheck-patterns 1\nnarrow N\npattern a b\nmark 1-2\nkeep noun\nend\n",
                      LOAD_BAD_CONTENT, 6, "E029"},
        BrokenPattern{"narrow_without_mark",
                      "@format gramcheck-patterns 1\nnarrow N\npattern a b\nkeep noun\nend\n",
                      LOAD_BAD_CONTENT, 5, "E029"},
        BrokenPattern{"bad_chosen_class",
                      "@format gramcheck-patterns 1\nrule R\ncategory 2\npattern {nnoun}\nmessage m\nend\n",
                      LOAD_BAD_CONTENT, 4, "E014"}),
    [](const ::testing::TestParamInfo<BrokenPattern> &i) { return std::string(i.param.name); });

// -1 covers a missing file, a folder, an empty path and a null path. The good file still loads
// with 0 on the same session afterwards.
TEST(BrokenPatternFiles, MissingAndUnreadableFilesGiveMinusOne) {
    SessionHandle h = gramcheck::testing::openTestSession();
    EXPECT_EQ(GramCheck_LoadPatternFile(h, "/nonexistent/grammar.g1"), -1);
    EXPECT_EQ(GramCheck_LoadPatternFile(h, ::testing::TempDir().c_str()), -1);  // a folder
    EXPECT_EQ(GramCheck_LoadPatternFile(h, ""), -1);
    EXPECT_EQ(GramCheck_LoadPatternFile(h, nullptr), -1);
    EXPECT_EQ(GramCheck_LoadPatternFile(h, writeFile("good", kGood).c_str()), 0);
    GramCheck_CloseSession(h);
}

// The installed lexicon, damaged in many ways: the open fails cleanly or,
// when the damage does not show, gives a session that works.
class BrokenLexiconFiles : public ::testing::Test {
protected:
    void SetUp() override {
        p1 = readFile(std::string(GRAMCHECK_SUITE_DIR) + "/pos.p1");
        m1 = readFile(std::string(GRAMCHECK_SUITE_DIR) + "/pos.m1");
        // Without a built lexicon there is nothing to damage, so the tests skip instead of
        // failing.
        if (p1.empty() || m1.empty()) GTEST_SKIP() << "the lexicon has not been built";
    }
    // Opens with the two texts; 0 or a session that survives a pass.
    SessionHandle open(const std::string &name, const std::string &p1Bytes, const std::string &m1Bytes) {
        std::string a = writeFile(name + ".p1", p1Bytes);
        std::string b = writeFile(name + ".m1", m1Bytes);
        SessionHandle h = GramCheck_OpenSession(a.c_str(), b.c_str(), GRAMCHECK_OPEN_VALUE);
        if (h) {
            GramCheck_SetText(h, "The children walked quickly to the beautiful old school.");
            ProblemHandle p;
            ProblemCode c;
            int32_t o, l;
            // At most 100 Runs, so a session that never answers DONE cannot hang the test.
            for (int i = 0; i < 100 && GramCheck_Run(h, &p, &c, &o, &l) != GRAMMAR_RUN_DONE; ++i) {
            }
            int32_t w = 0, s = 0, ch = 0, y = 0;
            GramCheck_GetStatistics(h, &w, &s, &ch, &y, nullptr);
            // The sentence has 9 words, so a session that opened must count them right.
            EXPECT_EQ(w, 9);
            GramCheck_CloseSession(h);
        }
        // The handle is already closed; callers only compare it with 0.
        return h;
    }
    std::string p1, m1;
};

TEST_F(BrokenLexiconFiles, TruncatedEmptyOrGarbageFilesDoNotOpen) {
    EXPECT_NE(open("intact", p1, m1), 0);
    // Cuts at the very start, near 12 and 64 bytes, in the middle and one byte before the end;
    // every cut file must fail to open.
    const std::size_t cuts[] = {0, 1, 11, 12, 63, 64, 65, 1000, p1.size() / 2, p1.size() - 1};
    for (std::size_t cut : cuts) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(open("cut" + std::to_string(cut), p1.substr(0, cut), m1), 0);
    }
    EXPECT_EQ(open("garbage", garbage(p1.size(), 3), m1), 0);
    EXPECT_EQ(open("m1_empty", p1, ""), 0);
    EXPECT_EQ(open("m1_garbage", p1, garbage(4000, 4)), 0);
    EXPECT_EQ(open("m1_cut", p1, m1.substr(0, m1.size() / 2)), 0);
}

TEST_F(BrokenLexiconFiles, DamagedBytesNeverCrash) {
    std::mt19937 rng(7);
    for (int round = 0; round < 40; ++round) {
        // Each round damages a fresh copy of the intact file in 4 bytes.
        std::string damaged = p1;
        for (int k = 0; k < 4; ++k) {
            // Half of the damage in the header and the tables' start.
            std::size_t at =
                k % 2 ? rng() % std::min<std::size_t>(damaged.size(), 4096) : rng() % damaged.size();
            // Odd k picks a byte within the first 4096. Nothing is asserted about the result: the
            // open may work or fail, as long as nothing crashes.
            damaged[at] = static_cast<char>(rng());
        }
        open("flip" + std::to_string(round), damaged, m1);
    }
}

}  // namespace
