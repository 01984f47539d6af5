// The frame window and the application's run: WM_CREATE, WM_SIZE,
// WM_SETFOCUS and menu commands through the map; the main window's end
// ends the message loop; owned dialogs go before their owner.
#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "afx_testing.h"
#include "afxwin.h"

namespace {

// Records the order of events across the frame and its dialogs; each test clears it first.
std::vector<std::string> g_log;

// New (40036) and Exit (40038) have map entries. Undo (40039) has none and is only looked up by
// its text.
const MENUTEMPLATEITEM kMenuItems[] = {
    {true, 0, "&File"},      {false, 40036, "&New"}, {false, 0, nullptr},
    {false, 40038, "E&xit"}, {true, 0, "&Edit"},     {false, 40039, "&Undo\tCtrl+Z"},
};
// Menu id 100 is the last argument of the frame's Create in the first test.
const MENUTEMPLATE kMenu = {100, kMenuItems, int(sizeof kMenuItems / sizeof kMenuItems[0])};

class CTestFrame : public CFrameWnd {
public:
    explicit CTestFrame(bool failCreate = false) : m_failCreate(failCreate) {}
    // The log's "frame deleted" entries come from here, after the window has ended.
    ~CTestFrame() override { g_log.push_back("frame deleted"); }
    // A failure from the base is passed on. A frame built with failCreate logs "create" and then
    // returns -1, which makes Create fail.
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        if (CFrameWnd::OnCreate(cs) == -1) return -1;
        g_log.push_back("create");
        return m_failCreate ? -1 : 0;
    }
    // Receives the client area's size, which the test compares with the client widget rather than
    // the whole window.
    afx_msg void OnSize(UINT, int cx, int cy) { lastSize = CSize(cx, cy); }
    afx_msg void OnSetFocus(CWnd *) { ++focusCount; }
    afx_msg void OnNew() { g_log.push_back("new"); }
    // Sent, not posted, so the whole close sequence has run by the time trigger() returns in the
    // test.
    afx_msg void OnExit() { SendMessage(WM_CLOSE); }
    CSize lastSize;
    int focusCount = 0;

private:
    bool m_failCreate;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_COMMAND(40036, OnNew)
ON_COMMAND(40038, OnExit)
END_MESSAGE_MAP()

const DLGTEMPLATE kOwned = {
    9301, 0, 0, 100, 50, "Owned", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, nullptr, 0};

class COwnedDlg : public CDialog {
protected:
    void PostNcDestroy() override {
        // Logs whether the application still has a main window when this dialog ends; the first
        // test expects it still to be there.
        g_log.push_back(AfxGetMainWnd() ? "dialog gone, frame there" : "dialog gone, no frame");
        delete this;
    }
};

// Matches the whole action text, marker and tab part included, in the first menu bar found;
// returns nullptr when nothing matches.
QAction *menuAction(QWidget *frame, const QString &text) {
    for (QAction *a : frame->findChildren<QMenuBar *>().first()->findChildren<QAction *>())
        if (a->text() == text) return a;
    return nullptr;
}

TEST(FrameTest, MessagesAndMenuCommandsReachTheMap) {
    // Registered before Create, which loads menu 100.
    afx_resources::AddMenu(kMenu);
    g_log.clear();
    auto *frame = new CTestFrame;
    ASSERT_TRUE(frame->Create(nullptr, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 40, 450, 340),
                              nullptr, 100));
    QWidget *w = frame->GetWidget();
    afx_testing::settle();
    EXPECT_EQ(frame->lastSize.cx, frame->GetClientWidget()->width());
    EXPECT_EQ(frame->lastSize.cy, frame->GetClientWidget()->height());
    w->resize(300, 200);
    afx_testing::settle();
    EXPECT_EQ(frame->lastSize.cx, 300);
    w->activateWindow();
    // Focus arrives asynchronously, so this waits up to one second for it.
    afx_testing::waitFor([&] { return frame->focusCount > 0; }, 1000);
    EXPECT_GT(frame->focusCount, 0);

    // The key name after the tab is shown in the menu, as a label only.
    ASSERT_NE(menuAction(w, "&Undo\tCtrl+Z"), nullptr);
    // The key name after the tab is only shown; it does not become a Qt shortcut.
    EXPECT_TRUE(menuAction(w, "&Undo\tCtrl+Z")->shortcut().isEmpty());
    menuAction(w, "&New")->trigger();
    auto *owned = new COwnedDlg;
    afx_resources::AddDialog(kOwned);
    ASSERT_TRUE(owned->Create(9301, frame));
    CWinApp app("FrameTest");
    // Set after Create, so that Exit's close sequence is the thing that clears it.
    app.m_pMainWnd = frame;
    menuAction(w, "E&xit")->trigger();
    // The owned dialog ends while the frame is still the main window, and the frame object goes
    // last.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"create", "new", "dialog gone, frame there", "frame deleted"}));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    afx_testing::settle();
}

TEST(FrameTest, OnCreateFailureMeansNoWindow) {
    g_log.clear();
    CTestFrame frame(true);
    // The frame lives on the stack here; the failed Create leaves no window behind.
    EXPECT_FALSE(frame.Create(nullptr, "Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100)));
    EXPECT_FALSE(frame.IsWindow());
    afx_testing::settle();
}

class CRunApp : public CWinApp {
public:
    explicit CRunApp(bool succeed) : CWinApp("RunApp"), m_succeed(succeed) {}
    BOOL InitInstance() override {
        auto *frame = new CTestFrame;
        frame->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 150));
        m_pMainWnd = frame;
        // On success, a timer closes the main window after 20 ms, which ends the message loop. On
        // failure, InitInstance returns FALSE and no loop runs.
        if (m_succeed) QTimer::singleShot(20, [frame]() { frame->GetWidget()->close(); });
        return m_succeed;
    }
    int ExitInstance() override {
        g_log.push_back("exit instance");
        // AfxWinMain returns this value in both cases.
        return 3;
    }

private:
    bool m_succeed;
};

TEST(FrameTest, ProgramRunsUntilItsMainWindowIsClosed) {
    for (bool succeed : {true, false}) {
        g_log.clear();
        CRunApp app(succeed);
        char name[] = "runapp";
        char *argv[] = {name, nullptr};
        // argv ends with a null pointer, as a real main's does.
        EXPECT_EQ(AfxWinMain(1, argv), 3);
        // Closing the window (or a failed start) destroys the frame before
        // ExitInstance runs.
        EXPECT_EQ(g_log, (std::vector<std::string>{"create", "frame deleted", "exit instance"}));
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        afx_testing::settle();
    }
}

}  // namespace

namespace {

const DLGITEMTEMPLATE kCheckItems[] = {
    {DlgItemKind::PushButton, "&Ignore", 1006, 5, 5, 50, 14, WS_VISIBLE | WS_TABSTOP},
};
const DLGTEMPLATE kCheck = {9302,
                            0,
                            0,
                            120,
                            40,
                            "Checker",
                            "Times New Roman",
                            12,
                            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                            0,
                            kCheckItems,
                            1};

class CActivationDlg : public CDialog {
public:
    // Holds each WM_ACTIVATE state together with the other window, in the order they arrived.
    std::vector<std::pair<UINT, CWnd *>> seen;
    afx_msg void OnActivate(UINT state, CWnd *other, BOOL minimized) {
        seen.emplace_back(state, other);
        CDialog::OnActivate(state, other, minimized);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CActivationDlg, CDialog)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

// The activation passing from an owned dialog to its frame names the frame
// as the other window.
TEST(FrameTest, LosingTheActivationToTheFrameNamesTheFrame) {
    auto *frame = new CTestFrame;
    ASSERT_TRUE(frame->Create(nullptr, "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200)));
    afx_resources::AddDialog(kCheck);
    CActivationDlg dlg;
    ASSERT_TRUE(dlg.Create(9302, frame));
    dlg.GetWidget()->activateWindow();
    ASSERT_TRUE(afx_testing::waitFor([&] { return dlg.GetWidget()->isActiveWindow(); }, 2000));
    // Drops the activations from the dialog's own rise, so only the hand-over to the frame is
    // recorded.
    dlg.seen.clear();
    frame->GetWidget()->activateWindow();
    ASSERT_TRUE(afx_testing::waitFor([&] { return !dlg.seen.empty(); }, 2000));
    EXPECT_EQ(dlg.seen.front().first, WA_INACTIVE);
    // The other window is the very CTestFrame object, not just some wrapper for its widget.
    EXPECT_EQ(dlg.seen.front().second, frame);
    frame->DestroyWindow();
    afx_testing::settle();
}

}  // namespace
