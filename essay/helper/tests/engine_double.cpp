/*
 * Implements the GramCheck C API as a test double backed by one shared State that tests fill and
 * inspect. Run hands out queued records one at a time, appending each to a delivered list whose
 * 1-based position serves as the problem handle for the description and replacement lookups.
 * SetText resets the offset base and substitution history. SubstituteText and Undo edit the stored
 * text relative to that base, keeping a stack of substitutions and a newest-first list of undone
 * ones for the GetUndo queries.
 */
#include "engine_double.h"

#include <algorithm>
#include <cstring>

#include "gramcheck.h"

namespace engine_double {

// A function-local static, so every caller shares one State, and reset replaces it wholesale.
State &state() {
    static State s;
    return s;
}

// Leaves delivered() untouched; only OpenSession clears it, which restarts handles at 1.
void reset() { state() = State(); }

}  // namespace engine_double

using engine_double::state;

namespace {

// The problem handle names the record: its index among those delivered.
std::vector<engine_double::Record> &delivered() {
    static std::vector<engine_double::Record> records;
    return records;
}

// Writes at most size-1 bytes plus a terminator and returns -2 for no buffer or a nonpositive
// size, 1 when truncated and 0 otherwise. For example, "Monday" into size 4 yields "Mon" and
// returns 1.
int16_t copyOut(const std::string &text, char *buf, int32_t size) {
    if (!buf || size <= 0) return -2;
    const size_t n = std::min(text.size(), size_t(size - 1));
    std::memcpy(buf, text.data(), n);
    buf[n] = '\0';
    return n < text.size() ? 1 : 0;
}

}  // namespace

extern "C" {

SessionHandle GramCheck_OpenSession(const char *, const char *, uint32_t) {
    ++state().opens;
    delivered().clear();
    return 7;
}

int16_t GramCheck_LoadPatternFile(SessionHandle, const char *patternFile) {
    state().patternFiles.push_back(patternFile);
    auto it = state().loadStatus.find(patternFile);
    return it == state().loadStatus.end() ? 0 : it->second;
}

int16_t GramCheck_CloseSession(SessionHandle) {
    ++state().closes;
    return 0;
}

int16_t GramCheck_SetText(SessionHandle, const char *text) {
    state().text = text;
    state().textsSet.push_back(text);
    state().offsetBase = 0;
    state().substitutions.clear();
    return 0;
}

int16_t GramCheck_SetTextOffset(SessionHandle, int32_t base) {
    state().offsetBase = base;
    state().offsetsSet.push_back(base);
    return 0;
}

// The handle is the delivered count after the push, so the first problem after OpenSession gets
// handle 1.
uint16_t GramCheck_Run(SessionHandle, ProblemHandle *hProblem, ProblemCode *code, int32_t *offset, int32_t *length) {
    ++state().runCalls;
    if (state().records.empty()) return GRAMMAR_RUN_DONE;
    const engine_double::Record r = state().records.front();
    state().records.pop_front();
    delivered().push_back(r);
    *hProblem = ProblemHandle(delivered().size());
    *code = r.code;
    *offset = r.offset;
    *length = r.length;
    return 0;
}

int16_t GramCheck_GetStatistics(SessionHandle, int32_t *words, int32_t *sentences, int32_t *characters,
                                int32_t *syllables, void *) {
    *words = state().words;
    *sentences = state().sentences;
    *characters = state().characters;
    *syllables = state().syllables;
    return 0;
}

int16_t GramCheck_GetProblemDescription(SessionHandle, ProblemHandle p, char *buf, int32_t size) {
    // Handle 0 or one past those delivered copies an empty string instead of failing.
    if (p == 0 || p > delivered().size()) return copyOut("", buf, size);
    return copyOut(delivered()[p - 1].description, buf, size);
}

int16_t GramCheck_GetProblemReplacement(SessionHandle, ProblemHandle p, char *buf, int32_t size) {
    if (p == 0 || p > delivered().size()) return copyOut("", buf, size);
    return copyOut(delivered()[p - 1].replacement, buf, size);
}

int16_t GramCheck_IgnoreProblem(SessionHandle, ProblemCode code, int16_t ignore) {
    state().ignoreCalls.emplace_back(code, ignore);
    return 0;
}

// The offset is absolute and becomes an index by subtracting the base. The length is clipped to
// what remains: with base 100, offset 110 and length 6 on 14 characters, at is 10 and n is 4. The
// replaced text is kept for Undo.
int16_t GramCheck_SubstituteText(SessionHandle, int32_t offset, int32_t length, const char *newText) {
    const int32_t at = offset - state().offsetBase;
    std::string &text = state().text;
    if (at < 0 || size_t(at) > text.size()) return -2;
    const size_t n = std::min(size_t(length), text.size() - size_t(at));
    state().substitutions.push_back({offset, length, newText, text.substr(size_t(at), n)});
    text.replace(size_t(at), n, newText);
    return 0;
}

int16_t GramCheck_Undo(SessionHandle) {
    if (state().substitutions.empty()) return -1;
    const engine_double::Substitution s = state().substitutions.back();
    state().substitutions.pop_back();
    // Puts oldText back over newText's span at its recorded position, then files the substitution
    // at the front of undone.
    state().text.replace(size_t(s.offset - state().offsetBase), s.newText.size(), s.oldText);
    state().undone.insert(state().undone.begin(), s);
    return 0;
}

int32_t GramCheck_GetUndoOffset(SessionHandle) { return state().undone.empty() ? 0 : state().undone.front().offset; }

int16_t GramCheck_GetUndoNewText(SessionHandle, char *buf, int32_t size) {
    return copyOut(state().undone.empty() ? "" : state().undone.front().newText, buf, size);
}

int16_t GramCheck_GetUndoOldText(SessionHandle, char *buf, int32_t size) {
    return copyOut(state().undone.empty() ? "" : state().undone.front().oldText, buf, size);
}

// Undo stays possible while any substitution remains on the stack.
int16_t GramCheck_GetCanUndo(SessionHandle) { return state().substitutions.empty() ? 0 : 1; }

}  // extern "C"
