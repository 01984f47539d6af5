/*
 * Serves the engine's C entry points from one State kept in a function-local static, so every call
 * within a test shares the same counters, and reset restores the defaults between cases.
 * OpenSession returns handle 0 without counting on a wrong open value, counts the open and returns
 * 0 when openFails is set, and otherwise records both file names, zeroes the run count and returns
 * 7. Loading records the pattern file and returns loadStatus, and GetStatistics hands back the set
 * syllable count. The other calls succeed, do nothing more and write empty strings into any buffer
 * given.
 */
#include "engine_double.h"

#include "gramcheck.h"

namespace engine_double {

State &state() {
    static State s;
    return s;
}

void reset() { state() = State(); }

}  // namespace engine_double

using engine_double::state;

extern "C" {

SessionHandle GramCheck_OpenSession(const char *p1File, const char *m1File, uint32_t openValue) {
    if (openValue != GRAMCHECK_OPEN_VALUE) return 0;
    ++state().opens;
    if (state().openFails) return 0;
    state().p1File = p1File;
    state().m1File = m1File;
    state().runCalls = 0;
    return 7;
}

int16_t GramCheck_LoadPatternFile(SessionHandle, const char *patternFile) {
    state().patternFile = patternFile;
    return state().loadStatus;
}

int16_t GramCheck_CloseSession(SessionHandle) {
    ++state().closes;
    return 0;
}

int16_t GramCheck_SetText(SessionHandle, const char *text) {
    state().text = text;
    return 0;
}

int16_t GramCheck_SetTextOffset(SessionHandle, int32_t) { return 0; }

uint16_t GramCheck_Run(SessionHandle, ProblemHandle *hProblem, ProblemCode *code, int32_t *offset,
                       int32_t *length) {
    ++state().runCalls;
    // With the default of three records, calls 1 to 3 return records with handles 1 to 3 and call
    // 4 reports the end; neverDone keeps the records coming.
    if (!state().neverDone && state().runCalls > state().recordsBeforeDone) return GRAMMAR_RUN_DONE;
    *hProblem = ProblemHandle(state().runCalls);
    *code = 26u << 24;
    *offset = 0;
    *length = 1;
    return 0;
}

int16_t GramCheck_GetStatistics(SessionHandle, int32_t *words, int32_t *sentences, int32_t *characters,
                                int32_t *syllables, void *) {
    *words = 1;
    *sentences = 1;
    *characters = 1;
    *syllables = state().syllables;
    return 0;
}

int16_t GramCheck_GetProblemDescription(SessionHandle, ProblemHandle, char *buf, int32_t size) {
    if (size > 0) buf[0] = '\0';
    return 0;
}

int16_t GramCheck_GetProblemReplacement(SessionHandle, ProblemHandle, char *buf, int32_t size) {
    if (size > 0) buf[0] = '\0';
    return 0;
}

int16_t GramCheck_IgnoreProblem(SessionHandle, ProblemCode, int16_t) { return 0; }
int16_t GramCheck_SubstituteText(SessionHandle, int32_t, int32_t, const char *) { return 0; }
int16_t GramCheck_Undo(SessionHandle) { return 0; }
int32_t GramCheck_GetUndoOffset(SessionHandle) { return 0; }
int16_t GramCheck_GetUndoNewText(SessionHandle, char *buf, int32_t size) {
    if (size > 0) buf[0] = '\0';
    return 0;
}
int16_t GramCheck_GetUndoOldText(SessionHandle, char *buf, int32_t size) {
    if (size > 0) buf[0] = '\0';
    return 0;
}
int16_t GramCheck_GetCanUndo(SessionHandle) { return 0; }

}  // extern "C"
