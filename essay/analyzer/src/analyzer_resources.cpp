// The dialogs, strings and icon of essayscore.
#include <QIcon>
#include <QPixmap>

#include "afxres.h"
#include "analyzer_app.h"
#include "resource.h"

// PNG images of the program's icon, drawn at build time.
extern const unsigned char kAnalyzerIcon32[];
// The byte counts of the PNG arrays, which loadFromData needs since the data is binary.
extern const unsigned kAnalyzerIcon32Size;
extern const unsigned char kAnalyzerIcon16[];
extern const unsigned kAnalyzerIcon16Size;

namespace {

using K = DlgItemKind;

constexpr DWORD kEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// Without WS_VISIBLE these edits start hidden; they hold word A, word B, the work text, the
// repetition and the syllables only for data exchange.
constexpr DWORD kHiddenEdit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kLabel = WS_VISIBLE | WS_GROUP | SS_LEFT;

// Dialog 102 in template order, which is also the tab order.
const DLGITEMTEMPLATE kAnalyzerItems[] = {
    {K::PushButton, "&Quit", IDOK, 273, 170, 29, 14, WS_TABSTOP | BS_DEFPUSHBUTTON},
    {K::PushButton, "&Grade", IDC_GRADE, 187, 170, 29, 14, kButton},
    {K::Edit, "", IDC_RESPONSE, 56, 78, 246, 77,
     WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_NOHIDESEL},
    {K::Static, "Your Response:", IDC_RESPONSE_LABEL, 7, 79, 45, 8, kLabel},
    {K::PushButton, "&Begin", IDC_BEGIN, 88, 170, 31, 14, kButton},
    {K::Static, "Score", IDC_SCORE_LABEL, 132, 172, 19, 12, kLabel},
    {K::Edit, "", IDC_SCORE, 158, 172, 13, 12, WS_VISIBLE | WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL},
    {K::Edit, "", IDC_WORD_A, 7, 102, 37, 12, kHiddenEdit},
    {K::Edit, "", IDC_WORD_B, 7, 114, 26, 13, kHiddenEdit},
    {K::Edit, "", IDC_WORK_TEXT, 7, 88, 27, 13, kHiddenEdit},
    {K::Edit, "", IDC_PROMPT, 7, 6, 295, 52,
     WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY},
    {K::Static, "", IDC_VERDICT, 22, 172, 62, 12, kLabel},
    {K::Edit, "", IDC_REPETITION, 7, 144, 29, 12, kHiddenEdit},
    {K::PushButton, "&Save and Quit", IDC_SAVE_AND_QUIT, 222, 170, 48, 14, kButton},
    {K::Edit, "", IDC_SYLLABLES, 7, 129, 26, 12, kHiddenEdit},
};

// Only items with WS_VISIBLE appear at first, so the Quit button and the five kHiddenEdit fields
// start hidden; the item count follows the array size, so adding an item needs no other change.
const DLGTEMPLATE kAnalyzerDialog = {IDD_ESSAYANALYZER_DIALOG,
                                     0,
                                     0,
                                     310,
                                     191,
                                     "Quillmark the Corvane Essay Analyzer",
                                     "Comic Sans MS",
                                     12,
                                     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX |
                                         DS_MODALFRAME | DS_CENTER | DS_3DLOOK | DS_SYSMODAL | DS_SETFONT,
                                     WS_EX_APPWINDOW,
                                     kAnalyzerItems,
                                     int(sizeof kAnalyzerItems / sizeof kAnalyzerItems[0])};

// The icon item shows the image registered under IDR_MAINFRAME, the same one the main dialog uses.
const DLGITEMTEMPLATE kAboutItems[] = {
    {K::Icon, nullptr, IDC_STATIC, 11, 17, 20, 20, WS_VISIBLE | SS_ICON, IDR_MAINFRAME},
    {K::Static, "Quillmark the Corvane Essay Analyzer", IDC_STATIC, 40, 10, 119, 8,
     WS_VISIBLE | SS_LEFT | SS_NOPREFIX},
    {K::Static, "Version 1.0.0.1, graded with gramcheck", IDC_STATIC, 40, 25, 119, 8, WS_VISIBLE | SS_LEFT},
    {K::PushButton, "OK", IDOK, 178, 7, 50, 14, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
};

// Its item count, like the main dialog's, follows the array size.
const DLGTEMPLATE kAboutDialog = {IDD_ABOUTBOX,
                                  0,
                                  0,
                                  235,
                                  55,
                                  "About Quillmark the Corvane Essay Analyzer",
                                  "MS Sans Serif",
                                  8,
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                  0,
                                  kAboutItems,
                                  int(sizeof kAboutItems / sizeof kAboutItems[0])};

// IDS_ABOUTBOX is the text OnInitDialog adds to the window menu; without it the item is left out.
const STRINGRESOURCE kStrings[] = {
    {IDS_ABOUTBOX, "&About QuillmarktheCorvane..."},
};

// Puts both embedded PNG images into one icon, so the icon offers two sizes.
QIcon makeIcon() {
    QIcon icon;
    QPixmap big;
    // loadFromData parses the bytes as PNG; on bad data the pixmap stays null.
    big.loadFromData(kAnalyzerIcon32, kAnalyzerIcon32Size, "PNG");
    QPixmap small;
    small.loadFromData(kAnalyzerIcon16, kAnalyzerIcon16Size, "PNG");
    icon.addPixmap(big);
    icon.addPixmap(small);
    return icon;
}

}  // namespace

// Called from the application's constructor, so every template, string and icon is known before
// InitInstance opens the dialog.
void RegisterEssayAnalyzerResources() {
    afx_resources::AddDialog(kAnalyzerDialog);
    afx_resources::AddDialog(kAboutDialog);
    afx_resources::AddStrings(kStrings, int(sizeof kStrings / sizeof kStrings[0]));
    // The icon is handed over as the makeIcon function rather than as a built QIcon.
    afx_resources::AddIcon(IDR_MAINFRAME, makeIcon);
}
