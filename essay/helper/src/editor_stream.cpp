/*
 * Copies the rich-edit control's plain text into a heap buffer sized from its window-text length.
 * StreamOut hands successive chunks to StreamOutCallback, which appends them and keeps the last
 * byte free for the NUL written afterwards.
 */
#include "editor_stream.h"

#include <cstring>

DWORD StreamOutCallback(std::uintptr_t cookie, BYTE *buffer, LONG count, LONG *written) {
    auto *out = reinterpret_cast<StreamOutBuffer *>(cookie);
    DWORD take = count > 0 ? DWORD(count) : 0;
    // Capacity 10, used 5, count 8: take becomes 4, used reaches 9, and the return of 1 stops the
    // stream.
    if (out->used + take >= out->capacity) take = out->capacity - out->used - 1;
    std::memcpy(out->data + out->used, buffer, take);
    *written = LONG(take);
    out->used += take;
    return out->used >= out->capacity - 1 ? 1 : 0;
}

std::unique_ptr<char[]> StreamOutEditorText(CRichEditCtrl &editor) {
    const DWORD capacity = DWORD(editor.GetWindowTextLength()) + 1;
    std::unique_ptr<char[]> data(new char[capacity]);
    StreamOutBuffer out{data.get(), capacity, 0};
    EDITSTREAM stream;
    stream.dwCookie = reinterpret_cast<std::uintptr_t>(&out);
    stream.dwError = 0;
    stream.pfnCallback = StreamOutCallback;
    editor.StreamOut(SF_TEXT, stream);
    data[out.used] = '\0';
    return data;
}
