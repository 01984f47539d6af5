// The saved essay file: question, response and the score's description.
#pragma once

#include <QString>
#include <string>

#include "afxstr.h"

// The question, LF LF, the response as typed (its line breaks CR LF), LF LF
// and the file form of the score's description (below 2: score 1). No line
// end after the last byte.
std::string SavedEssayBytes(const CString &prompt, const CString &response, int score);

// The chosen path with ".txt" appended unless it ends in ".txt" in any
// letter case.
QString SavedEssayFileName(const QString &chosenPath, bool *appended = nullptr);

struct SaveOutcome {
    bool ok = false;
    int errorNumber = 0;  // errno of the failure
};

// Writes bytes to path in one piece through a temporary file that replaces
// path only when everything is written: a failure leaves an earlier file
// whole.
SaveOutcome WriteSavedEssay(const QString &path, const std::string &bytes);
