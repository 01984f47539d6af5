// CGrammarSession: one grammar-engine session for as long as the object
// lives. The essay analyzer holds one for each grading that reaches the
// engine, the essay helper one for its whole run. Both name the data files
// by their bare names; the engine finds them by its one rule (beside
// libgramcheck.so, then the current folder), so both load the same files.
#pragma once

#include "gramcheck/gramcheck.h"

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
