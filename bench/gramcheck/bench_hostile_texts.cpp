// Prints what a full pass over hostile texts costs against essay prose of
// the same size: thread CPU time, the best of five (target: at most 3x the prose), and the
// memory the pass adds per text byte (target: about 30 at most). Each text
// is checked in a process of its own, so that the peak resident size
// belongs to that text alone. Last, the memory the undo stack keeps.
//   bench_hostile_texts [size in KB, default 1024] [suite folder] [only the cases whose name has this]
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench_texts.h"
#include "gramcheck/gramcheck.h"

namespace {

using bench::repeatTo;
using bench::statusKb;
using bench::threadMs;

// Essay prose of exactly size bytes.
std::string prose(std::size_t size, bool fullStops) {
    std::string all = bench::essayProse(size, fullStops);
    all.resize(size);
    return all;
}

struct Case {
    const char *name;
    std::string text;
};

struct Figures {
    double ms = 0;
    double bytesPerByte = 0;
    int records = 0;
};

// One pass in a child process: its CPU time and the peak memory it added.
bool measure(const std::string &suite, const std::string &text, Figures *out) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(fds[0]);
        SessionHandle h = GramCheck_OpenSession((suite + "/pos.p1").c_str(), (suite + "/pos.m1").c_str(),
                                                GRAMCHECK_OPEN_VALUE);
        GramCheck_LoadPatternFile(h, (suite + "/grammar.g1").c_str());
        GramCheck_LoadPatternFile(h, (suite + "/grammar2.txt").c_str());
        GramCheck_SetText(h, "A warm-up sentence builds the rules.");
        ProblemHandle p;
        ProblemCode c;
        int32_t o, l;
        while (GramCheck_Run(h, &p, &c, &o, &l) != GRAMMAR_RUN_DONE) {
        }
        Figures f;
        const long before = statusKb("VmRSS:");
        // The best of five passes; the memory is the first one's.
        for (int round = 0; round < 5; ++round) {
            const double t0 = threadMs();
            GramCheck_SetText(h, round == 0 ? text.c_str() : "");
            if (round > 0) GramCheck_SetText(h, text.c_str());
            f.records = 0;
            while (GramCheck_Run(h, &p, &c, &o, &l) != GRAMMAR_RUN_DONE) ++f.records;
            int32_t w, s, ch, y;
            GramCheck_GetStatistics(h, &w, &s, &ch, &y, nullptr);
            const double ms = threadMs() - t0;
            f.ms = round == 0 || ms < f.ms ? ms : f.ms;
            // The caller's own copy of the text was resident before the pass.
            if (round == 0)
                f.bytesPerByte = (statusKb("VmHWM:") - before) * 1024.0 / static_cast<double>(text.size());
        }
        if (write(fds[1], &f, sizeof f) != sizeof f) _exit(1);
        _exit(0);
    }
    close(fds[1]);
    bool ok = read(fds[0], out, sizeof *out) == static_cast<ssize_t>(sizeof *out);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The memory an undo stack holds after `changes` whole-text substitutions
// of a text of `size` bytes, in a child process: MB of peak resident size
// added.
double undoStackMb(const std::string &suite, std::size_t size, int changes) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        close(fds[0]);
        SessionHandle h = GramCheck_OpenSession((suite + "/pos.p1").c_str(), (suite + "/pos.m1").c_str(),
                                                GRAMCHECK_OPEN_VALUE);
        std::string text(size, 'a');
        GramCheck_SetText(h, text.c_str());
        const long before = statusKb("VmHWM:");
        for (int i = 0; i < changes; ++i) {
            std::string next(size, static_cast<char>('b' + i % 20));
            GramCheck_SubstituteText(h, 0, static_cast<int32_t>(size), next.c_str());
        }
        const double mb = (statusKb("VmHWM:") - before) / 1024.0;
        if (write(fds[1], &mb, sizeof mb) != sizeof mb) _exit(1);
        _exit(0);
    }
    close(fds[1]);
    double mb = -1;
    if (read(fds[0], &mb, sizeof mb) != static_cast<ssize_t>(sizeof mb)) mb = -1;
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return mb;
}

}  // namespace

int main(int argc, char **argv) {
    const std::size_t size = (argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1024) * 1024;
    const std::string suite = argc > 2 ? argv[2] : GRAMCHECK_SUITE_DIR;
    const std::vector<Case> cases = {
        {"essay prose", prose(size, true)},
        {"\"is is ...\"", repeatTo("is ", size)},
        {"\"is<TAB>is ...\"", repeatTo("is\t", size)},
        {"\"alot alot ...\"", repeatTo("alot ", size)},
        {"\"the the ...\"", repeatTo("the ", size)},
        {"unbalanced brackets", repeatTo("(", size)},
        {"unbalanced brackets and words", repeatTo("( a [ b ", size)},
        {"curly quotes", repeatTo("\x93", size)},
        {"curly quotes and words", repeatTo("\x93word \x94 \x93", size)},
        {"straight quotes", repeatTo("\"", size)},
        {"opening brackets and quotes", repeatTo("(\"[\x93'\x91", size)},
        {"closing brackets and quotes", repeatTo(")\"]\x94'\x92", size)},
        {"brackets and quotes, both", repeatTo("(\x93[\x91\"')\x94]\x92", size)},
        {"one huge sentence of prose", prose(size, false)},
    };
    std::printf("full pass over %zu KB each: thread CPU time and peak memory added per text byte\n",
                size / 1024);
    std::printf("(targets: at most 3x the prose's time; about 30 bytes per byte at most)\n");
    double proseMs = 0;
    for (const Case &c : cases) {
        if (argc > 3 && std::strstr(c.name, argv[3]) == nullptr && c.name != cases[0].name) continue;
        Figures f;
        if (!measure(suite, c.text, &f)) {
            std::printf("%-32s failed\n", c.name);
            continue;
        }
        if (proseMs == 0) proseMs = f.ms;
        std::printf("%-32s %9.1f ms  %5.1fx prose  %6.1f bytes/byte  %8d records\n", c.name, f.ms,
                    f.ms / proseMs, f.bytesPerByte, f.records);
        std::fflush(stdout);
    }
    if (argc <= 3)
        std::printf("undo stack after 30 whole-text substitutions of a 2 MB text: %.0f MB more peak memory "
                    "(120 MB of texts; target: about 16 MB)\n",
                    undoStackMb(suite, 2u << 20, 30));
    return 0;
}
