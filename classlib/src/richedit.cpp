/*
 * Implements a rich edit control on a QPlainTextEdit subclass that enforces a character limit on
 * typing and pasting. Each CRichEditCtrl method finds the editor by a dynamic_cast of its attached
 * widget and does nothing, or returns an empty or zero value, when there is none. Text comes out
 * as single-byte code page 1252: Qt's line and paragraph separators become LF, and characters
 * without a byte become kUnmappedLetter. Text coming in has CR LF and lone CR turned into LF.
 * Every text change goes to the top-level window's CWnd as an EN_CHANGE command carrying the
 * control's id.
 */
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "afxcmn.h"
#include "afxpriv.h"
#include "platform/cp1252_qt.h"

using namespace afx_detail;

namespace {

constexpr long kDefaultLimit = 32767;  // the control's limit before any LimitText
constexpr long kMaxLimit = 65536;      // LimitText(0)

// The editor widget: keeps typing and pasting within the text limit.
class AfxRichEdit : public QPlainTextEdit {
public:
    explicit AfxRichEdit(QWidget *parent) : QPlainTextEdit(parent) {}
    // The limit is counted in characters and checked only by room().
    long limit = kDefaultLimit;

    long room() const {
        const QTextCursor c = textCursor();
        // characterCount includes the document's final paragraph separator, hence the -1.
        const long length = document()->characterCount() - 1;
        // Selected text would be replaced, so it does not count against the limit. For example,
        // limit 10, length 10 and 3 selected gives room 3. The result is negative when the limit
        // was lowered below the current length.
        return limit - (length - (c.selectionEnd() - c.selectionStart()));
    }

protected:
    void keyPressEvent(QKeyEvent *event) override {
        const QString text = event->text();
        // Only printable characters, tab, Return and Enter count as insertions. Backspace, arrows
        // and Ctrl shortcuts still work when the editor is full.
        const bool inserts =
            !text.isEmpty() && (text[0].isPrint() || text[0] == '\t' || event->key() == Qt::Key_Return ||
                                event->key() == Qt::Key_Enter);
        if (inserts && !(event->modifiers() & Qt::ControlModifier) && room() < 1) {
            event->accept();  // full: the key is refused
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    void insertFromMimeData(const QMimeData *source) override {
        QString text = insertableText(source);
        // Pasted text is cut to the room left; for example, 12 characters with room 5 keeps the
        // first 5, and nothing is inserted when room is zero or negative.
        const long fit = std::max(0L, room());
        if (text.size() > fit) text.truncate(int(fit));
        if (!text.isEmpty()) textCursor().insertText(text);
    }
};

// Returns null when the control has no widget or its widget is not an AfxRichEdit. wnd itself must
// not be null.
AfxRichEdit *editorOf(const CWnd *wnd) { return dynamic_cast<AfxRichEdit *>(wnd->GetWidget()); }

QString rawText(const QPlainTextEdit *edit) {
    QString raw = edit->document()->toRawText();
    // Each replacement swaps one character for one, so offsets in this string still match the
    // cursor positions.
    raw.replace(QChar(0x2029), QChar('\n'));
    raw.replace(QChar(0x2028), QChar('\n'));
    return raw;
}

QString editorInput(LPCTSTR text) {
    QString q = toQt(text);
    // CR LF is replaced first, so it becomes one LF and not two.
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QChar('\r'), QChar('\n'));
    return q;
}

}  // namespace

CString CRichEditCtrl::TextAsBytes(const QString &text) {
    std::string bytes = platform::cp1252::from_qstring(text);
    // encode gives one byte per character, '?' where it has none.
    for (size_t i = 0; i < bytes.size() && i < size_t(text.size()); ++i)
        if (bytes[i] == '?' && text[int(i)] != QChar('?')) bytes[i] = kUnmappedLetter;
    // NUL bytes are removed only after the index loop, so they cannot shift the comparison above.
    bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
    return CString(bytes);
}

QString CRichEditCtrl::GetSelTextQt() const {
    AfxRichEdit *edit = editorOf(this);
    if (!edit) return QString();
    const QTextCursor c = edit->textCursor();
    return rawText(edit).mid(c.selectionStart(), c.selectionEnd() - c.selectionStart());
}

void CRichEditCtrl::ReplaceSelQt(const QString &text, BOOL canUndo) {
    AfxRichEdit *edit = editorOf(this);
    if (!edit) return;
    QString q = text;
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QChar('\r'), QChar('\n'));
    q.remove(QChar(0));
    QTextDocument *doc = edit->document();
    // QTextDocument clears its undo stack when undo is disabled, so with canUndo FALSE earlier
    // edits cannot be undone either.
    if (!canUndo) doc->setUndoRedoEnabled(false);
    QTextCursor c = edit->textCursor();
    c.insertText(q);
    edit->setTextCursor(c);
    if (!canUndo) doc->setUndoRedoEnabled(true);
    // The document is marked modified even when the inserted text is empty.
    doc->setModified(true);
}

BOOL CRichEditCtrl::Create(DWORD style, const CRect &rect, CWnd *parent, UINT id) {
    QWidget *host = nullptr;
    // A frame parent hosts the editor in its client widget; any other parent hosts it in its own
    // widget.
    if (auto *frame = dynamic_cast<CFrameWnd *>(parent)) host = frame->GetClientWidget();
    else if (parent) host = parent->GetWidget();
    if (!host) return FALSE;
    auto *edit = new AfxRichEdit(host);
    edit->setProperty("afx_richedit", true);
    edit->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // ES_AUTOHSCROLL or WS_HSCROLL turns off wrapping; otherwise lines wrap at the widget width.
    edit->setLineWrapMode((style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QPlainTextEdit::NoWrap
                                                                  : QPlainTextEdit::WidgetWidth);
    edit->setReadOnly((style & ES_READONLY) != 0);
    edit->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    AttachWidget(edit, int(id));
    // With edit as the context object the connection ends with the editor. The window and its CWnd
    // are looked up on each change.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit]() {
        if (CWnd *owner = CWnd::FromWidget(edit->window()))
            owner->OnCommand(UINT(edit->property("afx_id").toInt()), EN_CHANGE);
    });
    edit->setVisible((style & WS_VISIBLE) != 0);
    return TRUE;
}

void CRichEditCtrl::GetSel(long &start, long &end) const {
    start = end = 0;
    if (AfxRichEdit *edit = editorOf(this)) {
        const QTextCursor c = edit->textCursor();
        start = c.selectionStart();
        end = c.selectionEnd();
    }
}

void CRichEditCtrl::SetSel(long start, long end) {
    AfxRichEdit *edit = editorOf(this);
    if (!edit) return;
    QTextCursor c = edit->textCursor();
    const long last = edit->document()->characterCount() - 1;
    // A negative start only removes the selection and leaves the cursor where it is. SetSel(0, -1)
    // selects everything, and SetSel(5, 2) selects backwards with the anchor at 5.
    if (start < 0) {
        c.clearSelection();
    } else {
        // An end past the text, or a negative one, becomes the text length, and start is clamped
        // to that length.
        if (end < 0 || end > last) end = last;
        start = std::min(start, last);
        c.setPosition(int(start));
        c.setPosition(int(end), QTextCursor::KeepAnchor);
    }
    edit->setTextCursor(c);
}

CString CRichEditCtrl::GetSelText() const {
    long start = 0, end = 0;
    GetSel(start, end);
    return GetTextRange(start, end);
}

CString CRichEditCtrl::GetTextRange(long start, long end) const {
    AfxRichEdit *edit = editorOf(this);
    if (!edit) return CString();
    const QString text = rawText(edit);
    // A negative end means the end of the text, and start is clamped into [0, end]. For example,
    // (3, -1) on "hello" gives "lo".
    if (end < 0 || end > text.size()) end = text.size();
    start = std::clamp(start, 0L, end);
    return TextAsBytes(text.mid(int(start), int(end - start)));
}

void CRichEditCtrl::ReplaceSel(LPCTSTR text, BOOL canUndo) {
    AfxRichEdit *edit = editorOf(this);
    if (!edit) return;
    QTextDocument *doc = edit->document();
    if (!canUndo) doc->setUndoRedoEnabled(false);
    QTextCursor c = edit->textCursor();
    // Inserting through the cursor bypasses the AfxRichEdit overrides, so the text limit does not
    // apply here.
    c.insertText(editorInput(text));
    edit->setTextCursor(c);
    if (!canUndo) doc->setUndoRedoEnabled(true);
    doc->setModified(true);
}

long CRichEditCtrl::GetTextLength() const {
    AfxRichEdit *edit = editorOf(this);
    return edit ? edit->document()->characterCount() - 1 : 0;
}

long CRichEditCtrl::StreamOut(int format, EDITSTREAM &stream) {
    AfxRichEdit *edit = editorOf(this);
    if (!edit || !(format & SF_TEXT) || !stream.pfnCallback) return 0;
    // The whole text is converted once and then handed to the callback in pieces of 4096 bytes;
    // for example, 10000 bytes go out as 4096, 4096 and 1808.
    std::string bytes = TextAsBytes(rawText(edit)).str();
    long taken = 0;
    constexpr size_t kPiece = 4096;
    for (size_t pos = 0; pos < bytes.size();) {
        const LONG count = LONG(std::min(kPiece, bytes.size() - pos));
        LONG written = 0;
        const DWORD stop =
            stream.pfnCallback(stream.dwCookie, reinterpret_cast<BYTE *>(&bytes[pos]), count, &written);
        // The callback's count is clamped, so a bad value can never move pos outside the buffer.
        written = std::clamp<LONG>(written, 0, count);
        taken += written;
        pos += size_t(written);
        // A nonzero return from the callback stops the stream and is kept in dwError.
        if (stop) {
            stream.dwError = stop;
            break;
        }
        // A callback that takes nothing ends the loop, which otherwise would never advance.
        if (written == 0) break;
    }
    return taken;
}

CPoint CRichEditCtrl::PosFromChar(UINT position) const {
    AfxRichEdit *edit = editorOf(this);
    if (!edit) return CPoint();
    QTextCursor c(edit->document());
    // The position is clamped to the text length.
    c.setPosition(std::min<int>(int(position), edit->document()->characterCount() - 1));
    const QRect cell = edit->cursorRect(c);
    // cursorRect is in viewport coordinates, so it is mapped to the editor widget, which adds the
    // frame offset.
    const QPoint inEditor = edit->viewport()->mapTo(edit, cell.topLeft());
    return CPoint(inEditor.x(), inEditor.y());
}

BOOL CRichEditCtrl::GetModify() const {
    AfxRichEdit *edit = editorOf(this);
    return edit && edit->document()->isModified();
}

void CRichEditCtrl::SetModify(BOOL modified) {
    if (AfxRichEdit *edit = editorOf(this)) edit->document()->setModified(modified != FALSE);
}

void CRichEditCtrl::LimitText(long maxChars) {
    // Zero or a negative count means kMaxLimit. A lower limit does not cut the existing text; it
    // only blocks further insertions.
    if (AfxRichEdit *edit = editorOf(this)) edit->limit = maxChars <= 0 ? kMaxLimit : maxChars;
}

long CRichEditCtrl::GetLimitText() const {
    AfxRichEdit *edit = editorOf(this);
    return edit ? edit->limit : 0;
}

BOOL CRichEditCtrl::CanUndo() const {
    AfxRichEdit *edit = editorOf(this);
    return edit && edit->document()->isUndoAvailable();
}

BOOL CRichEditCtrl::Undo() {
    AfxRichEdit *edit = editorOf(this);
    // Returns FALSE when there is nothing to undo.
    if (!edit || !edit->document()->isUndoAvailable()) return FALSE;
    edit->undo();
    return TRUE;
}

void CRichEditCtrl::Cut() {
    if (AfxRichEdit *edit = editorOf(this)) edit->cut();
}

void CRichEditCtrl::Copy() {
    if (AfxRichEdit *edit = editorOf(this)) edit->copy();
}

void CRichEditCtrl::Paste() {
    if (AfxRichEdit *edit = editorOf(this)) edit->paste();
}

void CRichEditCtrl::Clear() {
    if (AfxRichEdit *edit = editorOf(this)) {
        QTextCursor c = edit->textCursor();
        // Removes the selected text without touching the clipboard. With no selection, nothing
        // changes.
        c.removeSelectedText();
        edit->setTextCursor(c);
    }
}
