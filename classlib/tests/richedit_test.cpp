// The rich-edit control: character positions, Windows-1252 bytes out,
// selection and replacement with and without undo, the modify flag and the
// text limit.
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <cstring>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "afx_testing.h"
#include "afxcmn.h"

namespace {

// A cookie like the essay helper's: a buffer of fixed capacity that keeps
// one byte for the terminating NUL and stops the stream when full.
struct Buffer {
    std::string data;
    unsigned capacity;
    // Counts the bytes kept so far; the trimming in collect keeps it at most capacity - 1.
    unsigned used = 0;
};

// Trims each chunk so that at most capacity - 1 bytes are kept in all, and returns nonzero, which
// stops the stream, once that many are kept.
DWORD collect(std::uintptr_t cookie, BYTE *bytes, LONG count, LONG *written) {
    auto *b = reinterpret_cast<Buffer *>(cookie);
    // The >= keeps the last byte free: with capacity 5000, used 4990 and a chunk of 100, count
    // becomes 9 and used ends at 4999.
    if (b->used + unsigned(count) >= b->capacity) count = LONG(b->capacity - b->used - 1);
    b->data.append(reinterpret_cast<char *>(bytes), size_t(count));
    *written = count;
    b->used += unsigned(count);
    // With capacity 10001 and a 10000-byte text, used reaches 10000 = capacity - 1 and the
    // callback asks to stop, but nothing is left to send.
    return b->used >= b->capacity - 1 ? 1 : 0;
}

// Returns the text as the control streams it in SF_TEXT form, cut to capacity - 1 bytes.
std::string streamOut(CRichEditCtrl &edit, unsigned capacity) {
    Buffer buffer{{}, capacity};
    EDITSTREAM es;
    es.dwCookie = reinterpret_cast<std::uintptr_t>(&buffer);
    es.pfnCallback = collect;
    edit.StreamOut(SF_TEXT, es);
    return buffer.data;
}

class RichEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new CFrameWnd;
        ASSERT_TRUE(
            frame->Create(nullptr, "Editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(10, 10, 410, 310)));
        // The edit is a child of the frame with control ID 2000, filling its 400 by 300 client
        // rectangle.
        ASSERT_TRUE(
            edit.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL,
                        CRect(0, 0, 400, 300), frame, 2000));
    }
    void TearDown() override {
        frame->DestroyWindow();  // the frame deletes itself
        afx_testing::settle();
    }
    // The cast assumes the control is built on a QPlainTextEdit; it is used for key input and font
    // checks.
    QPlainTextEdit *widget() { return static_cast<QPlainTextEdit *>(edit.GetWidget()); }
    CFrameWnd *frame = nullptr;
    CRichEditCtrl edit;
};

TEST_F(RichEditTest, PositionsAreCharactersAndBytesAreWindows1252) {
    // "caf", the \xE9 byte, a space, the \x80 byte, a space and "line" make 11 characters, the
    // CRLF is the 12th and "next" ends at 16.
    edit.SetWindowText("caf\xE9 \x80 line\r\nnext");
    EXPECT_EQ(edit.GetTextLength(), 16);  // the line break is one character
    // The CRLF goes back out as a single \n byte.
    EXPECT_EQ(streamOut(edit, 100), std::string("caf\xE9 \x80 line\nnext"));
    widget()->textCursor().insertText(QStringLiteral("\u03a9"));  // no byte for it
    const std::string bytes = streamOut(edit, 100);
    // Each character, mapped or not, gives exactly one byte.
    EXPECT_EQ(long(bytes.size()), edit.GetTextLength());
    // A character without a byte goes out as a letter, never as a '?'.
    EXPECT_EQ(bytes.find('?'), std::string::npos);
    EXPECT_NE(bytes.find(CRichEditCtrl::kUnmappedLetter), std::string::npos);

    // Position 11 is the line break, so 11 to 15 covers it and "nex".
    edit.SetSel(11, 15);
    long start = 0, end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 11);
    EXPECT_EQ(end, 15);
    EXPECT_EQ(edit.GetSelText(), CString("\nnex"));
    // An end of -1 selects to the end of the text.
    edit.SetSel(0, -1);
    edit.GetSel(start, end);
    EXPECT_EQ(end, edit.GetTextLength());
}

TEST_F(RichEditTest, StreamingStopsWhereTheCallbackSays) {
    std::string text(10000, 'a');
    edit.SetWindowText(text.c_str());
    EXPECT_EQ(streamOut(edit, 10001).size(), 10000u);
    EXPECT_EQ(streamOut(edit, 5000).size(), 4999u);  // capacity - 1, one byte kept for NUL
}

TEST_F(RichEditTest, ReplaceWithoutUndoClearsTheEditorsUndo) {
    edit.SetWindowText("a  wrong word");
    edit.SetModify(FALSE);
    // Positions 3 to 8 cover "wrong" after "a" and two spaces.
    edit.SetSel(3, 8);
    edit.ReplaceSel("right", FALSE);
    EXPECT_EQ(edit.GetTextRange(0, -1), CString("a  right word"));
    EXPECT_TRUE(edit.GetModify());
    EXPECT_FALSE(edit.CanUndo());
    EXPECT_FALSE(edit.Undo());

    edit.SetSel(0, 1);
    edit.ReplaceSel("A", TRUE);
    EXPECT_TRUE(edit.CanUndo());
    // Undoing the undoable replace brings back the lowercase "a".
    EXPECT_TRUE(edit.Undo());
    EXPECT_EQ(edit.GetTextRange(0, -1), CString("a  right word"));
    edit.SetModify(FALSE);
    EXPECT_FALSE(edit.GetModify());
    QTest::keyClicks(widget(), "x");
    EXPECT_TRUE(edit.GetModify());  // typing sets the flag
}

TEST_F(RichEditTest, SettingTheTextCountsAsAChange) {
    edit.SetWindowText("some text");
    edit.SetModify(FALSE);
    // Setting the text sets the modify flag even when the new text is empty.
    edit.SetWindowText("");
    EXPECT_EQ(edit.GetTextLength(), 0);
    EXPECT_TRUE(edit.GetModify());
}

TEST_F(RichEditTest, TypingAndPastingStopAtTheLimit) {
    // The default limit is 32767 characters, and a limit of 0 reads back as 65536.
    EXPECT_EQ(edit.GetLimitText(), 32767);
    edit.LimitText(0);
    EXPECT_EQ(edit.GetLimitText(), 65536);
    edit.LimitText(5);
    widget()->setFocus();
    QTest::keyClicks(widget(), "abcdefg");
    EXPECT_EQ(edit.GetTextRange(0, -1), CString("abcde"));
    edit.SetSel(0, 2);
    edit.Cut();
    EXPECT_EQ(edit.GetTextRange(0, -1), CString("cde"));
    QApplication::clipboard()->setText(QStringLiteral("1234"));
    edit.SetSel(3, 3);
    // Pasting "1234" at the end of "cde" fits only two characters under the limit of 5, giving
    // "cde12".
    edit.Paste();
    EXPECT_EQ(edit.GetTextRange(0, -1), CString("cde12"));
    edit.SetSel(0, 1);
    // Copy leaves the text as it was and puts only the selection on the clipboard.
    edit.Copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("c"));
    edit.Clear();
    EXPECT_EQ(edit.GetTextRange(0, -1), CString("de12"));
}

TEST_F(RichEditTest, AFontFromALogicalDescription) {
    LOGFONT lf;
    lf.lfHeight = 24;  // the cell height in pixels
    std::strcpy(lf.lfFaceName, "Times New Roman");
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    edit.SetFont(&font, TRUE);
    font.DeleteObject();  // the editor keeps its own copy
    const QFontMetrics fm(widget()->font());
    // A cell height of 24 pixels is expected to give a line height from 20 to 24, allowing for
    // font matching.
    EXPECT_LE(fm.height(), 24);
    EXPECT_GE(fm.height(), 20);
    EXPECT_EQ(widget()->font().family(), QStringLiteral("Times New Roman"));
}

TEST_F(RichEditTest, PositionOfACharacterInClientCoordinates) {
    // In "first\r\nsecond" the CRLF is the one character at position 5, so position 6 starts the
    // second line.
    edit.SetWindowText("first\r\nsecond");
    const CPoint a = edit.PosFromChar(0);
    const CPoint b = edit.PosFromChar(7);  // "e" of second
    const CPoint c = edit.PosFromChar(3);
    EXPECT_GE(a.x, 0);
    EXPECT_LT(a.y, b.y);
    EXPECT_GT(c.x, a.x);
    // Position 3 lies on the first line, to the right of position 0.
    EXPECT_EQ(c.y, a.y);
    CPoint screen = a;
    edit.ClientToScreen(&screen);
    // PosFromChar's point is in the widget's own coordinates, so ClientToScreen must agree with
    // mapToGlobal.
    EXPECT_EQ(QPoint(screen.x, screen.y), edit.GetWidget()->mapToGlobal(QPoint(a.x, a.y)));
}

}  // namespace
