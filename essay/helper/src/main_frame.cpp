/*
 * Builds the main window and routes its commands. The constructor creates the frame with the main
 * menu, OnCreate adds the rich-edit child, and OnSize stretches that child over the client area.
 * The File and Edit commands act directly on the editor, except Check Grammar. That command opens
 * a modeless check dialog on the app's session and keeps it in m_pCheckDlg until ClearCheckDlg is
 * called.
 */
#include "main_frame.h"

#include <cstring>

#include "check_dlg.h"
#include "grammar_app.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_COMMAND(ID_EDITOR_NEW, OnEditorNew)
ON_COMMAND(ID_CHECK_GRAMMAR, OnCheckGrammar)
ON_COMMAND(ID_APP_CLOSE, OnAppClose)
ON_COMMAND(ID_EDITOR_UNDO, OnEditorUndo)
ON_COMMAND(ID_EDITOR_CUT, OnEditorCut)
ON_COMMAND(ID_EDITOR_COPY, OnEditorCopy)
ON_COMMAND(ID_EDITOR_PASTE, OnEditorPaste)
ON_COMMAND(ID_EDITOR_DELETE, OnEditorDelete)
END_MESSAGE_MAP()

CRect CMainFrame::InitialWindowRect(int cx, int cy) {
    // A 1920 by 1080 screen gives left 192, top 108, right 1728, bottom 972.
    return CRect(cx / 10, cy / 10, cx - cx / 10, cy - cy / 10);
}

CMainFrame::CMainFrame() {
    Create(nullptr, "Quillmark the Corvane Essay Helper", WS_OVERLAPPEDWINDOW,
           InitialWindowRect(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)), nullptr,
           IDR_MAINMENU);
}

CMainFrame::~CMainFrame() { m_richEdit.DestroyWindow(); }

int CMainFrame::OnCreate(LPCREATESTRUCT createStruct) {
    // A failed base creation ends window creation before the editor is made.
    if (CFrameWnd::OnCreate(createStruct) == -1) return -1;
    // No horizontal scrolling: lines wrap at the editor's width. The
    // selection stays visible while the check dialog has the focus.
    m_richEdit.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL,
                      CRect(0, 0, 0, 0), this, IDC_EDITOR);
    m_richEdit.LimitText(0);
    return 0;
}

void CMainFrame::OnSize(UINT type, int cx, int cy) {
    CFrameWnd::OnSize(type, cx, cy);
    // The editor fills the whole client area, and a 24-unit Times New Roman font is applied on
    // each resize.
    m_richEdit.MoveWindow(0, 0, cx, cy, TRUE);
    LOGFONT logFont{};
    logFont.lfHeight = 24;
    std::strcpy(logFont.lfFaceName, "Times New Roman");
    CFont font;
    font.CreateFontIndirect(&logFont);
    m_richEdit.SetFont(&font, TRUE);
    font.DeleteObject();
}

void CMainFrame::OnSetFocus(CWnd *) { m_richEdit.SetFocus(); }

void CMainFrame::OnEditorNew() { m_richEdit.SetWindowText(""); }

void CMainFrame::OnCheckGrammar() {
    // With a dialog already open, a second command only focuses it, so at most one check runs.
    if (m_pCheckDlg) {
        m_pCheckDlg->SetFocus();
        return;
    }
    auto *app = static_cast<CGrammarApp *>(AfxGetApp());
    m_pCheckDlg = new CGrammarCheckDlg(app->m_pSession, &m_richEdit);
    m_pCheckDlg->Create(IDD_GRAMMAR_CHECK, this);
}

// Goes through WM_CLOSE, the same path as closing the window itself.
void CMainFrame::OnAppClose() { SendMessage(WM_CLOSE); }

void CMainFrame::OnEditorUndo() { m_richEdit.Undo(); }
void CMainFrame::OnEditorCut() { m_richEdit.Cut(); }
void CMainFrame::OnEditorCopy() { m_richEdit.Copy(); }
void CMainFrame::OnEditorPaste() { m_richEdit.Paste(); }
void CMainFrame::OnEditorDelete() { m_richEdit.Clear(); }
