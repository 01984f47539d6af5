/*
 * Runs essayscore's main dialog once as a modal box; the constructor registers the program's
 * resources before any dialog is made.
 */
#include "analyzer_app.h"

#include <QCoreApplication>

#include "analyzer_dlg.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CEssayAnalyzerApp, CWinApp)
ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

CEssayAnalyzerApp::CEssayAnalyzerApp() { RegisterEssayAnalyzerResources(); }

CEssayAnalyzerApp::~CEssayAnalyzerApp() = default;

BOOL CEssayAnalyzerApp::InitInstance() {
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.1"));
    Enable3dControls();
    CEssayAnalyzerDlg dlg;
    // m_pMainWnd points at a stack object that is valid only while DoModal runs.
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // The program ends with its dialog.
    return FALSE;
}
