// The rich-edit control: a Qt plain-text editor where a position is a
// character index and a line break is one character ('\n'). Its text goes
// out as Windows-1252, one byte per character, so positions in the editor
// and offsets in the bytes agree. A character the code page has no byte for
// goes out as kUnmappedLetter, a capital letter, so that a reader of words
// (the grammar engine) keeps it inside a word: a '?' would end a sentence.
#pragma once

#include "afxwin.h"

// Stream formats.
constexpr UINT SF_TEXT = 0x0001;

using EDITSTREAMCALLBACK = DWORD (*)(std::uintptr_t cookie, BYTE *buffer, LONG count, LONG *written);
struct EDITSTREAM {
    std::uintptr_t dwCookie = 0;
    DWORD dwError = 0;
    EDITSTREAMCALLBACK pfnCallback = nullptr;
};

class CRichEditCtrl : public CWnd {
public:
    static constexpr char kUnmappedLetter = '\xDE';
    // text as the editor's bytes: one byte per character, kUnmappedLetter
    // where the code page has none.
    static CString TextAsBytes(const QString &text);
    // The selection as the editor holds it, characters outside the code
    // page included; ReplaceSelQt puts such text in unchanged.
    QString GetSelTextQt() const;
    void ReplaceSelQt(const QString &text, BOOL canUndo = FALSE);

    // Creates the editor as child id of parent's client area.
    BOOL Create(DWORD style, const CRect &rect, CWnd *parent, UINT id);

    void GetSel(long &start, long &end) const;
    // end -1 selects to the end; start -1 removes the selection.
    void SetSel(long start, long end);
    CString GetSelText() const;
    // Replaces the selection. Without undo the editor's undo history is
    // cleared, so its Undo cannot take the replacement back.
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    long GetTextLength() const;
    // Text between two positions (end -1: to the end), as bytes.
    CString GetTextRange(long start, long end) const;

    // Calls the callback with the whole text, in pieces, until it returns
    // non-zero or the text is out; returns the number of bytes taken.
    long StreamOut(int format, EDITSTREAM &stream);

    // Top-left corner of the character cell at position, in client
    // coordinates of the editor.
    CPoint PosFromChar(UINT position) const;

    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
    // 0 sets the default maximum of 65,536 characters. Typing and pasting
    // stop at the limit.
    void LimitText(long maxChars = 0);
    long GetLimitText() const;

    BOOL CanUndo() const;
    BOOL Undo();
    void Cut();
    void Copy();
    void Paste();
    void Clear();
};
