// What a measured process reports to the benchmark on its standard output:
// one line "<event> <monotonic ns> <VmHWM kB>" per moment measured.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace menu_bench {

inline long long monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The process's peak resident memory so far, in kB (0 when unknown).
inline long peak_resident_kb() {
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atol(line + 6);
    std::fclose(status);
    return kb;
}

inline void report(const char *event) {
    std::printf("%s %lld %ld\n", event, monotonic_ns(), peak_resident_kb());
    std::fflush(stdout);
}

}  // namespace menu_bench
