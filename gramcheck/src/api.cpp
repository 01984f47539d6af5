// The C interface: looks up the session of a handle and turns every
// failure, C++ exceptions included, into a negative status.
#include "gramcheck/gramcheck.h"

#include <cstring>
#include <new>
#include <string>

#include "data_path.h"
#include "lexicon/lexicon.h"
#include "session.h"
#include "session_table.h"

using gramcheck::Session;
using gramcheck::SessionTable;

namespace {

// Negative statuses shared by the calls below. Statuses from the session's own methods pass
// through as they are, only cast to int16_t.
constexpr int16_t kNotOpen = -1;
constexpr int16_t kBadArgument = -2;
constexpr int16_t kFailure = -9;

// The session of h, held for the rest of the call (see SessionTable).
SessionTable::Lease sessionOf(SessionHandle h) { return SessionTable::instance().acquire(h); }

// Copies text into buf, cut to fit with its NUL. 0: whole; 1: cut.
int16_t copyOut(const std::string &text, char *buf, int32_t size) {
    // A null or empty buffer gets no bytes. With size 1 there is room only for the NUL, so any
    // nonempty text comes back cut with status 1.
    if (!buf || size <= 0) return kBadArgument;
    std::size_t n = text.size();
    int16_t status = 0;
    // One byte is kept for the NUL. For example, "hello" with size 4 copies "hel", writes the NUL
    // at buf[3] and returns 1.
    if (n > static_cast<std::size_t>(size) - 1) {
        n = static_cast<std::size_t>(size) - 1;
        status = 1;
    }
    std::memcpy(buf, text.data(), n);
    buf[n] = '\0';
    return status;
}

// The getters call this before the guarded body, so on any failure the caller's buffer holds an
// empty string rather than what was there before.
void clearOut(char *buf, int32_t size) {
    if (buf && size > 0) buf[0] = '\0';
}

// Every exception, std::bad_alloc included, becomes kFailure, so no exception crosses the C
// boundary.
template <typename F> int16_t guarded(F f) {
    try {
        return f();
    } catch (...) {
        return kFailure;
    }
}

}  // namespace

extern "C" {

// Handle 0 means failure in every case: a null path, an openValue other than GRAMCHECK_OPEN_VALUE,
// a lexicon that does not open, or an exception. The error text from Lexicon::open is not passed
// on.
SessionHandle GramCheck_OpenSession(const char *p1File, const char *m1File, uint32_t openValue) {
    try {
        if (!p1File || !m1File || openValue != GRAMCHECK_OPEN_VALUE) return 0;
        std::string error;
        auto lexicon = gramcheck::Lexicon::open(gramcheck::resolveDataPath(p1File),
                                                gramcheck::resolveDataPath(m1File), &error);
        if (!lexicon) return 0;
        // The table takes ownership of the session and returns the handle that every later call
        // looks it up by.
        return SessionTable::instance().add(std::make_unique<Session>(std::move(lexicon)));
    } catch (...) {
        return 0;
    }
}

int16_t GramCheck_LoadPatternFile(SessionHandle h, const char *patternFile) {
    return guarded([&]() -> int16_t {
        const auto s = sessionOf(h);
        if (!s) return kNotOpen;
        if (!patternFile || !*patternFile) return -1;
        // The loader's status is returned as it stands, so its values share the range of the
        // statuses above.
        int status = s->loadPatternFile(gramcheck::resolveDataPath(patternFile));
        return static_cast<int16_t>(status);
    });
}

int16_t GramCheck_CloseSession(SessionHandle h) {
    // Closing an unknown or already closed handle gives kNotOpen. This goes straight to the table
    // rather than through a lease.
    return guarded([&]() -> int16_t { return SessionTable::instance().remove(h) ? 0 : kNotOpen; });
}

int16_t GramCheck_SetText(SessionHandle h, const char *text) {
    return guarded([&]() -> int16_t {
        const auto s = sessionOf(h);
        if (!s) return kNotOpen;
        return static_cast<int16_t>(s->setText(text));
    });
}

int16_t GramCheck_SetTextOffset(SessionHandle h, int32_t textOffsetBase) {
    return guarded([&]() -> int16_t {
        const auto s = sessionOf(h);
        if (!s) return kNotOpen;
        return static_cast<int16_t>(s->setTextOffset(textOffsetBase));
    });
}

// This call is not guarded. An unknown handle, a finished pass and an exception all read as
// GRAMMAR_RUN_DONE, so a caller looping until done always stops.
uint16_t GramCheck_Run(SessionHandle h, ProblemHandle *hProblem, ProblemCode *problemCode, int32_t *offset,
                       int32_t *length) {
    try {
        const auto s = sessionOf(h);
        if (!s) return GRAMMAR_RUN_DONE;
        gramcheck::RunRecord r;
        if (!s->run(&r)) return GRAMMAR_RUN_DONE;
        // The outputs are written only when a problem was found, and each pointer may be null to
        // skip that value.
        if (hProblem) *hProblem = r.handle;
        if (problemCode) *problemCode = r.code;
        if (offset) *offset = r.offset;
        if (length) *length = r.length;
        return 0;
    } catch (...) {
        return GRAMMAR_RUN_DONE;
    }
}

int16_t GramCheck_GetStatistics(SessionHandle h, int32_t *words, int32_t *sentences, int32_t *characters,
                                int32_t *syllables, void *) {
    return guarded([&]() -> int16_t {
        const auto s = sessionOf(h);
        if (!s) return kNotOpen;
        // After a failed pass no counts are given out: the result is kFailure and the outputs are
        // left untouched.
        if (s->passFailed()) return kFailure;
        gramcheck::TextStatistics st = s->statistics();
        if (words) *words = st.words;
        if (sentences) *sentences = st.sentences;
        if (characters) *characters = st.characters;
        if (syllables) *syllables = st.syllables;
        return 0;
    });
}

int16_t GramCheck_GetProblemDescription(SessionHandle h, ProblemHandle p, char *buf, int32_t size) {
    clearOut(buf, size);
    return guarded([&]() -> int16_t {
        const auto s = sessionOf(h);
        if (!s) return kNotOpen;
        std::string text;
        // A problem handle the session does not know gives kBadArgument, with the buffer already
        // emptied.
        if (!s->description(p, &text)) return kBadArgument;
        return copyOut(text, buf, size);
    });
}

int16_t GramCheck_GetProblemReplacement(SessionHandle h, ProblemHandle p, char *buf, int32_t size) {
    clearOut(buf, size);
    return guarded([&]() -> int16_t {
        const auto s = sessionOf(h);
        if (!s) return kNotOpen;
        std::string text;
        if (!s->replacement(p, &text)) return kBadArgument;
        return copyOut(text, buf, size);
    });
}

int16_t GramCheck_IgnoreProblem(SessionHandle h, ProblemCode code, int16_t ignore) {
    return guarded([&]() -> int16_t {
        const auto s = sessionOf(h);
        if (!s) return kNotOpen;
        s->ignore(code, ignore != 0);
        return 0;
    });
}

int16_t GramCheck_SubstituteText(SessionHandle h, int32_t offset, int32_t length, const char *newText) {
    return guarded([&]() -> int16_t {
        const auto s = sessionOf(h);
        if (!s) return kNotOpen;
        return static_cast<int16_t>(s->substitute(offset, length, newText));
    });
}

int16_t GramCheck_Undo(SessionHandle h) {
    return guarded([&]() -> int16_t {
        const auto s = sessionOf(h);
        if (!s) return kNotOpen;
        return static_cast<int16_t>(s->undo());
    });
}

// The offset and the statuses share one int32_t return value, so there is no separate status for
// this call.
int32_t GramCheck_GetUndoOffset(SessionHandle h) {
    try {
        const auto s = sessionOf(h);
        if (!s) return kNotOpen;
        // hasUndone gates all three undo getters: before an undo has been done, each of them gives
        // kBadArgument.
        if (!s->hasUndone()) return kBadArgument;
        return s->undoOffset();
    } catch (...) {
        return kFailure;
    }
}

int16_t GramCheck_GetUndoNewText(SessionHandle h, char *buf, int32_t size) {
    clearOut(buf, size);
    return guarded([&]() -> int16_t {
        const auto s = sessionOf(h);
        if (!s) return kNotOpen;
        if (!s->hasUndone()) return kBadArgument;
        return copyOut(s->undoNewText(), buf, size);
    });
}

int16_t GramCheck_GetUndoOldText(SessionHandle h, char *buf, int32_t size) {
    clearOut(buf, size);
    return guarded([&]() -> int16_t {
        const auto s = sessionOf(h);
        if (!s) return kNotOpen;
        if (!s->hasUndone()) return kBadArgument;
        return copyOut(s->undoOldText(), buf, size);
    });
}

int16_t GramCheck_GetCanUndo(SessionHandle h) {
    return guarded([&]() -> int16_t {
        const auto s = sessionOf(h);
        // Here an unknown handle reads as 0, "cannot undo", rather than kNotOpen. An exception
        // still gives kFailure, which is nonzero.
        if (!s) return 0;
        return s->canUndo() ? 1 : 0;
    });
}

}  // extern "C"
