// What the engine's benchmarks share: the clock they time with, the memory
// figures they read, and the texts they make.
#pragma once

#include <sys/resource.h>
#include <time.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace bench {

// Thread CPU time in ms: the figures stay meaningful on a busy machine (a
// build running beside the benchmark); on an idle one it equals wall time.
inline double threadMs() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// Page faults this thread has taken: fresh memory touched page by page
// costs much more than the instructions on a loaded machine.
inline long threadPageFaults() {
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return r.ru_minflt + r.ru_majflt;
}

// A field of /proc/self/status in KB ("VmRSS:", "VmHWM:"), -1 when absent.
inline long statusKb(const char *field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return -1;
}

// base repeated and cut to exactly size bytes.
inline std::string repeatTo(const std::string &base, std::size_t size) {
    std::string out;
    out.reserve(size + base.size());
    while (out.size() < size) out += base;
    out.resize(size);
    return out;
}

// Whole sentences of essay prose from a small grammar of phrases, at least
// minSize bytes, always the same for the same size. Without full stops the
// sentences run together into one, joined by commas.
inline std::string essayProse(std::size_t minSize, bool fullStops = true) {
    const char *subjects[] = {"The teacher", "Young children", "Every student", "The school board",
                              "Parents"};
    const char *verbs[] = {"explained", "considered", "wanted to improve", "read about", "discussed"};
    const char *objects[] = {"the new reading program", "their social feelings", "the egocentric stage",
                             "behavior in the classroom", "the results of the test"};
    const char *tails[] = {" before lunch.", " in order to help everyone.", ", and it was clear.",
                           " because of the fact that it mattered.", " every single day."};
    std::string all;
    all.reserve(minSize + 200);
    unsigned x = 12345;
    while (all.size() < minSize) {
        x = x * 1103515245u + 12345u;
        std::string s = std::string(subjects[(x >> 8) % 5]) + " " + verbs[(x >> 12) % 5] + " " +
                        objects[(x >> 16) % 5] + tails[(x >> 20) % 5];
        if (!fullStops) {
            for (char &c : s)
                if (c == '.') c = ',';
            s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
        }
        all += s + ((x >> 24) % 7 == 0 && fullStops ? "\n\n" : " ");
    }
    return all;
}

}  // namespace bench
