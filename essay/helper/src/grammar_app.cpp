#include "grammar_app.h"

#include "main_frame.h"

namespace {
const char *const kPatternFile = "grammar.g1";
const char *const kExtraPatternFile = "grammar2.txt";
}  // namespace

CGrammarApp::CGrammarApp() { RegisterGrammarHelperResources(); }

CGrammarApp::~CGrammarApp() = default;

BOOL CGrammarApp::InitInstance() {
    SetRegistryKey("QuillmarktheCorvaneEssayHelper");

    auto *frame = new CMainFrame;
    m_pMainWnd = frame;
    frame->ShowWindow(m_nCmdShow);
    // Once shown the window has its frame, which the rectangle includes.
    frame->MoveWindow(
        CMainFrame::InitialWindowRect(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)), TRUE);
    frame->UpdateWindow();

    // The engine finds bare data-file names beside its library, where the
    // suite installs them.
    m_pSession = new CGrammarSession("pos.p1", "pos.m1");
    GramCheck_LoadPatternFile(m_pSession->m_hSession, kExtraPatternFile);
    const int16_t status = GramCheck_LoadPatternFile(m_pSession->m_hSession, kPatternFile);
    if (status >= 0) return TRUE;

    CString message;
    message.Format("Error %hd loading %s", status, kPatternFile);
    frame->MessageBox(message, AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

int CGrammarApp::ExitInstance() {
    delete m_pSession;
    m_pSession = nullptr;
    return CWinApp::ExitInstance();
}
