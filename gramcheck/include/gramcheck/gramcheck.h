/* gramcheck: a grammar and style checker for English essays.
 *
 * C interface. Texts are NUL-terminated single-byte Windows-1252 strings.
 * Status results: 0 or more is success, a negative value an error.
 * A handle that is not open (0 is what a failed open returns) makes every
 * call a safe no-op with a negative status; GramCheck_Run then returns
 * GRAMMAR_RUN_DONE. No C++ exception crosses this interface.
 *
 * Threads: every function may be called from any thread. Different
 * sessions work at the same time; calls on one session from several
 * threads take turns, each call whole. A session closed while another
 * thread is inside a call on it stays alive until that call returns;
 * calls that come after the close find the handle not open. (Records and
 * problem handles belong to the session, not to a thread: a thread that
 * shares a session sees the pass move on under it.)
 *
 * Failures: a call that runs out of memory returns -9 and changes nothing
 * (GramCheck_SetText keeps the old text and its pass). A pass that cannot
 * go on ends: GramCheck_Run returns GRAMMAR_RUN_DONE from then on without
 * the statistics record, and GramCheck_GetStatistics returns -9 until the
 * next GramCheck_SetText.
 */
#ifndef GRAMCHECK_H
#define GRAMCHECK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define GRAMCHECK_API __attribute__((visibility("default")))
#else
#define GRAMCHECK_API
#endif

typedef uint16_t SessionHandle;
typedef uint32_t ProblemCode; /* bits 24-31 category, bits 0-15 sub-code */
typedef uint32_t ProblemHandle;

#define GRAMMAR_RUN_DONE 2
#define GRAMMAR_CATEGORY_INFO 0x7F /* an information record, not a problem */
#define GRAMMAR_INFO_STATISTICS 2
#define PROBLEM_TEXT_BUFFER_SIZE 512
#define UNDO_TEXT_BUFFER_SIZE 1024
#define GRAMCHECK_OPEN_VALUE 0x47524D31u /* "GRM1": the one value callers pass */

/* The problem categories (bits 24-31 of a ProblemCode). 0 and 23 are
 * never reported. Their names, option keys and topic lessons are in
 * gramcheck/categories.h. */
enum GramCheckCategory {
    GRAMMAR_CATEGORY_ARCHAIC = 1,
    GRAMMAR_CATEGORY_AWKWARD = 2,
    GRAMMAR_CATEGORY_CLASSIFIED_SINGULAR = 3,
    GRAMMAR_CATEGORY_CONFUSING = 4,
    GRAMMAR_CATEGORY_DOUBLE_COMPARISON = 5,
    GRAMMAR_CATEGORY_DOUBLE_NEGATIVE = 6,
    GRAMMAR_CATEGORY_JARGON = 7,
    GRAMMAR_CATEGORY_CONFUSED_WORD = 8,
    GRAMMAR_CATEGORY_MISUSED_WORD = 9,
    GRAMMAR_CATEGORY_QUALIFIED_ABSOLUTE = 10,
    GRAMMAR_CATEGORY_REDUNDANT = 11,
    GRAMMAR_CATEGORY_STILTED = 12,
    GRAMMAR_CATEGORY_VAGUE = 13,
    GRAMMAR_CATEGORY_WORDY = 14,
    GRAMMAR_CATEGORY_NUMBER_FORM = 15,
    GRAMMAR_CATEGORY_NUMBER_AGREEMENT = 16,
    GRAMMAR_CATEGORY_VERB_TENSE = 17,
    GRAMMAR_CATEGORY_POSSESSIVE = 18,
    GRAMMAR_CATEGORY_RUN_ON = 19,
    GRAMMAR_CATEGORY_SUBJECT_VERB = 20,
    GRAMMAR_CATEGORY_CAPITALIZATION = 21,
    GRAMMAR_CATEGORY_CLICHE = 22,
    GRAMMAR_CATEGORY_CONTRACTION = 24,
    GRAMMAR_CATEGORY_GENDER_SPECIFIC = 25,
    GRAMMAR_CATEGORY_SYNTAX = 26,
    GRAMMAR_CATEGORY_ABBREVIATION = 27,
    GRAMMAR_CATEGORY_UNUSUAL_COMBINATION = 28,
    GRAMMAR_CATEGORY_DOUBLED_WORD = 29,
    GRAMMAR_CATEGORY_PUNCTUATION_INSIDE_QUOTES = 30,
    GRAMMAR_CATEGORY_PUNCTUATION_OUTSIDE_QUOTES = 31,
    GRAMMAR_CATEGORY_UNBALANCED_PUNCTUATION = 32
};

/* Opens a session on the lexicon p1File and the morphology m1File.
 * Output: the session's handle, 0 when it cannot be opened. */
GRAMCHECK_API SessionHandle GramCheck_OpenSession(const char *p1File, const char *m1File, uint32_t openValue);
/* Output: 0 loaded; -1 missing, unreadable or not a regular file; below -1 an
 * error inside the file (-4: larger than a pattern file may be). */
GRAMCHECK_API int16_t GramCheck_LoadPatternFile(SessionHandle h, const char *patternFile);
GRAMCHECK_API int16_t GramCheck_CloseSession(SessionHandle h);
/* The engine keeps its own copy; a new pass starts; TextOffsetBase becomes 0.
 * A text that begins with whitespace continues a sentence begun before it
 * (a caller hands the rest of a document from a word boundary): its first
 * word is not taken as the start of a sentence. */
GRAMCHECK_API int16_t GramCheck_SetText(SessionHandle h, const char *text);
GRAMCHECK_API int16_t GramCheck_SetTextOffset(SessionHandle h, int32_t textOffsetBase);
/* Output: GRAMMAR_RUN_DONE when the pass has ended (no record), else 0 with the
 * next record: its handle, code, absolute offset and length. A pass ends
 * after its statistics record, or early on a failure (see above). */
GRAMCHECK_API uint16_t GramCheck_Run(SessionHandle h, ProblemHandle *hProblem, ProblemCode *problemCode,
                                     int32_t *offset, int32_t *length);
/* Output: 0 with the counts; -9 after a pass that ended on a failure. */
GRAMCHECK_API int16_t GramCheck_GetStatistics(SessionHandle h, int32_t *words, int32_t *sentences,
                                              int32_t *characters, int32_t *syllables, void *reserved);
/* Texts are cut to fit size bytes with their NUL. */
GRAMCHECK_API int16_t GramCheck_GetProblemDescription(SessionHandle h, ProblemHandle p, char *buf,
                                                      int32_t size);
/* Alternatives are joined by " -OR- ". */
GRAMCHECK_API int16_t GramCheck_GetProblemReplacement(SessionHandle h, ProblemHandle p, char *buf,
                                                      int32_t size);
/* ignore 1: stop reporting code (a category-only code covers the whole
 * category) for the rest of the session; 0: report it again. */
GRAMCHECK_API int16_t GramCheck_IgnoreProblem(SessionHandle h, ProblemCode code, int16_t ignore);
GRAMCHECK_API int16_t GramCheck_SubstituteText(SessionHandle h, int32_t offset, int32_t length,
                                               const char *newText);
GRAMCHECK_API int16_t GramCheck_Undo(SessionHandle h);
GRAMCHECK_API int32_t GramCheck_GetUndoOffset(SessionHandle h);
GRAMCHECK_API int16_t GramCheck_GetUndoNewText(SessionHandle h, char *buf, int32_t size);
GRAMCHECK_API int16_t GramCheck_GetUndoOldText(SessionHandle h, char *buf, int32_t size);
/* Output: non-zero while a substitution can be undone. */
GRAMCHECK_API int16_t GramCheck_GetCanUndo(SessionHandle h);

#ifdef __cplusplus
}
#endif

#endif /* GRAMCHECK_H */
