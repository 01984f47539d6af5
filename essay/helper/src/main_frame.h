// The main window of essaycoach: a plain-text editor filling the client
// area, the File and Edit menus, and the one check dialog.
#pragma once

#include "afxcmn.h"
#include "afxwin.h"

class CGrammarCheckDlg;

class CMainFrame : public CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    // The check dialog tells the frame that its window is gone.
    void ClearCheckDlg() { m_pCheckDlg = nullptr; }

    CRichEditCtrl m_richEdit;
    CGrammarCheckDlg *m_pCheckDlg = nullptr;

    // The screen rectangle the window opens in: a tenth of the screen's
    // width and height kept free on each side.
    static CRect InitialWindowRect(int screenWidth, int screenHeight);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT createStruct);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSetFocus(CWnd *oldWnd);
    afx_msg void OnEditorNew();
    afx_msg void OnCheckGrammar();
    afx_msg void OnAppClose();
    afx_msg void OnEditorUndo();
    afx_msg void OnEditorCut();
    afx_msg void OnEditorCopy();
    afx_msg void OnEditorPaste();
    afx_msg void OnEditorDelete();

    DECLARE_MESSAGE_MAP()
};
