/*
 * Splits text at a whole delimiter and skips empty pieces: "a  b" split at " " gives "a" and "b";
 * a non-empty text without the delimiter comes back whole.
 */
#include "word_splitter.h"

#include <string>

void CWordSplitter::Split(CString text, CString delimiter, CStringArray *out) {
    if (!out || delimiter.IsEmpty()) return;
    const std::string &s = text.str();
    const std::string &d = delimiter.str();
    size_t from = 0;
    for (size_t at; (at = s.find(d, from)) != std::string::npos; from = at + d.size())
        if (at > from) out->Add(CString(s.substr(from, at - from)));
    if (from < s.size()) out->Add(CString(s.substr(from)));
}
