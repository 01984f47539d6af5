// The check dialog's buttons, the user's edit of the problem text, and the
// suspension while the user works in the editor.
#include <algorithm>
#include <cctype>

#include "check_dlg.h"
#include "editor_stream.h"
#include "grammar_options.h"
#include "problem_categories.h"
#include "resource.h"

#include "platform/program_start.h"

namespace {

// The C locale's whitespace: bytes 0x80 and above are never whitespace.
bool isWhitespace(char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte < 0x80 && std::isspace(byte);
}

// At most this many whitespace characters before a deleted span go with it.
constexpr int32_t kDeletionWidening = 100;

}  // namespace

void CGrammarCheckDlg::OnLearnMore() {
    if (const char *program = TopicProgramForCategory(ProblemCategoryOf(problemCode)))
        platform::start_program(program);
}

void CGrammarCheckDlg::OnIgnore() {
    switch (mode) {
    case CheckMode::Ignore: FindNextProblem(); break;
    case CheckMode::UndoEdit:
        if (CEdit *field = ProblemTextField()) {
            field->Undo();
            field->SetModify(FALSE);
        }
        mode = savedMode;
        UpdateCheckControls();
        break;
    case CheckMode::Resume: ResumeCheck(); break;
    default: break;
    }
}

// Hands the document to the engine again from the whitespace before the
// word at the caret, and searches from there.
void CGrammarCheckDlg::CheckAgainFromCaretWord() {
    std::unique_ptr<char[]> text = StreamOutEditorText(*editor);
    long start = 0, end = 0;
    editor->GetSel(start, end);
    const long length = long(std::char_traits<char>::length(text.get()));
    long p = std::min(start, length);
    while (p > 0 && !isWhitespace(text[size_t(p)])) --p;
    GramCheck_SetText(hSession(), text.get() + p);
    GramCheck_SetTextOffset(hSession(), int32_t(p));
    text.reset();
    FindNextProblem();
}

// The document was edited while the problem stayed on show (the check was
// not suspended): the problem's positions no longer hold.
bool CGrammarCheckDlg::DocumentChangedSinceShown() const {
    return editor->GetTextRange(0, -1) != m_strShownText;
}

// Ends a suspension: a document changed meanwhile is handed to the engine
// again from the whitespace before the word at the caret.
void CGrammarCheckDlg::ResumeCheck() {
    if (editor->GetModify()) {
        CheckAgainFromCaretWord();
    } else {
        // The user's clicks moved the selection: show the problem's span
        // again, which Change replaces.
        editor->SetSel(problemOffset, problemOffset + problemLength);
    }
    editor->SetModify(savedModify);
    mode = savedMode;
    suspended = FALSE;
    UpdateCheckControls();
}

// While suspended, Ignore all first ends the suspension (taking in the
// user's edits), so the check never stays stuck in a suspended state.
void CGrammarCheckDlg::OnIgnoreAll() {
    GramCheck_IgnoreProblem(hSession(), problemCode, 1);
    if (suspended) {
        const BOOL changed = editor->GetModify();
        if (changed) {
            ResumeCheck();
            mode = CheckMode::Ignore;
            UpdateCheckControls();
            return;
        }
        editor->SetModify(savedModify);
        suspended = FALSE;
    }
    FindNextProblem();
}

void CGrammarCheckDlg::OnChange() {
    if (DocumentChangedSinceShown()) {
        CheckAgainFromCaretWord();
        return;
    }
    // The user's own text keeps characters outside the code page.
    QString newText;
    CEdit *field = ProblemTextField();
    CListBox *list = SuggestionList();
    if (field && field->GetModify()) {
        newText = field->GetWindowTextQt();
    } else if (list && list->IsWindowEnabled()) {
        const int item = list->GetCurSel();
        CString listed;
        if (item != LB_ERR) list->GetText(item, listed);
        newText = AfxStringToQt(listed);
    } else if (CWnd *single = GetDlgItem(IDC_SUGGESTION_TEXT)) {
        newText = single->GetWindowTextQt();
    }
    if (newText.isEmpty()) {
        // A deletion takes the whitespace right before the span along.
        int32_t k = std::min(problemOffset, kDeletionWidening);
        editor->SetSel(problemOffset - k, problemOffset + problemLength);
        const CString before = editor->GetSelText();
        while (k > 0 && k - 1 < before.GetLength() && isWhitespace(before[k - 1])) {
            --problemOffset;
            ++problemLength;
            --k;
        }
    }
    ReplaceProblemSpan(newText);
}

void CGrammarCheckDlg::OnSuggestionDblClk() {
    if (DocumentChangedSinceShown()) {
        CheckAgainFromCaretWord();
        return;
    }
    CListBox *list = SuggestionList();
    if (!list) return;
    const int item = list->GetCurSel();
    if (item == LB_ERR) return;
    CString newText;
    list->GetText(item, newText);
    ReplaceProblemSpan(AfxStringToQt(newText));
}

// The problem span (selected again, whatever the user did to the editor's
// selection) becomes newText in the editor and in the engine's copy.
// The editor takes newText as it is; the engine's single-byte copy takes
// it as the editor's bytes, so the two stay alike position for position.
void CGrammarCheckDlg::ReplaceProblemSpan(const QString &newText) {
    editor->SetSel(problemOffset, problemOffset + problemLength);
    editor->ReplaceSelQt(newText, FALSE);
    GramCheck_SubstituteText(hSession(), problemOffset, problemLength, CRichEditCtrl::TextAsBytes(newText));
    FindNextProblem();
}

void CGrammarCheckDlg::OnOptions() {
    CGrammarOptionsDlg options;
    options.LoadSettings();
    if (options.DoModal() != IDOK) return;
    options.SaveSettings();
    options.ApplyToSession(*session);
}

void CGrammarCheckDlg::OnUndo() {
    // The engine's undo positions are those of the text it holds.
    if (DocumentChangedSinceShown()) {
        CheckAgainFromCaretWord();
        return;
    }
    GramCheck_Undo(hSession());
    const int32_t offset = GramCheck_GetUndoOffset(hSession());
    char buffer[UNDO_TEXT_BUFFER_SIZE] = {};
    GramCheck_GetUndoNewText(hSession(), buffer, UNDO_TEXT_BUFFER_SIZE);
    buffer[UNDO_TEXT_BUFFER_SIZE - 1] = '\0';
    const long newLength = long(std::char_traits<char>::length(buffer));
    editor->SetSel(offset, offset + newLength);
    savedModify = editor->GetModify();
    buffer[0] = '\0';
    GramCheck_GetUndoOldText(hSession(), buffer, UNDO_TEXT_BUFFER_SIZE);
    buffer[UNDO_TEXT_BUFFER_SIZE - 1] = '\0';
    editor->ReplaceSel(buffer, FALSE);
    editor->SetModify(savedModify);
    UpdateCheckControls();
    FindNextProblem();
}

void CGrammarCheckDlg::OnProblemTextChange() {
    CEdit *field = ProblemTextField();
    if (field && field->CanUndo() && mode != CheckMode::UndoEdit) {
        savedMode = mode;
        mode = CheckMode::UndoEdit;
    }
    UpdateCheckControls();
}

void CGrammarCheckDlg::OnActivate(UINT nState, CWnd *pWndOther, BOOL bMinimized) {
    if ((nState & 0xFFFF) == WA_INACTIVE && suspended != TRUE && pWndOther && pWndOther == AfxGetMainWnd()) {
        savedMode = mode;
        mode = CheckMode::Resume;
        savedModify = editor->GetModify();
        editor->SetModify(FALSE);
        suspended = TRUE;
        UpdateCheckControls();
    }
    CDialog::OnActivate(nState, pWndOther, bMinimized);
}
