// Reading the editor's whole text as single-byte characters, through the
// editor's stream-out interface.
#pragma once

#include <memory>

#include "afxcmn.h"

// The cookie of StreamOutCallback: a buffer that always keeps one byte for
// the terminating NUL.
struct StreamOutBuffer {
    char *data;
    DWORD capacity;  // bytes, the NUL included
    DWORD used;      // bytes written so far
};

// Stores at most capacity - 1 bytes in all; returns 1 (stop) once the
// buffer is full, else 0.
DWORD StreamOutCallback(std::uintptr_t cookie, BYTE *buffer, LONG count, LONG *written);

// The editor's text in a buffer of its length + 1 bytes, NUL-terminated.
std::unique_ptr<char[]> StreamOutEditorText(CRichEditCtrl &editor);
