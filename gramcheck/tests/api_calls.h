// Small helpers over the C interface for the engine's tests: one record of
// a pass, the rest of a pass, and a problem's texts.
#pragma once

#include <string>
#include <vector>

#include "gramcheck/gramcheck.h"

namespace gramcheck::testing {

struct Record {
    uint16_t status;
    ProblemHandle handle;
    ProblemCode code;
    int32_t offset;
    int32_t length;
};

inline Record run(SessionHandle h) {
    Record r{};
    r.status = GramCheck_Run(h, &r.handle, &r.code, &r.offset, &r.length);
    return r;
}

// All records of the rest of the pass, the statistics record included.
inline std::vector<Record> drain(SessionHandle h) {
    std::vector<Record> out;
    for (int guard = 0; guard < 10000; ++guard) {
        Record r = run(h);
        if (r.status == GRAMMAR_RUN_DONE) break;
        out.push_back(r);
    }
    return out;
}

inline bool isStatistics(const Record &r) {
    return r.code == ((GRAMMAR_CATEGORY_INFO << 24) | GRAMMAR_INFO_STATISTICS);
}

inline std::string description(SessionHandle h, ProblemHandle p) {
    char buf[PROBLEM_TEXT_BUFFER_SIZE];
    GramCheck_GetProblemDescription(h, p, buf, sizeof buf);
    return buf;
}

inline std::string replacement(SessionHandle h, ProblemHandle p) {
    char buf[PROBLEM_TEXT_BUFFER_SIZE];
    GramCheck_GetProblemReplacement(h, p, buf, sizeof buf);
    return buf;
}

}  // namespace gramcheck::testing
