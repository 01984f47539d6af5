// Data files that are not what they seem: a FIFO in place of a lexicon,
// morphology or pattern file is refused at once (a reader would wait for
// a writer for ever); a lexicon rewritten or cut short on disk while a
// session uses it changes nothing for that session.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>

#include "gramcheck/gramcheck.h"
#include "child_process.h"
#include "test_lexicon.h"

using gramcheck::testing::exitOfChild;

namespace {

const std::string kSuite = GRAMCHECK_SUITE_DIR;

std::string tempPath(const std::string &name) {
    return ::testing::TempDir() + "gramcheck_data_" + std::to_string(getpid()) + "_" + name;
}

std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool lexiconBuilt() { return access((kSuite + "/pos.p1").c_str(), R_OK) == 0; }

// Runs call on a thread; when it has not returned within a few seconds
// the FIFO it waits on is given a writer, which lets it go, and the
// result says it hung.
template <typename F> bool returnsAtOnce(const std::string &fifo, F call) {
    auto done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
    int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    done.wait();
    return false;
}

struct FifoCase {
    const char *name;
    bool p1, m1, pattern;  // which file is the FIFO
};

class FifoInPlaceOfADataFile : public ::testing::TestWithParam<FifoCase> {};

TEST_P(FifoInPlaceOfADataFile, IsRefusedWithoutWaiting) {
    const FifoCase &c = GetParam();
    if ((c.p1 || c.m1) && !lexiconBuilt()) GTEST_SKIP() << "the lexicon has not been built";
    const std::string fifo = tempPath(std::string(c.name) + ".fifo");
    ::unlink(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    if (c.pattern) {
        SessionHandle h = gramcheck::testing::openTestSession();
        int16_t status = 0;
        EXPECT_TRUE(returnsAtOnce(fifo, [&] { status = GramCheck_LoadPatternFile(h, fifo.c_str()); }));
        EXPECT_EQ(status, -1);
        GramCheck_CloseSession(h);
    } else {
        const std::string p1 = c.p1 ? fifo : kSuite + "/pos.p1";
        const std::string m1 = c.m1 ? fifo : kSuite + "/pos.m1";
        SessionHandle h = 1;
        EXPECT_TRUE(returnsAtOnce(
            fifo, [&] { h = GramCheck_OpenSession(p1.c_str(), m1.c_str(), GRAMCHECK_OPEN_VALUE); }));
        EXPECT_EQ(h, 0);
        GramCheck_CloseSession(h);
    }
    ::unlink(fifo.c_str());
}

INSTANTIATE_TEST_SUITE_P(Table, FifoInPlaceOfADataFile,
                         ::testing::Values(FifoCase{"lexicon", true, false, false},
                                           FifoCase{"morphology", false, true, false},
                                           FifoCase{"pattern_file", false, false, true}),
                         [](const ::testing::TestParamInfo<FifoCase> &i) {
                             return std::string(i.param.name);
                         });

int syllablesOf(SessionHandle h, const char *text) {
    GramCheck_SetText(h, text);
    ProblemHandle p;
    ProblemCode c;
    int32_t o, l;
    while (GramCheck_Run(h, &p, &c, &o, &l) != GRAMMAR_RUN_DONE) {
    }
    int32_t w = 0, s = 0, ch = 0, y = 0;
    GramCheck_GetStatistics(h, &w, &s, &ch, &y, nullptr);
    return y;
}

struct Rewrite {
    const char *name;
    std::size_t keep;  // bytes the file keeps; the rest is cut off
    bool zeroed;       // the kept bytes are overwritten with zeros
};

class LexiconRewrittenInPlace : public ::testing::TestWithParam<Rewrite> {};

TEST_P(LexiconRewrittenInPlace, DoesNotTouchAnOpenSession) {
    if (!lexiconBuilt()) GTEST_SKIP() << "the lexicon has not been built";
    const Rewrite &c = GetParam();
    const std::string bytes = readFile(kSuite + "/pos.p1");
    const std::string p1 = tempPath(std::string(c.name) + ".p1");
    std::ofstream(p1, std::ios::binary) << bytes;
    const std::string m1 = kSuite + "/pos.m1";
    const char *text = "The children walked quickly to the beautiful old school and considered everything.";
    int code = exitOfChild([&] {
        SessionHandle h = GramCheck_OpenSession(p1.c_str(), m1.c_str(), GRAMCHECK_OPEN_VALUE);
        if (!h) _exit(2);
        const int before = syllablesOf(h, text);
        // Rewritten in place, as cp or an editor's save does: same file,
        // new length and content.
        int fd = ::open(p1.c_str(), O_WRONLY | O_TRUNC);
        if (fd < 0) _exit(3);
        const std::string kept = c.zeroed ? std::string(c.keep, '\0') : bytes.substr(0, c.keep);
        if (write(fd, kept.data(), kept.size()) != static_cast<ssize_t>(kept.size())) _exit(3);
        ::close(fd);
        // Every word again, from the lexicon's far end too.
        if (syllablesOf(h, "Zoology, zucchini, xylophones and yachts were zany.") <= 0) _exit(4);
        if (syllablesOf(h, text) != before) _exit(5);
        GramCheck_CloseSession(h);
    });
    EXPECT_EQ(code, 0);
    ::unlink(p1.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Table, LexiconRewrittenInPlace,
    ::testing::Values(Rewrite{"emptied", 0, false}, Rewrite{"cut_to_a_page", 4096, false},
                      Rewrite{"cut_in_half", 4u << 20, false}, Rewrite{"zeroed_in_half", 4u << 20, true}),
    [](const ::testing::TestParamInfo<Rewrite> &i) { return std::string(i.param.name); });

}  // namespace
