// The Save As / Open dialog of the class library, on Qt's own (non-native)
// file dialog.
#pragma once

#include <QString>

#include "afxwin.h"

constexpr DWORD OFN_READONLY = 0x1;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
constexpr DWORD OFN_HIDEREADONLY = 0x4;

class QFileDialog;

class CFileDialog {
public:
    // filter: "description|pattern|...||" pairs as the class library takes
    // them.
    CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt = nullptr, LPCTSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                CWnd *parent = nullptr);
    ~CFileDialog();

    // IDOK with a chosen path, IDCANCEL.
    int DoModal();
    CString GetPathName() const { return m_path; }
    CString GetFileName() const;
    // The chosen path exactly as the file system names it.
    QString GetPathNameQt() const { return m_pathQt; }

    // The folder and name the dialog opens with (empty: the dialog's own
    // choice), exactly as the file system names them.
    void SetInitialPathQt(const QString &path) { m_initialPathQt = path; }

    // While DoModal runs: the dialog (tests drive it through its widgets).
    QFileDialog *GetActiveDialog() const { return m_dialog; }

private:
    BOOL m_open;
    CString m_defaultExt;
    CString m_fileName;
    DWORD m_flags;
    CString m_filter;
    CWnd *m_parent;
    CString m_path;
    QString m_pathQt;
    QString m_initialPathQt;
    QFileDialog *m_dialog = nullptr;
};
