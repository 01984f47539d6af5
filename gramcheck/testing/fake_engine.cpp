/*
 * Implements the whole C interface over two process-wide singletons: State, which the test fills
 * and reads, and the private Sessions, which holds the open handles, the record on show and the
 * ignore sets. OpenSession hands out rising handles, and most other calls refuse with -1 once the
 * handle is not among them. Run drops queued records whose code is ignored, pops the next one and
 * gives it a fresh problem handle. Only that handle can read the record's description and
 * replacement, and only until the next Run. SubstituteText edits State's copy of the text and
 * pushes onto its undo stack; Undo pops that stack and puts the entry at the front of undone.
 */
#include "gramcheck/fake_engine.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <set>

#include "gramcheck/gramcheck.h"

namespace gramcheck::fake {
namespace {

// -1 answers unknown session handles and problem handles that are not on show; -2 answers
// arguments out of range.
constexpr std::int16_t kNotOpen = -1;
constexpr std::int16_t kBadArgument = -2;
// Category INFO in the top byte and 1 in the low bits: the record that Run hands out without end
// when neverDone is set and the queue is empty.
constexpr std::uint32_t kEndlessRecord = (std::uint32_t(GRAMMAR_CATEGORY_INFO) << 24) | 1;

// What the fake keeps beside the test's State: open handles, the record
// on show and what is ignored.
struct Sessions {
    // Starts at 1 because a handle of 0 reports a failed open.
    SessionHandle next = 1;
    std::set<SessionHandle> open;
    Record shown{};
    // 0 means nothing is on show; Run clears it first, so handles of earlier records stop working.
    ProblemHandle shownHandle = 0;  // valid until the next Run
    // Counts every record handed out, so each one gets its own handle (1, 2, 3 ...). reset()
    // leaves it alone, so handles never repeat across tests.
    ProblemHandle delivered = 0;
    std::set<std::uint32_t> ignoredCategories;
    // Stored masked, so 0x05330007 and 0x05000007 both map to the entry 0x05000007.
    std::set<std::uint32_t> ignoredCodes;  // bits 16-23 cleared
};

// A function-local static lives for the whole process and is shared by every session and every
// test; reset() clears only part of it.
Sessions &sessions() {
    static Sessions s;
    return s;
}

bool isOpen(SessionHandle h) { return sessions().open.count(h) != 0; }

// A code is ignored when its top byte is an ignored category, or when the code with bits 16-23
// masked is an ignored code. For example, 0x1D120004 is hidden by category 0x1D or by the entry
// 0x1D000004.
bool isIgnored(std::uint32_t code) {
    return sessions().ignoredCategories.count(code >> 24) != 0 ||
           sessions().ignoredCodes.count(code & 0xFF00FFFFu) != 0;
}

// A failed text call empties the caller's buffer so it never holds stale text; nothing is written
// when there is no room.
void clearBuffer(char *buf, int32_t size) {
    if (buf && size > 0) buf[0] = '\0';
}

// Copies text cut to fit size bytes with its NUL: 0 whole, 1 cut.
int16_t copyOut(const std::string &text, char *buf, int32_t size) {
    // With size > 0 checked first, size - 1 cannot underflow and leaves a byte for the NUL. With
    // "abcdef" and size 4, the buffer gets "abc" and the result is 1; with size 7, it gets the
    // whole text and the result is 0.
    if (!buf || size <= 0) return kBadArgument;
    const size_t n = std::min(text.size(), size_t(size - 1));
    std::memcpy(buf, text.data(), n);
    buf[n] = '\0';
    return n < text.size() ? 1 : 0;
}

// The key of loadStatus: "/data/grammar.g1" gives "grammar.g1", and a null path gives "".
std::string fileName(const char *path) {
    const std::string p = path ? path : "";
    const size_t slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

}  // namespace

State &state() {
    static State s;
    return s;
}

// State is replaced wholesale, so the queue, the logs, the text and both undo lists go. Open
// handles, next and delivered survive, so handles given out before the reset stay valid.
void reset() {
    state() = State();
    // Sessions the program holds stay open; what they ignore is forgotten.
    Sessions &s = sessions();
    s.shownHandle = 0;
    s.ignoredCategories.clear();
    s.ignoredCodes.clear();
}

}  // namespace gramcheck::fake

using gramcheck::fake::state;
namespace fake = gramcheck::fake;

extern "C" {

// opens counts refused calls too. The files are never read; only their paths are recorded.
SessionHandle GramCheck_OpenSession(const char *p1File, const char *m1File, uint32_t openValue) {
    ++state().opens;
    if (openValue != GRAMCHECK_OPEN_VALUE || !p1File || !m1File || state().openFails) return 0;
    state().p1File = p1File;
    state().m1File = m1File;
    // Once next wraps round to 0 it skips that value, so 0 still means only a failed open.
    if (fake::sessions().next == 0) ++fake::sessions().next;  // 0 is the failed open
    const SessionHandle h = fake::sessions().next++;
    fake::sessions().open.insert(h);
    return h;
}

// The path is logged even for a closed handle, with a null path logged as "". The status comes
// from loadStatus by bare file name and is 0 without an entry.
int16_t GramCheck_LoadPatternFile(SessionHandle h, const char *patternFile) {
    state().patternFiles.push_back(patternFile ? patternFile : "");
    if (!fake::isOpen(h)) return fake::kNotOpen;
    auto it = state().loadStatus.find(fake::fileName(patternFile));
    return it == state().loadStatus.end() ? 0 : it->second;
}

int16_t GramCheck_CloseSession(SessionHandle h) {
    ++state().closes;
    // erase returns 0 for a handle already closed, so a second close gives -1.
    return fake::sessions().open.erase(h) ? 0 : fake::kNotOpen;
}

// A null text goes unlogged. Because the handle is checked first, a closed handle given null text
// gets -1, not -2. A new text clears the base and the undo stack, but not undone and not the
// queue.
int16_t GramCheck_SetText(SessionHandle h, const char *text) {
    if (text) state().textsSet.push_back(text);
    if (!fake::isOpen(h)) return fake::kNotOpen;
    if (!text) return fake::kBadArgument;
    state().text = text;
    state().offsetBase = 0;
    state().substitutions.clear();
    return 0;
}

int16_t GramCheck_SetTextOffset(SessionHandle h, int32_t base) {
    state().offsetsSet.push_back(base);
    if (!fake::isOpen(h)) return fake::kNotOpen;
    // The sum is taken in 64 bits. With a 19-byte text, a base of INT32_MAX - 5 would end past
    // INT32_MAX and is refused.
    if (base < 0 || int64_t(base) + int64_t(state().text.size()) > INT32_MAX) return fake::kBadArgument;
    state().offsetBase = base;
    return 0;
}

// Records belong to neither the text nor a session: whichever session runs takes the next record
// from the shared queue.
uint16_t GramCheck_Run(SessionHandle h, ProblemHandle *hProblem, ProblemCode *code, int32_t *offset,
                       int32_t *length) {
    ++state().runCalls;
    if (!fake::isOpen(h)) return GRAMMAR_RUN_DONE;
    fake::Sessions &s = fake::sessions();
    // Clearing first means that even a DONE answer ends the previous record's handle.
    s.shownHandle = 0;
    auto &records = state().records;
    while (!records.empty() && fake::isIgnored(records.front().code)) records.pop_front();
    if (records.empty() && !state().neverDone) return GRAMMAR_RUN_DONE;
    if (records.empty()) {
        // The endless record has offset 0, length 0 and empty texts.
        s.shown = {fake::kEndlessRecord, 0, 0, "", ""};
    } else {
        s.shown = records.front();
        records.pop_front();
    }
    s.shownHandle = ++s.delivered;
    if (hProblem) *hProblem = s.shownHandle;
    if (code) *code = s.shown.code;
    if (offset) *offset = s.shown.offset;
    if (length) *length = s.shown.length;
    return 0;
}

int16_t GramCheck_GetStatistics(SessionHandle h, int32_t *words, int32_t *sentences, int32_t *characters,
                                int32_t *syllables, void *) {
    if (!fake::isOpen(h)) return fake::kNotOpen;
    if (words) *words = state().words;
    if (sentences) *sentences = state().sentences;
    if (characters) *characters = state().characters;
    if (syllables) *syllables = state().syllables;
    return 0;
}

int16_t GramCheck_GetProblemDescription(SessionHandle h, ProblemHandle p, char *buf, int32_t size) {
    // A handle of 0, or that of any record but the latest, is treated like a closed session.
    if (!fake::isOpen(h) || p == 0 || p != fake::sessions().shownHandle) {
        fake::clearBuffer(buf, size);
        return fake::kNotOpen;
    }
    return fake::copyOut(fake::sessions().shown.description, buf, size);
}

int16_t GramCheck_GetProblemReplacement(SessionHandle h, ProblemHandle p, char *buf, int32_t size) {
    if (!fake::isOpen(h) || p == 0 || p != fake::sessions().shownHandle) {
        fake::clearBuffer(buf, size);
        return fake::kNotOpen;
    }
    return fake::copyOut(fake::sessions().shown.replacement, buf, size);
}

int16_t GramCheck_IgnoreProblem(SessionHandle h, ProblemCode code, int16_t ignore) {
    // Logged before the handle check, like the other logging calls.
    state().ignoreCalls.emplace_back(code, ignore);
    if (!fake::isOpen(h)) return fake::kNotOpen;
    fake::Sessions &s = fake::sessions();
    const std::uint32_t category = code >> 24;
    // A code with its low 16 bits zero names a whole category, whatever bits 16-23 hold.
    if ((code & 0xFFFFu) == 0) {
        if (ignore) {
            s.ignoredCategories.insert(category);
        } else {
            // Reporting a category again covers its single codes too.
            s.ignoredCategories.erase(category);
            // The category's single-code entries are removed as well, so resuming a category
            // brings back all its rules. erase returns the next iterator, which keeps the loop
            // valid.
            for (auto it = s.ignoredCodes.begin(); it != s.ignoredCodes.end();)
                it = (*it >> 24) == category ? s.ignoredCodes.erase(it) : std::next(it);
        }
    } else if (ignore) {
        s.ignoredCodes.insert(code & 0xFF00FFFFu);
    } else {
        s.ignoredCodes.erase(code & 0xFF00FFFFu);
    }
    return 0;
}

int16_t GramCheck_SubstituteText(SessionHandle h, int32_t offset, int32_t length, const char *newText) {
    if (!fake::isOpen(h)) return fake::kNotOpen;
    std::string &text = state().text;
    // The offset is absolute. With base 10 and 19 bytes, offset 29 and length 0 give at = 19 and
    // are accepted as an insertion at the end; offset 9 gives at = -1 and is refused. 64-bit sums
    // keep INT32_MIN and INT32_MAX inputs from overflowing.
    const int64_t at = int64_t(offset) - state().offsetBase;
    if (!newText || length < 0 || at < 0 || at + length > int64_t(text.size())) return fake::kBadArgument;
    // The replaced bytes are kept as oldText so Undo can put them back.
    state().substitutions.push_back({offset, length, newText, text.substr(size_t(at), size_t(length))});
    text.replace(size_t(at), size_t(length), newText);
    return 0;
}

int16_t GramCheck_Undo(SessionHandle h) {
    if (!fake::isOpen(h)) return fake::kNotOpen;
    if (state().substitutions.empty()) return fake::kBadArgument;
    const fake::Substitution s = state().substitutions.back();
    state().substitutions.pop_back();
    // Uses the current base and the length of the new text to find the span to restore.
    state().text.replace(size_t(s.offset - state().offsetBase), s.newText.size(), s.oldText);
    // Inserting at the front keeps the most recent undo first, where the GetUndo calls read it.
    state().undone.insert(state().undone.begin(), s);
    return 0;
}

int32_t GramCheck_GetUndoOffset(SessionHandle h) {
    if (!fake::isOpen(h)) return fake::kNotOpen;
    // The status constants come back in place of an offset: -1 for a closed handle, -2 when
    // nothing has been undone.
    return state().undone.empty() ? fake::kBadArgument : state().undone.front().offset;
}

int16_t GramCheck_GetUndoNewText(SessionHandle h, char *buf, int32_t size) {
    if (!fake::isOpen(h)) {
        fake::clearBuffer(buf, size);
        return fake::kNotOpen;
    }
    // When nothing has been undone, this writes an empty string with status 0.
    return fake::copyOut(state().undone.empty() ? "" : state().undone.front().newText, buf, size);
}

int16_t GramCheck_GetUndoOldText(SessionHandle h, char *buf, int32_t size) {
    if (!fake::isOpen(h)) {
        fake::clearBuffer(buf, size);
        return fake::kNotOpen;
    }
    return fake::copyOut(state().undone.empty() ? "" : state().undone.front().oldText, buf, size);
}

int16_t GramCheck_GetCanUndo(SessionHandle h) {
    // A closed handle gives 0 here, not a negative status.
    return fake::isOpen(h) && !state().substitutions.empty() ? 1 : 0;
}

}  // extern "C"
