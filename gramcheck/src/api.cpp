// The C interface of the engine (placeholder: every call is a safe no-op).
#include "gramcheck.h"

extern "C" {

SessionHandle GramCheck_OpenSession(const char *, const char *, uint32_t) { return 0; }
int16_t GramCheck_LoadPatternFile(SessionHandle, const char *) { return -1; }
int16_t GramCheck_CloseSession(SessionHandle) { return -1; }
int16_t GramCheck_SetText(SessionHandle, const char *) { return -1; }
int16_t GramCheck_SetTextOffset(SessionHandle, int32_t) { return -1; }
uint16_t GramCheck_Run(SessionHandle, ProblemHandle *, ProblemCode *, int32_t *, int32_t *)
{
    return GRAMMAR_RUN_DONE;
}
int16_t GramCheck_GetStatistics(SessionHandle, int32_t *, int32_t *, int32_t *, int32_t *, void *)
{
    return -1;
}
static int16_t emptyText(char *buf, int32_t size)
{
    if (buf && size > 0) buf[0] = '\0';
    return -1;
}
int16_t GramCheck_GetProblemDescription(SessionHandle, ProblemHandle, char *buf, int32_t size)
{
    return emptyText(buf, size);
}
int16_t GramCheck_GetProblemReplacement(SessionHandle, ProblemHandle, char *buf, int32_t size)
{
    return emptyText(buf, size);
}
int16_t GramCheck_IgnoreProblem(SessionHandle, ProblemCode, int16_t) { return -1; }
int16_t GramCheck_SubstituteText(SessionHandle, int32_t, int32_t, const char *) { return -1; }
int16_t GramCheck_Undo(SessionHandle) { return -1; }
int32_t GramCheck_GetUndoOffset(SessionHandle) { return -1; }
int16_t GramCheck_GetUndoNewText(SessionHandle, char *buf, int32_t size) { return emptyText(buf, size); }
int16_t GramCheck_GetUndoOldText(SessionHandle, char *buf, int32_t size) { return emptyText(buf, size); }
int16_t GramCheck_GetCanUndo(SessionHandle) { return 0; }

}
