// The about box of essayscore.
#pragma once

#include "afxwin.h"
#include "resource.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;
    // IDD names the template registered with this box's caption, icon, text and OK button.
    enum { IDD = IDD_ABOUTBOX };

protected:
    void DoDataExchange(CDataExchange *pDX) override;
    DECLARE_MESSAGE_MAP()
};
