// The installed library as the programs use it: bare data file names are
// found beside libgramcheck.so whatever the current folder, and a whole
// pass runs on the real lexicon and pattern files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include <string>

#include "gramcheck/gramcheck.h"

namespace {

class InstalledLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        if (access(GRAMCHECK_SUITE_DIR "/pos.p1", R_OK) != 0 ||
            access(GRAMCHECK_SUITE_DIR "/grammar.g1", R_OK) != 0)
            GTEST_SKIP() << "the data files have not been built";
        char buf[4096];
        saved = getcwd(buf, sizeof buf) ? buf : "/";
        ASSERT_EQ(chdir("/"), 0);  // anywhere but the install folder
    }
    void TearDown() override {
        if (!saved.empty()) chdir(saved.c_str());
    }
    std::string saved;
};

}  // namespace

TEST_F(InstalledLibrary, BareFileNamesAreFoundBesideTheLibrary) {
    for (const char *p1 : {"pos.p1", "pos1.p1"}) {
        SCOPED_TRACE(p1);
        SessionHandle h = GramCheck_OpenSession(p1, "pos.m1", GRAMCHECK_OPEN_VALUE);
        ASSERT_NE(h, 0);
        EXPECT_EQ(GramCheck_LoadPatternFile(h, "grammar.g1"), 0);
        EXPECT_EQ(GramCheck_LoadPatternFile(h, "no-such-file.g1"), -1);
        GramCheck_CloseSession(h);
    }
}

// The programs' rule for data files: a bare name is the installed file even
// when the current folder holds one of that name; a name with a folder part
// is taken as given.
TEST_F(InstalledLibrary, BareNamesTakeTheInstalledFilesOverThoseOfTheCurrentFolder) {
    const std::string folder = ::testing::TempDir() + "gramcheck-foreign-" + std::to_string(getpid());
    mkdir(folder.c_str(), 0755);
    for (const char *name : {"pos.p1", "pos1.p1", "pos.m1", "grammar.g1", "grammar2.txt"})
        std::ofstream(folder + "/" + name) << "not a data file\n";
    ASSERT_EQ(chdir(folder.c_str()), 0);
    SessionHandle h = GramCheck_OpenSession("pos.p1", "pos.m1", GRAMCHECK_OPEN_VALUE);
    ASSERT_NE(h, 0);
    EXPECT_EQ(GramCheck_LoadPatternFile(h, "grammar.g1"), 0);
    EXPECT_EQ(GramCheck_LoadPatternFile(h, "grammar2.txt"), 0);
    EXPECT_LT(GramCheck_LoadPatternFile(h, "./grammar.g1"), 0);
    GramCheck_CloseSession(h);
    EXPECT_EQ(GramCheck_OpenSession("./pos1.p1", "./pos.m1", GRAMCHECK_OPEN_VALUE), 0);
}

TEST_F(InstalledLibrary, TheAnalyzersPassOverUpperCaseTextEndsWithItsStatistics) {
    SessionHandle h = GramCheck_OpenSession("pos1.p1", "pos.m1", GRAMCHECK_OPEN_VALUE);
    ASSERT_NE(h, 0);
    GramCheck_LoadPatternFile(h, "grammar.g1");
    const char *upper = "CHILDREN AT THE AGE OF FOUR ARE EGOCENTRIC. THEIR SOCIAL FEELINGS DEVELOP SLOWLY.";
    const char *lower = "Children at the age of four are egocentric. Their social feelings develop slowly.";
    int32_t counts[2][4] = {};
    for (int k = 0; k < 2; ++k) {
        GramCheck_SetText(h, k ? lower : upper);
        ProblemHandle p;
        ProblemCode c;
        int32_t o, l;
        int statistics = 0, guard = 0;
        while (GramCheck_Run(h, &p, &c, &o, &l) != GRAMMAR_RUN_DONE && ++guard < 1000)
            if (c == ((GRAMMAR_CATEGORY_INFO << 24) | GRAMMAR_INFO_STATISTICS)) ++statistics;
        EXPECT_EQ(statistics, 1);
        GramCheck_GetStatistics(h, &counts[k][0], &counts[k][1], &counts[k][2], &counts[k][3], nullptr);
    }
    EXPECT_EQ(counts[0][0], 13);
    EXPECT_EQ(counts[0][1], 2);
    EXPECT_EQ(counts[0][2], 67);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(counts[0][i], counts[1][i]) << i;  // case does not matter
    EXPECT_EQ(counts[0][3], 22);  // chil-dren e-go-cen-tric so-cial de-vel-op...
    GramCheck_CloseSession(h);
}
