// Cuts a text into words at every occurrence of a delimiter string.
#pragma once

#include "afxstr.h"

class CWordSplitter {
public:
    CWordSplitter() {}
    ~CWordSplitter() {}

    // Appends the non-empty pieces of text between the occurrences of the
    // whole delimiter to out, after what it holds. The delimiter must not be
    // empty. Line breaks, tabs and punctuation stay inside the pieces.
    void Split(CString text, CString delimiter, CStringArray *out);
};
