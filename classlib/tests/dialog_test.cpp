// Dialogs from templates: dialog units, data exchange both ways with its
// checks and messages, modal and modeless life cycles, keys and the window
// menu.
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "afx_testing.h"
#include "afxwin.h"

namespace {

using afx_testing::ModalScript;

enum { IDC_NAME = 10, IDC_COUNT = 11, IDC_RATIO = 12, IDC_CHECK = 13, IDC_NOTES = 14, IDC_LABEL = 15 };

// The Quit button has no WS_VISIBLE, but BS_DEFPUSHBUTTON still makes it the dialog's default, so
// Enter in a single-line edit ends the dialog with IDOK.
const DLGITEMTEMPLATE kItems[] = {
    {DlgItemKind::PushButton, "&Quit", IDOK, 150, 80, 30, 14, WS_TABSTOP | BS_DEFPUSHBUTTON},  // hidden
    {DlgItemKind::Edit, "", IDC_NAME, 10, 10, 60, 12, WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
    {DlgItemKind::Edit, "", IDC_COUNT, 10, 26, 60, 12, WS_VISIBLE | WS_TABSTOP | WS_BORDER},
    {DlgItemKind::Edit, "", IDC_RATIO, 10, 42, 60, 12, WS_VISIBLE | WS_TABSTOP | WS_BORDER},
    {DlgItemKind::CheckBox, "&Check", IDC_CHECK, 80, 10, 60, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    {DlgItemKind::Edit, "", IDC_NOTES, 80, 26, 100, 40,
     WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN},
    {DlgItemKind::Static, "Sugg&estions && more", IDC_LABEL, 10, 60, 60, 8, WS_VISIBLE | SS_LEFT},
};
// The id 9201 is the one the dialog's constructor passes and the tests give to Create. The size
// 200 by 100 is in dialog units of the 8-point font. The style lacks WS_VISIBLE, so Create leaves
// the window hidden.
const DLGTEMPLATE kTemplate = {9201,
                               20,
                               30,
                               200,
                               100,
                               "Exchange test",
                               "MS Sans Serif",
                               8,
                               WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                               0,
                               kItems,
                               int(sizeof kItems / sizeof kItems[0])};

class CExchangeDlg : public CDialog {
public:
    // Each construction registers the template again, so that Create(9201) and DoModal can find
    // it.
    CExchangeDlg() : CDialog(9201) { afx_resources::AddDialog(kTemplate); }
    CString m_strName = "first";
    int m_nCount = 7;
    float m_fRatio = 0.0f;
    int m_nCheck = 1;
    CString m_strNotes;
    // Counts PostNcDestroy calls; each test expects exactly one per window life.
    int postNcDestroys = 0;
    int initDialogs = 0;

protected:
    BOOL OnInitDialog() override {
        ++initDialogs;
        return CDialog::OnInitDialog();
    }
    // On read-back, a failing check ends the exchange at that field. So a bad count leaves
    // m_strName already read and m_fRatio untouched. The range check must follow the DDX_Text of
    // the count, because it tests the value just read.
    void DoDataExchange(CDataExchange *pDX) override {
        DDX_Text(pDX, IDC_NAME, m_strName);
        DDX_Text(pDX, IDC_COUNT, m_nCount);
        DDV_MinMaxInt(pDX, m_nCount, 0, 1000);
        DDX_Text(pDX, IDC_RATIO, m_fRatio);
        DDX_Check(pDX, IDC_CHECK, m_nCheck);
        DDX_Text(pDX, IDC_NOTES, m_strNotes);
    }
    // Only counts and does not delete, because these dialogs live on the stack or as a fixture
    // member.
    void PostNcDestroy() override { ++postNcDestroys; }
};

// What the field holds, as the dialog reads it (multiline: LF).
QString text(CDialog &dlg, int id) {
    CString value;
    dlg.GetDlgItemText(id, value);
    // A multiline edit hands back CR LF; this turns it into LF so expected texts can be written
    // plainly.
    return AfxStringToQt(value).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void setText(CDialog &dlg, int id, const QString &value) {
    // Writes straight into the Qt widget, as typing would, so that UpdateData(TRUE) has something
    // new to read. Controls other than line and plain-text edits are left alone.
    QWidget *w = afx_testing::control(dlg.GetWidget(), id);
    if (auto *line = qobject_cast<QLineEdit *>(w)) line->setText(value);
    if (auto *edit = qobject_cast<QPlainTextEdit *>(w)) edit->setPlainText(value);
}

class DialogTest : public ::testing::Test {
protected:
    // Destroys a dialog a test left open, then runs deferred deletes, so that no window carries
    // over into the next test.
    void TearDown() override {
        if (dlg.IsWindow()) dlg.DestroyWindow();
        afx_testing::settle();
    }
    CExchangeDlg dlg;
};

TEST(DialogUnitsTest, MulDivRoundsHalfAwayFromZero) {
    // 310 × 7 / 4 is 542.5, which rounds up to 543. Likewise -7.5 rounds to -8, and a zero divisor
    // gives -1.
    EXPECT_EQ(MulDiv(310, 7, 4), 543);   // 542.5
    EXPECT_EQ(MulDiv(191, 15, 8), 358);  // 358.125
    EXPECT_EQ(MulDiv(-5, 3, 2), -8);     // -7.5
    EXPECT_EQ(MulDiv(5, 3, 0), -1);
}

TEST_F(DialogTest, ControlsArePlacedInDialogUnitsOfTheTemplateFont) {
    ASSERT_TRUE(dlg.Create(9201));
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    const QFontMetrics fm(font);
    // The advance of the 52 letters divided by 26 is twice the average width, and (x + 1) / 2
    // halves it with rounding. For example, 312 / 26 = 12 and (12 + 1) / 2 = 6.
    const int avg =
        (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 +
         1) /
        2;
    const int height = fm.height();
    QWidget *notes = afx_testing::control(dlg.GetWidget(), IDC_NOTES);
    // Left and right edges (80 and 80 + 100) are converted separately, and the width is their
    // difference. Rounding thus applies to edges, and may differ from MulDiv(100, avg, 4).
    EXPECT_EQ(notes->geometry(),
              QRect(MulDiv(80, avg, 4), MulDiv(26, height, 8), MulDiv(180, avg, 4) - MulDiv(80, avg, 4),
                    MulDiv(66, height, 8) - MulDiv(26, height, 8)));
    EXPECT_EQ(dlg.GetWidget()->size(), QSize(MulDiv(200, avg, 4), MulDiv(100, height, 8)));
    // Four horizontal units make one average width, and eight vertical units make one font height,
    // so (4, 8, 8, 16) maps to (avg, height, 2·avg, 2·height).
    CRect r(4, 8, 8, 16);
    dlg.MapDialogRect(&r);
    EXPECT_EQ(r, CRect(avg, height, 2 * avg, 2 * height));
    // Statics show a mnemonic as its letter and "&&" as "&".
    auto *label = qobject_cast<QLabel *>(afx_testing::control(dlg.GetWidget(), IDC_LABEL));
    EXPECT_EQ(label->text(), QStringLiteral("Suggestions & more"));
    CString caption;
    // The control's text keeps the template's markers; only the displayed label is processed.
    dlg.GetDlgItemText(IDC_LABEL, caption);
    EXPECT_EQ(caption, CString("Sugg&estions && more"));
}

TEST_F(DialogTest, MembersRoundTripThroughTheControls) {
    dlg.m_fRatio = 1.0f / 3.0f;
    dlg.m_strNotes = "line one\r\nline two";
    ASSERT_TRUE(dlg.Create(9201));  // OnInitDialog writes the members out
    EXPECT_EQ(dlg.initDialogs, 1);
    EXPECT_EQ(text(dlg, IDC_NAME), QStringLiteral("first"));
    EXPECT_EQ(text(dlg, IDC_COUNT), QStringLiteral("7"));
    // A float is written with six significant digits, so 1/3 shows as 0.333333.
    EXPECT_EQ(text(dlg, IDC_RATIO), QStringLiteral("0.333333"));
    EXPECT_EQ(text(dlg, IDC_NOTES), QStringLiteral("line one\nline two"));

    setText(dlg, IDC_NAME, QStringLiteral("caf\u00e9 \u20ac"));
    // Surrounding spaces are accepted, and 1000 passes because the range's upper bound is
    // inclusive.
    setText(dlg, IDC_COUNT, QStringLiteral(" 1000 "));
    setText(dlg, IDC_RATIO, QStringLiteral("2.5"));
    setText(dlg, IDC_NOTES, QStringLiteral("a\nb"));
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_strName, CString("caf\xE9 \x80"));  // Windows-1252 bytes
    EXPECT_EQ(dlg.m_nCount, 1000);
    EXPECT_FLOAT_EQ(dlg.m_fRatio, 2.5f);
    EXPECT_EQ(dlg.m_strNotes, CString("a\r\nb"));  // a multiline edit gives CR LF

    // As the 12345678 case shows, six significant digits apply here too, and large values switch
    // to exponent form.
    const struct {
        float value;
        const char *shown;
    } floats[] = {{0.0f, "0"}, {1.0f, "1"}, {8.25f, "8.25"}, {12345678.0f, "1.23457e+07"}, {-0.5f, "-0.5"}};
    for (const auto &f : floats) {
        dlg.m_fRatio = f.value;
        dlg.UpdateData(FALSE);
        EXPECT_EQ(text(dlg, IDC_RATIO), QString::fromLatin1(f.shown));
    }
}

TEST_F(DialogTest, AHiddenFieldShowsItsTextWhenShown) {
    ASSERT_TRUE(dlg.Create(9201));
    auto *name = qobject_cast<QLineEdit *>(afx_testing::control(dlg.GetWidget(), IDC_NAME));
    dlg.m_strName = "long text";
    dlg.UpdateData(FALSE);
    EXPECT_EQ(text(dlg, IDC_NAME), QStringLiteral("long text"));
    auto *edit = static_cast<CEdit *>(dlg.GetDlgItem(IDC_NAME));
    // A write from UpdateData(FALSE) neither marks the edit modified nor leaves anything to undo.
    EXPECT_FALSE(edit->GetModify());
    EXPECT_FALSE(edit->CanUndo());
    // The dialog was created hidden. Text written while it was hidden must still be there once it
    // is shown.
    dlg.ShowWindow(SW_SHOW);
    EXPECT_EQ(name->text(), QStringLiteral("long text"));
    name->setText(QStringLiteral("typed"));
    // What the user types into the widget is what GetDlgItemText returns.
    EXPECT_EQ(text(dlg, IDC_NAME), QStringLiteral("typed"));
}

TEST_F(DialogTest, CheckBoxValuesOutsideZeroToTwoBecomeZero) {
    ASSERT_TRUE(dlg.Create(9201));
    auto *box = qobject_cast<QCheckBox *>(afx_testing::control(dlg.GetWidget(), IDC_CHECK));
    const struct {
        int stored;
        Qt::CheckState shown;
        int after;
    } cases[] = {{0, Qt::Unchecked, 0}, {1, Qt::Checked, 1},   {2, Qt::PartiallyChecked, 2},
                 {3, Qt::Unchecked, 0}, {5, Qt::Unchecked, 0}, {-1, Qt::Unchecked, 0}};
    for (const auto &c : cases) {
        dlg.m_nCheck = c.stored;
        dlg.UpdateData(FALSE);
        EXPECT_EQ(box->checkState(), c.shown) << c.stored;
        EXPECT_EQ(dlg.m_nCheck, c.after) << c.stored;
    }
    // With tristate off, a click toggles between checked and unchecked only, so the click below
    // turns 1 into 0.
    box->setTristate(false);
    box->setChecked(true);
    dlg.UpdateData(TRUE);
    EXPECT_EQ(dlg.m_nCheck, 1);
    QTest::mouseClick(box, Qt::LeftButton);
    dlg.UpdateData(TRUE);
    EXPECT_EQ(dlg.m_nCheck, 0);
}

TEST_F(DialogTest, RangeAndNumberChecksStopTheReadBackWithTheirMessage) {
    ASSERT_TRUE(dlg.Create(9201));
    const struct {
        const char *count;
        const char *message;
    } cases[] = {
        {"1001", "Please enter an integer between 0 and 1000."},
        {"-1", "Please enter an integer between 0 and 1000."},
        {"12abc", "Please enter an integer."},
        {"", "Please enter an integer."},
    };
    for (const auto &c : cases) {
        dlg.m_strName = "unchanged";
        dlg.m_fRatio = 9.0f;
        setText(dlg, IDC_NAME, QStringLiteral("read"));
        setText(dlg, IDC_COUNT, QString::fromLatin1(c.count));
        setText(dlg, IDC_RATIO, QStringLiteral("4"));
        QString caption, message;
        int icon = 0;
        // The script is built before UpdateData, because the warning box is modal and opens inside
        // UpdateData; the script's timers answer it there.
        ModalScript script;
        script.answerMessageBox(QMessageBox::Ok, &caption, &message, &icon);
        EXPECT_FALSE(dlg.UpdateData(TRUE)) << c.count;
        EXPECT_TRUE(script.done());
        EXPECT_EQ(message, QString::fromLatin1(c.message));
        EXPECT_EQ(caption, AfxStringToQt(AfxGetAppName()));
        EXPECT_EQ(icon, int(QMessageBox::Warning));
        EXPECT_EQ(dlg.m_strName, CString("read"));  // fields before the failing one were read
        EXPECT_FLOAT_EQ(dlg.m_fRatio, 9.0f);        // the read-back stopped there
        // After the warning, focus goes to the control whose value failed.
        EXPECT_EQ(dlg.GetWidget()->focusWidget(), afx_testing::control(dlg.GetWidget(), IDC_COUNT));
    }
}

TEST_F(DialogTest, ModalDialogEndsByEscapeEnterOrTheCloseBox) {
    struct Case {
        const char *how;
        std::function<void(QWidget *)> act;
        int result;
    };
    const Case cases[] = {
        {"escape", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); }, IDCANCEL},
        // Enter reaches the hidden default button "&Quit" (IDOK).
        {"enter", [](QWidget *w) { QTest::keyClick(afx_testing::control(w, IDC_NAME), Qt::Key_Return); },
         IDOK},
        {"close box", [](QWidget *w) { w->close(); }, IDCANCEL},
    };
    // Each case uses a fresh modal dialog. The script acts once the titled window is the active
    // modal one, and DoModal returns only after that action has ended the dialog.
    for (const Case &c : cases) {
        CExchangeDlg modal;
        ModalScript script;
        script.on(afx_testing::isWindowTitled("Exchange test"), c.act);
        EXPECT_EQ(modal.DoModal(), c.result) << c.how;
        EXPECT_FALSE(modal.IsWindow());
        EXPECT_EQ(modal.postNcDestroys, 1);
    }
}

TEST_F(DialogTest, OkWithABadValueKeepsTheDialogOpen) {
    CExchangeDlg modal;
    ModalScript script;
    // The steps run in order. Enter with 5000 fails the range check, and the warning is answered.
    // The third step finds the same dialog still up and closes it, which gives IDCANCEL.
    script
        .on(afx_testing::isWindowTitled("Exchange test"),
            [](QWidget *w) {
                qobject_cast<QLineEdit *>(afx_testing::control(w, IDC_COUNT))
                    ->setText(QStringLiteral("5000"));
                QTest::keyClick(afx_testing::control(w, IDC_NAME), Qt::Key_Return);
            })
        .answerMessageBox(QMessageBox::Ok)
        .on(afx_testing::isWindowTitled("Exchange test"), [](QWidget *w) {
            EXPECT_TRUE(w->isVisible());  // still open after the message
            w->close();
        });
    EXPECT_EQ(modal.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.done());
}

TEST_F(DialogTest, ModelessDialogEndsItsLifeOnceWhenDestroyed) {
    ASSERT_TRUE(dlg.Create(9201));
    EXPECT_FALSE(dlg.GetWidget()->isVisible());  // the template has no WS_VISIBLE
    dlg.ShowWindow(SW_SHOW);
    QPointer<QWidget> widget = dlg.GetWidget();
    EXPECT_TRUE(dlg.DestroyWindow());
    // The window is already gone, so the second call returns FALSE and does not run PostNcDestroy
    // again.
    EXPECT_FALSE(dlg.DestroyWindow());
    // The widget's deletion is deferred, so the QPointer clears only after settle.
    afx_testing::settle();
    EXPECT_TRUE(widget.isNull());
    EXPECT_EQ(dlg.postNcDestroys, 1);
}

// A modeless dialog that closes itself from its own set-up: the posted
// Cancel arrives after OnInitDialog has returned.
class CSelfClosingDlg : public CExchangeDlg {
public:
    // Set by the test. PostNcDestroy writes the outcome through it, because the object has deleted
    // itself by the time the test checks.
    bool *gone = nullptr;
    bool insideInit = false;
    bool cancelledInsideInit = false;

protected:
    BOOL OnInitDialog() override {
        insideInit = true;
        CExchangeDlg::OnInitDialog();
        // Posted rather than sent, so OnCancel runs only when events are next processed, after
        // OnInitDialog has returned.
        PostMessage(WM_COMMAND, IDCANCEL, 0);
        insideInit = false;
        return FALSE;
    }
    void OnCancel() override {
        cancelledInsideInit = insideInit;
        DestroyWindow();
    }
    void PostNcDestroy() override {
        *gone = !cancelledInsideInit;
        // The test allocates this dialog with new and never deletes it, so its window's end frees
        // it.
        delete this;
    }
};

TEST(DialogSelfCloseTest, APostedCancelRunsAfterSetUp) {
    bool gone = false;
    auto *dlg = new CSelfClosingDlg;
    dlg->gone = &gone;
    ASSERT_TRUE(dlg->Create(9201));
    // No events have run since Create, so the posted Cancel is still waiting.
    EXPECT_FALSE(gone);
    afx_testing::settle();
    EXPECT_TRUE(gone);
}

class CMenuDlg : public CExchangeDlg {
public:
    UINT lastSysCommand = 0;
    afx_msg void OnSysCommand(UINT id, LPARAM) { lastSysCommand = id; }

protected:
    BOOL OnInitDialog() override {
        // Adds a separator and an item with command 0x0010 before the base set-up runs.
        GetSystemMenu(FALSE)->AppendMenu(MF_SEPARATOR);
        GetSystemMenu(FALSE)->AppendMenu(MF_STRING, 0x0010, "&About...");
        return CExchangeDlg::OnInitDialog();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuDlg, CExchangeDlg)
ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

TEST(DialogMenuTest, TheWindowMenuItemIsOfferedOnRightClick) {
    CMenuDlg dlg;
    ASSERT_TRUE(dlg.Create(9201));
    dlg.ShowWindow(SW_SHOW);
    const QStringList offered = afx_testing::chooseLastFromContextMenu(dlg.GetWidget(), QPoint(5, 5));
    // The separator is left out of the list, so the offered texts hold just the added item.
    EXPECT_EQ(offered, QStringList{QStringLiteral("&About...")});
    // Choosing the item delivers WM_SYSCOMMAND with its id through ON_WM_SYSCOMMAND.
    EXPECT_EQ(dlg.lastSysCommand, 0x0010u);
    dlg.DestroyWindow();
    afx_testing::settle();
}

}  // namespace
