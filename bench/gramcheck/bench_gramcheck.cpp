// Prints the engine's figures: session open (target < 20 ms), a full pass
// over 64 KB of essay text (< 10 ms) and over 5 MB (at least 10 MB/s), and the
// memory a session takes. Texts come from the rules' corpus of essays,
// or from a small built-in generator when the corpus is not there.
#include <dirent.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench_texts.h"
#include "gramcheck/gramcheck.h"

namespace {

// Thread CPU time (bench_texts.h).
struct Clock {
    using time_point = double;
    // Thread CPU time in ms as a double, so msSince is a plain subtraction.
    static double now() { return bench::threadMs(); }
};

double msSince(double t0) { return Clock::now() - t0; }

// Takes the upper middle of an even count: {3, 1, 2, 4} sorts to {1, 2, 3, 4} and gives 3.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

using bench::repeatTo;
using bench::statusKb;

// Corpus files are sorted by name so every run times the same text; a blank line follows each
// file.
std::string essayText() {
    std::string all;
    for (const char *sub : {"/clean", "/positive"}) {
        std::string dir = std::string(GRAMCHECK_CORPUS_DIR) + sub;
        DIR *d = opendir(dir.c_str());
        if (!d) continue;
        std::vector<std::string> names;
        while (dirent *e = readdir(d))
            if (std::strstr(e->d_name, ".txt")) names.push_back(dir + "/" + e->d_name);
        closedir(d);
        std::sort(names.begin(), names.end());
        for (const auto &n : names) {
            std::ifstream in(n, std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            all += s.str() + "\n\n";
        }
    }
    // Built-in generator when the corpus is not there.
    if (all.size() < 1000) all += bench::essayProse(20000 - all.size());
    return all;
}

SessionHandle openWithPatterns(const std::string &suite) {
    SessionHandle h =
        GramCheck_OpenSession((suite + "/pos.p1").c_str(), (suite + "/pos.m1").c_str(), GRAMCHECK_OPEN_VALUE);
    GramCheck_LoadPatternFile(h, (suite + "/grammar.g1").c_str());
    GramCheck_LoadPatternFile(h, (suite + "/grammar2.txt").c_str());
    // The rules are put together on first use: an empty text counts it.
    GramCheck_SetText(h, "");
    return h;
}

struct Pass {
    double ms = 0;
    int problems = 0;
};

// The time covers setting the text, every Run call up to GRAMMAR_RUN_DONE and the statistics; each
// call before DONE counts one record.
Pass fullPass(SessionHandle h, const std::string &text) {
    auto t0 = Clock::now();
    GramCheck_SetText(h, text.c_str());
    ProblemHandle p;
    ProblemCode c;
    int32_t o, l;
    Pass r;
    while (GramCheck_Run(h, &p, &c, &o, &l) != GRAMMAR_RUN_DONE) ++r.problems;
    int32_t w, s, ch, y;
    GramCheck_GetStatistics(h, &w, &s, &ch, &y, nullptr);
    r.ms = msSince(t0);
    return r;
}

}  // namespace

int main(int argc, char **argv) {
    std::printf("(times are thread CPU time)\n");
    std::string suite = argc > 1 ? argv[1] : GRAMCHECK_SUITE_DIR;
    // Resident size before any session, so rssFirst - rss0 is what the first session adds.
    long rss0 = statusKb("VmRSS:");

    // Faults taken during the first open show how much of the cold time is fresh memory being
    // touched.
    const long faults0 = bench::threadPageFaults();
    auto t0 = Clock::now();
    SessionHandle first =
        GramCheck_OpenSession((suite + "/pos.p1").c_str(), (suite + "/pos.m1").c_str(), GRAMCHECK_OPEN_VALUE);
    double lexiconMs = msSince(t0);
    auto t1 = Clock::now();
    GramCheck_LoadPatternFile(first, (suite + "/grammar.g1").c_str());
    GramCheck_LoadPatternFile(first, (suite + "/grammar2.txt").c_str());
    GramCheck_SetText(first, "");
    double patternsMs = msSince(t1);
    double coldMs = lexiconMs + patternsMs;
    const long coldFaults = bench::threadPageFaults() - faults0;
    if (!first) {
        std::printf("cannot open a session on %s/pos.p1 and pos.m1\n", suite.c_str());
        return 1;
    }
    long rssFirst = statusKb("VmRSS:");
    std::vector<double> opens;
    // Twenty opens, each closed at once, after the first session is already loaded; the median is
    // reported.
    for (int i = 0; i < 20; ++i) {
        auto t = Clock::now();
        SessionHandle h = openWithPatterns(suite);
        opens.push_back(msSince(t));
        GramCheck_CloseSession(h);
    }
    std::printf(
        "session open with grammar.g1 and grammar2.txt: first %.2f ms (lexicon %.2f ms, pattern files "
        "%.2f ms; %ld page faults), then median %.2f ms (target < 20 ms)\n",
        coldMs, lexiconMs, patternsMs, coldFaults, median(opens));

    std::string essay = essayText();
    // The essay repeated and cut to exactly 65,536 bytes.
    std::string text64 = repeatTo(essay, 64 * 1024);
    std::vector<double> passes;
    int problems = 0;
    for (int i = 0; i < 20; ++i) {
        Pass p = fullPass(first, text64);
        passes.push_back(p.ms);
        // Only the last pass's record count is kept, since the text is the same each time.
        problems = p.problems;
    }
    std::printf("full pass over 64 KB of essay text: median %.2f ms, %d records (target < 10 ms)\n",
                median(passes), problems);

    std::string text5 = repeatTo(essay, 5 * 1024 * 1024);
    Pass big = fullPass(first, text5);
    // Throughput is 5 MB over the pass in seconds: 400 ms gives 12.5 MB/s.
    std::printf("full pass over 5 MB: %.0f ms, %.1f MB/s, %d records (target at least 10 MB/s)\n", big.ms,
                5.0 / (big.ms / 1000.0), big.problems);

    // The first session's 5 MB text is replaced with an empty one before the baseline is read.
    GramCheck_SetText(first, "");
    long before = statusKb("VmRSS:");
    std::vector<SessionHandle> many;
    // Ten sessions stay open after a 64 KB pass each, and the resident growth is averaged over
    // them.
    for (int i = 0; i < 10; ++i) {
        SessionHandle h = openWithPatterns(suite);
        fullPass(h, text64);
        many.push_back(h);
    }
    long after = statusKb("VmRSS:");
    std::printf("memory: first session with the shared lexicon %ld KB; each further session after a 64 KB "
                "pass %ld KB; peak resident %ld KB\n",
                rssFirst - rss0, (after - before) / 10, statusKb("VmHWM:"));
    for (SessionHandle h : many) GramCheck_CloseSession(h);
    GramCheck_CloseSession(first);
    return 0;
}
