#include <QApplication>
#include <QSettings>
#include <QEvent>
#include <memory>

#include "afxpriv.h"
#include "platform/program_folder.h"

namespace {
CWinApp *g_app = nullptr;
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp *AfxGetApp() { return g_app; }

CWnd *AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

LPCTSTR AfxGetAppName() { return g_app ? g_app->GetAppTitle() : ""; }

CString AfxProgramFileName() {
    const std::string &file = platform::program_file();
    return CString(file.substr(file.rfind('/') + 1));
}

CWinApp::CWinApp(LPCTSTR appName) {
    if (appName) {
        m_strAppName = appName;
        m_bNameGiven = true;
    }
    g_app = this;
}

CWinApp::~CWinApp() {
    if (g_app == this) g_app = nullptr;
}

LPCTSTR CWinApp::GetAppTitle() {
    if (!m_bNameGiven) {
        const char *title = afx_resources::FindString(AFX_IDS_APP_TITLE);
        m_strAppName = title ? CString(title) : AfxProgramFileName();
    }
    return m_strAppName;
}

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }

int CWinApp::Run() {
    if (m_pMainWnd) {
        m_bRunning = true;
        QApplication::exec();
        m_bRunning = false;
    }
    return ExitInstance();
}

void CWinApp::SetRegistryKey(LPCTSTR key) { m_strRegistryKey = key ? key : ""; }

namespace {

std::unique_ptr<QSettings> openProfile(CWinApp *app) {
    const QString title = afx_detail::toQt(app->GetAppTitle());
    // Without a registry key the program keeps a settings file of its own.
    const QString organization =
        app->GetRegistryKey().IsEmpty() ? title : afx_detail::toQt(app->GetRegistryKey());
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organization, title);
}

}  // namespace

UINT CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) {
    auto settings = openProfile(this);
    settings->beginGroup(afx_detail::toQt(section));
    const QVariant stored = settings->value(afx_detail::toQt(entry));
    bool ok = false;
    const int value = stored.isValid() ? stored.toString().trimmed().toInt(&ok) : 0;
    return UINT(ok ? value : defaultValue);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value) {
    auto settings = openProfile(this);
    settings->beginGroup(afx_detail::toQt(section));
    settings->setValue(afx_detail::toQt(entry), value);
    settings->endGroup();
    settings->sync();
    return settings->status() == QSettings::NoError;
}

HICON CWinApp::LoadIcon(UINT id) const { return afx_resources::FindIcon(id); }

// The programs ship no help file of the old help format; the command is
// accepted and does nothing.
void CWinApp::OnHelp() {}

namespace {

int runApplication(CWinApp *app) {
    QApplication::setQuitOnLastWindowClosed(false);
    app->GetAppTitle();
    if (!app->InitInstance()) {
        if (app->m_pMainWnd) app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}

}  // namespace

int AfxWinMain(int argc, char **argv) {
    CWinApp *app = AfxGetApp();
    if (!app) return 1;
    if (QApplication::instance()) return runApplication(app);
    // The program's own QApplication lives on this stack frame: it is
    // destroyed when the program ends, after the windows it still has to
    // delete and before the C library's exit handlers take the rest of the
    // process apart (a QApplication destroyed from there crashes).
    int exitCode = 0;
    {
        QApplication application(argc, argv);
        exitCode = runApplication(app);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return exitCode;
}
