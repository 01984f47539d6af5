/*
 * Runs the essay session in three stages on one dialog: directions with Begin, then the question
 * with a response box and Grade, then the score and verdict. The member fields are the shared
 * state. UpdateData(TRUE) pulls them from the controls before grading or saving, UpdateData(FALSE)
 * pushes results back, and ShowControls switches which stage's controls are visible. Grading
 * uppercases and splits the response into words and lets the word tests fail it early; only a
 * response that passes them opens a grammar-engine session, whose syllable count sets the score.
 * Save and Quit writes the prompt, response and score to a text file and closes the dialog.
 */
#include "analyzer_dlg.h"

#include <QFileInfo>

#include "about_dlg.h"
#include "afxdlgs.h"
#include "analyzer_texts.h"
#include "grading.h"
#include "essay/grammar_session.h"
#include "saved_essay.h"
#include "word_splitter.h"

namespace {

// Shown before each grading, whatever its outcome.
constexpr const char *kPatienceText =
    "PLEASE BE PATIENT WHILE THE ARTIFICIAL INTELLIGENCE (AI) MODULE GRADES YOUR ESSAY. THIS CAN "
    "TAKE SEVERAL MINUTES DEPENDING ON HOW POWERFUL YOUR COMPUTER IS. DO NOT INTERRUPT OR ABORT "
    "UNTIL THE COMPUTER AI IS FINISHED. CLICK OKAY TO START THE AI MODULE";
constexpr const char *kPatienceCaption = "COMPUTER AI MESSAGE";
constexpr const char *kResultCaption = "Analysis of Essay";
// Shown when the engine session or its pattern file cannot be opened; the response stays for
// another try.
constexpr const char *kGrammarDataMissingText =
    "The grammar data is missing or damaged: pos1.p1, pos.m1 and grammar.g1 must be in the program's "
    "folder. Your response was not graded; it is still there.";

}  // namespace

CEssayAnalyzerDlg::CEssayAnalyzerDlg(CWnd *parent)
    : CDialog(IDD, parent), m_strDelimiter(" "), m_nScore(0), m_strPrompt(analyzer_texts::DirectionsText),
      m_fRepetition(0.0f), m_nSyllables(0) {
    // Without an application object the icon comes straight from the registered resources.
    m_hIcon = AfxGetApp() ? AfxGetApp()->LoadIcon(IDR_MAINFRAME) : afx_resources::FindIcon(IDR_MAINFRAME);
}

CEssayAnalyzerDlg::~CEssayAnalyzerDlg() = default;

void CEssayAnalyzerDlg::DoDataExchange(CDataExchange *pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_RESPONSE, m_strResponse);
    DDX_Text(pDX, IDC_SCORE, m_nScore);
    // The score and the syllable count are checked against the range 0 to 1000.
    DDV_MinMaxInt(pDX, m_nScore, 0, 1000);
    DDX_Text(pDX, IDC_WORD_A, m_strWordA);
    DDX_Text(pDX, IDC_WORD_B, m_strWordB);
    DDX_Text(pDX, IDC_WORK_TEXT, m_strWorkText);
    DDX_Text(pDX, IDC_PROMPT, m_strPrompt);
    DDX_Text(pDX, IDC_VERDICT, m_strVerdict);
    DDX_Text(pDX, IDC_REPETITION, m_fRepetition);
    DDX_Text(pDX, IDC_SYLLABLES, m_nSyllables);
    DDV_MinMaxInt(pDX, m_nSyllables, 0, 1000);
}

BEGIN_MESSAGE_MAP(CEssayAnalyzerDlg, CDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_BN_CLICKED(IDC_GRADE, OnGrade)
ON_BN_CLICKED(IDC_BEGIN, OnBegin)
ON_BN_CLICKED(IDC_SAVE_AND_QUIT, OnSaveAndQuit)
END_MESSAGE_MAP()

void CEssayAnalyzerDlg::ShowControls(std::initializer_list<int> ids, int cmdShow) {
    // IDs whose control is not found are skipped.
    for (int id : ids)
        if (CWnd *control = GetDlgItem(id)) control->ShowWindow(cmdShow);
}

BOOL CEssayAnalyzerDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    // The about item joins the window menu (the dialog's context menu).
    if (CMenu *sysMenu = GetSystemMenu(FALSE)) {
        CString about;
        about.LoadString(IDS_ABOUTBOX);
        if (!about.IsEmpty()) {
            sysMenu->AppendMenu(MF_SEPARATOR);
            sysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, about);
        }
    }
    // The same icon serves as both the big and the small icon.
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    // The answering and result controls start hidden, leaving the directions and Begin.
    ShowControls(
        {IDC_RESPONSE, IDC_RESPONSE_LABEL, IDC_GRADE, IDC_SCORE_LABEL, IDC_SCORE, IDOK, IDC_SAVE_AND_QUIT},
        SW_HIDE);
    return TRUE;
}

void CEssayAnalyzerDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    // The low four bits of a system command are reserved, so they are masked off before comparing.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CEssayAnalyzerDlg::OnPaint() {
    if (IsIconic()) {
        CPaintDC dc(this);
        CRect rect;
        GetClientRect(&rect);
        dc.EraseIconBackground(rect);
        const int cxIcon = GetSystemMetrics(SM_CXICON);
        const int cyIcon = GetSystemMetrics(SM_CYICON);
        // Centres the icon: a client 40 pixels wide with a 32-pixel icon gives x = (40 - 32 + 1) /
        // 2 = 4.
        const int x = (rect.Width() - cxIcon + 1) / 2;
        const int y = (rect.Height() - cyIcon + 1) / 2;
        dc.DrawIcon(x, y, m_hIcon);
    } else {
        CDialog::OnPaint();
    }
}

const void *CEssayAnalyzerDlg::OnQueryDragIcon() { return m_hIcon; }

// Clears every result of an earlier grading, loads the question and keywords, and switches to the
// answering stage.
void CEssayAnalyzerDlg::OnBegin() {
    m_nScore = 0;
    m_strResponse.Empty();
    m_strWorkText.Empty();
    m_strKeywords.Empty();
    m_fRepetition = 0.0f;
    m_strWordA.Empty();
    m_strWordB.Empty();
    m_nSyllables = 0;
    m_strVerdict.Empty();
    m_strPrompt.Empty();

    m_strPrompt = analyzer_texts::EssayQuestion;
    m_strKeywords = analyzer_texts::EssayKeywords;

    ShowControls({IDC_BEGIN, IDC_SCORE_LABEL, IDC_SCORE, IDC_VERDICT}, SW_HIDE);
    ShowControls({IDC_PROMPT, IDC_RESPONSE, IDC_RESPONSE_LABEL, IDC_GRADE}, SW_SHOW);
    ShowControls({IDOK}, SW_HIDE);

    // Pushes the cleared fields and the question to the controls before focus moves to the
    // response.
    UpdateData(FALSE);
    if (CWnd *response = GetDlgItem(IDC_RESPONSE)) response->SetFocus();
}

void CEssayAnalyzerDlg::OnGrade() {
    MessageBox(kPatienceText, kPatienceCaption, MB_OK | MB_ICONWARNING);

    // Read after the patience box, so the response is taken as it stands when that box is closed.
    UpdateData(TRUE);
    BeginWaitCursor();

    CWnd *save = GetDlgItem(IDC_SAVE_AND_QUIT);
    // Remembered so that a grading which cannot be made restores Save and Quit as it was.
    const bool saveWasShown = save && save->IsWindowVisible();
    ShowControls({IDC_GRADE, IDC_PROMPT, IDC_RESPONSE_LABEL, IDC_RESPONSE}, SW_HIDE);
    ShowControls({IDC_SAVE_AND_QUIT}, SW_SHOW);

    m_strWorkText = m_strResponse;
    // Response and keywords are put in the same case before splitting, so comparing words ignores
    // case.
    m_strWorkText.MakeUpper();
    m_strKeywords.MakeUpper();

    CWordSplitter splitter;
    CStringArray wordList;
    CStringArray keywordList;
    // Both are split on m_strDelimiter, a single space.
    splitter.Split(m_strWorkText, m_strDelimiter, &wordList);
    splitter.Split(m_strKeywords, m_strDelimiter, &keywordList);

    const WordCounts counts = CountWords(wordList, keywordList);
    // The compared words are copied only when a comparison took place; otherwise the fields keep
    // their earlier values.
    if (counts.hasLastComparison) {
        m_strWordA = counts.lastWordA;
        m_strWordB = counts.lastWordB;
    }
    m_fRepetition = RepetitionRatio(counts);

    // Three of the four outcomes fail the response with score 1 without touching the engine.
    switch (DecideByWords(counts)) {
    case WordTestOutcome::RepetitiveOrShort:
        // Repetitive, short and overlong responses report a repetition ratio of 1.0; the
        // few-keywords case keeps the computed ratio.
        m_fRepetition = 1.0f;
        m_nScore = 1;
        m_strVerdict = kVerdictFail;
        MessageBox(analyzer_texts::RubricBoxText(1, false), kResultCaption, MB_OK | MB_ICONINFORMATION);
        break;
    case WordTestOutcome::TooLong:
        m_fRepetition = 1.0f;
        m_nScore = 1;
        m_strVerdict = kVerdictFail;
        MessageBox(analyzer_texts::TooLongText, kResultCaption, MB_OK | MB_ICONINFORMATION);
        break;
    case WordTestOutcome::FewKeywords:
        m_nScore = 1;
        m_strVerdict = kVerdictFail;
        MessageBox(analyzer_texts::RubricBoxText(1, true), kResultCaption, MB_OK | MB_ICONINFORMATION);
        break;
    case WordTestOutcome::PassedToEngine: {
        // Only a response that passed the word tests opens a session; it
        // closes at the end of this branch, after the result box.
        CGrammarSession session("pos1.p1", "pos.m1");
        // Without its data the engine counts no syllables: that is no grade.
        if (session.m_hSession == 0 || GramCheck_LoadPatternFile(session.m_hSession, "grammar.g1") < 0) {
            EndWaitCursor();
            AfxMessageBox(kGrammarDataMissingText, MB_OK | MB_ICONEXCLAMATION);
            ReturnToAnswering(saveWasShown);
            // Returning here skips the final UpdateData(FALSE) and the result controls, so the
            // response stays in its box as typed.
            return;
        }
        // The engine gets the uppercased work text, not the response as typed.
        GramCheck_SetText(session.m_hSession, m_strWorkText);
        ProblemHandle problem = 0;
        ProblemCode code = 0;
        int32_t offset = 0;
        int32_t length = 0;
        // Run is called until it reports GRAMMAR_RUN_DONE; the problems it reports are not used,
        // only the statistics after the pass.
        for (int calls = 0; calls < kMaxRunCalls; ++calls)
            if (GramCheck_Run(session.m_hSession, &problem, &code, &offset, &length) == GRAMMAR_RUN_DONE)
                break;
        int32_t words = 0, sentences = 0, characters = 0, syllables = 0;
        GramCheck_GetStatistics(session.m_hSession, &words, &sentences, &characters, &syllables, nullptr);
        m_nSyllables = syllables;
        // GradeBySyllables turns the syllable count into the score and verdict shown.
        const SyllableGrade grade = GradeBySyllables(m_nSyllables);
        m_nScore = grade.score;
        m_strVerdict = grade.verdict;
        MessageBox(analyzer_texts::RubricBoxText(grade.score), kResultCaption, MB_OK | MB_ICONINFORMATION);
        break;  // the session closes here, after the box
    }
    }

    // Ends the wait cursor for the three failing outcomes and a finished grading; the missing-data
    // path ends it itself.
    EndWaitCursor();
    UpdateData(FALSE);
    // Shows the results and Begin, so another question can be started; Grade stays hidden.
    ShowControls({IDC_SCORE_LABEL, IDC_SCORE, IDC_VERDICT, IDC_BEGIN}, SW_SHOW);
}

// A grading that could not be made leaves the response as it was typed.
void CEssayAnalyzerDlg::ReturnToAnswering(bool saveShown) {
    ShowControls({IDC_PROMPT, IDC_RESPONSE, IDC_RESPONSE_LABEL, IDC_GRADE}, SW_SHOW);
    ShowControls({IDC_SAVE_AND_QUIT}, saveShown ? SW_SHOW : SW_HIDE);
    if (CWnd *response = GetDlgItem(IDC_RESPONSE)) response->SetFocus();
}

// Repeats the Save As dialog until a file is written or the dialog is cancelled; both end through
// OnOK, while a write error leaves the dialog open.
void CEssayAnalyzerDlg::OnSaveAndQuit() {
    UpdateData(TRUE);
    m_strWorkText = m_strResponse;
    // The score is taken once, from the controls just read, and used for every try.
    const int score = m_nScore;

    QString chosen;  // after a No to the question below: the name asked about
    for (;;) {
        // A new dialog each round, opened at the name last chosen, so a No returns to it.
        CFileDialog fileDlg(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "*.TXT|*.TXT||",
                            this);
        fileDlg.SetInitialPathQt(chosen);
        if (fileDlg.DoModal() != IDOK) break;
        UpdateData(FALSE);

        bool appended = false;
        chosen = fileDlg.GetPathNameQt();
        // SavedEssayFileName may append the extension and reports that through appended.
        const QString fileName = SavedEssayFileName(chosen, &appended);
        // The Save As dialog asked about the name it was given; a name the
        // extension was appended to gets the same question here, with the
        // same default (No) and the same way back (the dialog, in the same
        // folder with the same name).
        if (appended && QFileInfo::exists(fileName)) {
            CString question =
                CString(AfxStringFromQt(fileName)) + " already exists.\nDo you want to replace it?";
            // The default button is No, and anything but Yes goes back to the file dialog.
            if (MessageBox(question, "Confirm Save As", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
                continue;
        }

        const SaveOutcome outcome =
            WriteSavedEssay(fileName, SavedEssayBytes(m_strPrompt, m_strResponse, score));
        if (!outcome.ok) {
            // The error number picks the message, e.g. ENOSPC gives "Disk full while accessing"
            // followed by the name.
            AfxMessageBox(AfxFileErrorMessage(AfxStringFromQt(fileName), outcome.errorNumber),
                          MB_OK | MB_ICONEXCLAMATION);
            return;  // the dialog stays open as it was
        }
        break;
    }
    // Reached after a write or a cancelled file dialog; either way the dialog closes.
    OnOK();
}
