/*
 * Runs the modeless grammar check: on opening it hands the engine's session either the editor's
 * selection or its whole text, then FindNextProblem asks the engine for one problem after another.
 * Information reports are passed over, except that the statistics report fills the description
 * line. ShowProblem selects the problem's span in the editor and fills the dialog's fields with
 * it, and it keeps a copy of the editor's text that later commands compare against.
 * UpdateCheckControls then sets button labels and decides which suggestion control is live, from
 * mode, suspended and the problem field's modify flag. When the engine reports it is done, the
 * dialog closes itself and PostNcDestroy deletes the object.
 */
#include "check_dlg.h"

#include <algorithm>
#include <cctype>

#include "editor_stream.h"
#include "main_frame.h"
#include "problem_categories.h"
#include "resource.h"
#include "suggestions.h"

namespace {

// If any alternative is longer than this many characters, the whole replacement goes unsplit into
// the single suggestion field instead of the list.
constexpr int kLongestListedSuggestion = 40;

}  // namespace

BEGIN_MESSAGE_MAP(CGrammarCheckDlg, CDialog)
ON_BN_CLICKED(IDC_LEARN_MORE, OnLearnMore)
ON_BN_CLICKED(IDC_IGNORE, OnIgnore)
ON_BN_CLICKED(IDC_IGNORE_ALL, OnIgnoreAll)
ON_BN_CLICKED(IDC_CHANGE, OnChange)
ON_BN_CLICKED(IDC_OPTIONS, OnOptions)
ON_BN_CLICKED(IDC_UNDO, OnUndo)
ON_EN_CHANGE(IDC_PROBLEM_TEXT, OnProblemTextChange)
ON_LBN_DBLCLK(IDC_SUGGESTION_LIST, OnSuggestionDblClk)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CGrammarCheckDlg::CGrammarCheckDlg(CGrammarSession *sessionToUse, CRichEditCtrl *editorToCheck)
    : session(sessionToUse), editor(editorToCheck) {}

CGrammarCheckDlg::~CGrammarCheckDlg() = default;

// dynamic_cast gives null when the control is missing or is not of that class, so every caller
// checks the pointer before use.
CEdit *CGrammarCheckDlg::ProblemTextField() const {
    return dynamic_cast<CEdit *>(GetDlgItem(IDC_PROBLEM_TEXT));
}

CListBox *CGrammarCheckDlg::SuggestionList() const {
    return dynamic_cast<CListBox *>(GetDlgItem(IDC_SUGGESTION_LIST));
}

// Runs after the window is gone: the frame's pointer to this dialog is cleared before the object
// deletes itself, so the object must have been created with new and nothing may touch it
// afterwards.
void CGrammarCheckDlg::PostNcDestroy() {
    if (auto *frame = dynamic_cast<CMainFrame *>(AfxGetMainWnd())) frame->ClearCheckDlg();
    delete this;
}

// The dialog is modeless: closing destroys it rather than hiding it.
void CGrammarCheckDlg::OnCancel() { DestroyWindow(); }

// Enter with the focus on the suggestion list takes the selected
// suggestion, like Change; elsewhere (outside the push buttons, which Enter
// presses) it does nothing, so the dialog never disappears without closing.
void CGrammarCheckDlg::OnOK() {
    CWnd *list = GetDlgItem(IDC_SUGGESTION_LIST);
    CWnd *focus = CWnd::GetFocus();
    // The list must hold the focus and be visible and enabled, and the check must not be
    // suspended; otherwise Enter is swallowed.
    if (list && focus == list && list->IsWindowVisible() && list->IsWindowEnabled() && !suspended) OnChange();
}

BOOL CGrammarCheckDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    long start = 0, end = 0;
    editor->GetSel(start, end);
    // An empty selection (start equal to end) skips the question and checks the whole document.
    if (end > start) {
        const int answer = AfxMessageBox(
            "Check only the selected text? (Click No to check the entire document.)", MB_YESNOCANCEL);
        if (answer == IDCANCEL) {
            // The close is posted rather than done here, so OnCancel destroys the window only
            // after OnInitDialog has returned.
            PostMessage(WM_COMMAND, IDCANCEL, 0);
            return FALSE;
        }
        if (answer == IDYES) {
            const CString selected = editor->GetSelText();
            GramCheck_SetText(hSession(), selected);
            // ShowProblem selects problemOffset directly in the editor, so the offset handed over
            // here is the selection's start within the document.
            GramCheck_SetTextOffset(hSession(), int32_t(start));
            FindNextProblem();
            return TRUE;
        }
    }
    std::unique_ptr<char[]> text = StreamOutEditorText(*editor);
    GramCheck_SetText(hSession(), text.get());
    text.reset();
    FindNextProblem();
    return TRUE;
}

void CGrammarCheckDlg::FindNextProblem() {
    // The fields are cleared before the search, so a pass that ends the check or finds only
    // information leaves nothing stale on show.
    SetDlgItemText(IDC_PROBLEM_TEXT, "");
    SetDlgItemText(IDC_PROBLEM_DESCRIPTION, "");
    SetDlgItemText(IDC_PROBLEM_CATEGORY, "");
    SetDlgItemText(IDC_SUGGESTION_TEXT, "");
    if (CListBox *list = SuggestionList()) list->ResetContent();

    CWaitCursor wait;
    for (;;) {
        // Reset on every round so a run that reports no problem never leaves the previous handle
        // in place.
        ProblemHandle hProblem = 0;
        const uint16_t result =
            GramCheck_Run(hSession(), &hProblem, &problemCode, &problemOffset, &problemLength);
        // The end of the text closes the dialog through the posted IDCANCEL, as the Cancel button
        // would.
        if (result == GRAMMAR_RUN_DONE) {
            PostMessage(WM_COMMAND, IDCANCEL, 0);
            return;
        }
        // Information reports are never shown as problems; only the low 16 bits of the code are
        // compared with the statistics report.
        if (ProblemCategoryOf(problemCode) == GRAMMAR_CATEGORY_INFO) {
            if ((problemCode & 0xFFFF) == GRAMMAR_INFO_STATISTICS) ShowStatistics();
            continue;
        }
        ShowProblem(hProblem);
        return;
    }
}

void CGrammarCheckDlg::ShowStatistics() {
    // Collapses the selection to the end of the reported span. Each average is 0 when its divisor
    // is 0; for example 120 words in 8 sentences give 15.0 words/sentence.
    editor->SetSel(problemOffset + problemLength, problemOffset + problemLength);
    int32_t words = 0, sentences = 0, characters = 0, syllables = 0;
    GramCheck_GetStatistics(hSession(), &words, &sentences, &characters, &syllables, nullptr);
    const double wordsPerSentence = sentences > 0 ? double(words) / double(sentences) : 0.0;
    const double charactersPerWord = words > 0 ? double(characters) / double(words) : 0.0;
    const double syllablesPerWord = words > 0 ? double(syllables) / double(words) : 0.0;
    CString line;
    line.Format("%ld words, %ld sentences, %.1f words/sentence, %.1f characters/word, %.1f syllables/word",
                long(words), long(sentences), wordsPerSentence, charactersPerWord, syllablesPerWord);
    SetDlgItemText(IDC_PROBLEM_DESCRIPTION, line);
}

void CGrammarCheckDlg::ShowProblem(ProblemHandle hProblem) {
    // One buffer serves both texts: its last byte is forced to NUL so a full buffer still ends,
    // and its first byte is cleared so a replacement the engine does not write reads as empty.
    char buffer[PROBLEM_TEXT_BUFFER_SIZE] = {};
    GramCheck_GetProblemDescription(hSession(), hProblem, buffer, PROBLEM_TEXT_BUFFER_SIZE);
    buffer[PROBLEM_TEXT_BUFFER_SIZE - 1] = '\0';
    const CString description(buffer);
    buffer[0] = '\0';
    GramCheck_GetProblemReplacement(hSession(), hProblem, buffer, PROBLEM_TEXT_BUFFER_SIZE);
    buffer[PROBLEM_TEXT_BUFFER_SIZE - 1] = '\0';
    const CString replacement(buffer);
    const CString categoryName = ProblemCategoryName(ProblemCategoryOf(problemCode));

    editor->SetSel(problemOffset, problemOffset + problemLength);
    // Runs after the span is selected, so the dialog moves off the spot where the selection
    // starts.
    KeepClearOfSelection();

    // The span as the user sees it, characters outside the code page kept.
    if (CWnd *field = GetDlgItem(IDC_PROBLEM_TEXT)) field->SetWindowTextQt(editor->GetSelTextQt());
    // Filling the field is not a user edit; OnChange and UpdateCheckControls read this flag to
    // tell the user's own text from the engine's.
    if (CEdit *field = ProblemTextField()) field->SetModify(FALSE);
    SetDlgItemText(IDC_PROBLEM_DESCRIPTION, description);
    SetDlgItemText(IDC_PROBLEM_CATEGORY, categoryName);

    CStringArray alternatives;
    SplitSuggestions(replacement, alternatives);
    int longest = 0;
    for (int i = 0; i < alternatives.GetSize(); ++i) longest = std::max(longest, alternatives[i].GetLength());
    CListBox *list = SuggestionList();
    if (list) list->ResetContent();
    // With at most one alternative, or any alternative over the limit, the list stays empty, and
    // UpdateCheckControls therefore shows the single field instead.
    if (alternatives.GetSize() <= 1 || longest > kLongestListedSuggestion) {
        SetDlgItemText(IDC_SUGGESTION_TEXT, replacement);
    } else if (list) {
        for (int i = 0; i < alternatives.GetSize(); ++i) list->AddString(alternatives[i]);
        list->SetCurSel(0);
    }
    // The snapshot DocumentChangedSinceShown compares against before Change, a double-click or
    // Undo acts on these positions.
    m_strShownText = editor->GetTextRange(0, -1);
    // Each new problem starts with the first button as Ignore.
    mode = CheckMode::Ignore;
    UpdateCheckControls();
}

void CGrammarCheckDlg::KeepClearOfSelection() {
    long start = 0, end = 0;
    editor->GetSel(start, end);
    // The selection's start is turned into screen coordinates; the dialog moves only when that
    // point lies inside its window rectangle.
    CPoint point = editor->PosFromChar(UINT(start));
    editor->ClientToScreen(&point);
    CRect rect;
    GetWindowRect(&rect);
    if (!rect.PtInRect(point)) return;
    const CRect moved = DialogRectClearOfPoint(rect, point, GetSystemMetrics(SM_CYSCREEN));
    MoveWindow(moved.left, moved.top, moved.Width(), moved.Height(), TRUE);
}

void CGrammarCheckDlg::UpdateCheckControls() {
    switch (mode) {
    case CheckMode::Ignore: SetDlgItemText(IDC_IGNORE, "&Ignore"); break;
    case CheckMode::Resume: SetDlgItemText(IDC_IGNORE, "&Resume"); break;
    case CheckMode::UndoEdit: SetDlgItemText(IDC_IGNORE, "Undo &edit"); break;
    default: break;
    }
    CEdit *field = ProblemTextField();
    // A set modify flag means the user typed in the problem field after ShowProblem filled it.
    const BOOL problemTextModified = field && field->GetModify();
    CString problemText;
    GetDlgItemText(IDC_PROBLEM_TEXT, problemText);

    if (CWnd *change = GetDlgItem(IDC_CHANGE)) {
        change->EnableWindow(!suspended);
        // The label reads Delete only when the user has emptied the field; an untouched empty
        // field still says Change.
        change->SetWindowText(problemTextModified && problemText.IsEmpty() ? "Delete" : "Change");
    }
    if (CWnd *undo = GetDlgItem(IDC_UNDO))
        undo->EnableWindow(!suspended && (GramCheck_GetCanUndo(hSession()) & 0xFFFF) != 0);
    if (field) field->EnableWindow(!suspended);

    CWnd *single = GetDlgItem(IDC_SUGGESTION_TEXT);
    CListBox *list = SuggestionList();
    if (!single || !list) return;
    // While suspended or after a user edit, both suggestion controls are disabled but keep their
    // visibility; otherwise the list is shown when it holds items and the single field when it
    // does not.
    if (suspended || problemTextModified) {
        single->EnableWindow(FALSE);
        list->EnableWindow(FALSE);
    } else if (list->GetCount() > 0) {
        list->EnableWindow(TRUE);
        list->ShowWindow(SW_SHOW);
        single->EnableWindow(FALSE);
        single->ShowWindow(SW_HIDE);
    } else {
        single->EnableWindow(TRUE);
        single->ShowWindow(SW_SHOW);
        list->EnableWindow(FALSE);
        list->ShowWindow(SW_HIDE);
    }
}
