/*
 * Wraps one gramcheck session. The constructor opens it on the suite's pos.p1 and pos.m1, then
 * loads grammar.g1 and grammar2.txt. If either load fails it closes the session again, so isOpen
 * and patternsFailed can tell a missing lexicon from a broken pattern file. check sets the text
 * and calls GramCheck_Run until it reports done, turning each problem into a Problem.
 */
#include "measure.h"

#include "gramcheck/gramcheck.h"

namespace quality {

Checker::Checker(const std::string &suiteDir) {
    const std::string p1 = suiteDir + "/pos.p1";
    const std::string m1 = suiteDir + "/pos.m1";
    m_handle = GramCheck_OpenSession(p1.c_str(), m1.c_str(), GRAMCHECK_OPEN_VALUE);
    // A zero handle means the open failed; m_patternsFailed stays false, so the caller treats this
    // as no lexicon.
    if (m_handle == 0) {
        m_error = "cannot open a session on " + p1 + " and " + m1;
        return;
    }
    for (const char *name : {"grammar.g1", "grammar2.txt"}) {
        const std::string path = suiteDir + "/" + name;
        int status = GramCheck_LoadPatternFile(m_handle, path.c_str());
        // A negative status is a failure. The handle is zeroed after closing, so the destructor
        // does not close it twice and check returns nothing.
        if (status < 0) {
            m_error = path + ": not loaded (status " + std::to_string(status) + ")";
            m_patternsFailed = true;
            GramCheck_CloseSession(m_handle);
            m_handle = 0;
            return;
        }
    }
}

Checker::~Checker() {
    if (m_handle) GramCheck_CloseSession(m_handle);
}

std::vector<Problem> Checker::check(const std::string &text) {
    std::vector<Problem> problems;
    if (!m_handle) return problems;
    GramCheck_SetText(m_handle, text.c_str());
    // Every pass ends; the cap only guards against an engine that would not.
    for (long guard = 0; guard < 10000000; ++guard) {
        ProblemHandle handle = 0;
        ProblemCode code = 0;
        int32_t offset = 0;
        int32_t length = 0;
        if (GramCheck_Run(m_handle, &handle, &code, &offset, &length) == GRAMMAR_RUN_DONE) break;
        Problem p;
        // Bits from 24 up hold the category and the low 16 bits the sub-code, so code 0x0503002A
        // gives category 5 and sub-code 42.
        p.category = static_cast<int>(code >> 24);
        // Info records are dropped before their texts are fetched.
        if (p.category == GRAMMAR_CATEGORY_INFO) continue;
        p.subCode = static_cast<int>(code & 0xFFFF);
        p.offset = offset;
        p.length = length;
        char buf[PROBLEM_TEXT_BUFFER_SIZE];
        // buf is reused for both calls; a negative status leaves that field empty.
        if (GramCheck_GetProblemDescription(m_handle, handle, buf, sizeof buf) >= 0) p.description = buf;
        if (GramCheck_GetProblemReplacement(m_handle, handle, buf, sizeof buf) >= 0) p.replacement = buf;
        problems.push_back(std::move(p));
    }
    return problems;
}

}  // namespace quality
