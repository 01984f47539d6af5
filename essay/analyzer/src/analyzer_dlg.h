// The main dialog of essayscore: directions, question, response, grading
// and saving.
#pragma once

#include "afxwin.h"
#include "resource.h"

class CEssayAnalyzerDlg : public CDialog {
public:
    explicit CEssayAnalyzerDlg(CWnd *parent = nullptr);
    ~CEssayAnalyzerDlg() override;

    enum { IDD = IDD_ESSAYANALYZER_DIALOG };

    CString m_strKeywords;
    CString m_strDelimiter;
    CString m_strResponse;
    int m_nScore;
    CString m_strWordA;
    CString m_strWordB;
    CString m_strWorkText;
    CString m_strPrompt;
    CString m_strVerdict;
    float m_fRepetition;
    int m_nSyllables;
    HICON m_hIcon;

    // The most GramCheck_Run calls one grading makes; an engine that never
    // reports the end of its pass is read as if it had.
    static constexpr int kMaxRunCalls = 1000000;

protected:
    void DoDataExchange(CDataExchange *pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg const void *OnQueryDragIcon();
    afx_msg void OnGrade();
    afx_msg void OnBegin();
    afx_msg void OnSaveAndQuit();

    DECLARE_MESSAGE_MAP()

private:
    void ShowControls(std::initializer_list<int> ids, int cmdShow);
    void ReturnToAnswering(bool saveShown);
};
