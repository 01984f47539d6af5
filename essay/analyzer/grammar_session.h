// CGrammarSession: one grammar-engine session for as long as the object
// lives. The essay analyzer holds one for each grading that reaches the
// engine, the essay helper one for its whole run.
#pragma once

#include <string>
#include <unistd.h>

#include "gramcheck.h"

// The one open value both essay programs pass.
constexpr uint32_t GRAMMAR_OPEN_VALUE = GRAMCHECK_OPEN_VALUE;

class CGrammarSession {
public:
    // The handle is kept as the engine returns it: a failed open gives a
    // handle on which every call is a safe no-op.
    CGrammarSession(const char *p1File, const char *m1File)
        : m_hSession(GramCheck_OpenSession(p1File, m1File, GRAMMAR_OPEN_VALUE)) {}
    virtual ~CGrammarSession() { GramCheck_CloseSession(m_hSession); }

    CGrammarSession(const CGrammarSession &) = delete;
    CGrammarSession &operator=(const CGrammarSession &) = delete;

    SessionHandle m_hSession;
};

// The engine's data files live beside the programs. A bare data-file name is
// looked up in the folder of the running program first, so that a program
// started from another working directory still finds its files; otherwise
// the name is used as given (relative to the working directory).
inline std::string GrammarDataFile(const char *name) {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n > 0) {
        path[n] = '\0';
        std::string folder(path);
        folder.erase(folder.rfind('/') + 1);
        const std::string candidate = folder + name;
        if (access(candidate.c_str(), R_OK) == 0) return candidate;
    }
    return name;
}
