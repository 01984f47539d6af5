// The modeless grammar check dialog: hands the editor's text to the engine
// and walks through its problems one at a time.
#pragma once

#include "afxcmn.h"
#include "afxwin.h"
#include "essay/grammar_session.h"

class CListBox;
class CEdit;

class CGrammarCheckDlg : public CDialog {
public:
    CGrammarCheckDlg(CGrammarSession *session, CRichEditCtrl *editor);
    ~CGrammarCheckDlg() override;

    BOOL OnInitDialog() override;

protected:
    void PostNcDestroy() override;
    void OnCancel() override;
    void OnOK() override;

    afx_msg void OnLearnMore();
    afx_msg void OnIgnore();
    afx_msg void OnIgnoreAll();
    afx_msg void OnChange();
    afx_msg void OnOptions();
    afx_msg void OnUndo();
    afx_msg void OnProblemTextChange();
    afx_msg void OnSuggestionDblClk();
    afx_msg void OnActivate(UINT nState, CWnd *pWndOther, BOOL bMinimized);

private:
    // The meaning and label of the first button.
    enum class CheckMode { Ignore, Resume, UndoEdit };

    // The state between two searches: what the first button does, whether
    // the check is suspended while the user works in the editor, and what
    // to return to afterwards.
    CheckMode mode = CheckMode::Ignore;
    CheckMode savedMode = CheckMode::Ignore;
    BOOL suspended = FALSE;
    BOOL savedModify = FALSE;  // the editor's modify flag put aside
    CGrammarSession *session;
    CRichEditCtrl *editor;
    // The problem on show.
    ProblemCode problemCode = 0;
    int32_t problemOffset = 0;
    int32_t problemLength = 0;

    void FindNextProblem();
    void KeepClearOfSelection();
    void UpdateCheckControls();
    SessionHandle hSession() const { return session->m_hSession; }
    CEdit *ProblemTextField() const;
    CListBox *SuggestionList() const;
    void ShowStatistics();
    void ShowProblem(ProblemHandle hProblem);
    void ReplaceProblemSpan(const QString &newText);
    void ResumeCheck();
    void CheckAgainFromCaretWord();
    bool DocumentChangedSinceShown() const;

    // The editor's text when the problem on show was found: Change, a
    // double-click and Undo act on positions in that text only.
    CString m_strShownText;

    DECLARE_MESSAGE_MAP()
};
