// Message maps: a class's own entries first, then its base class's map;
// window messages arrive with their arguments decoded.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "afx_testing.h"
#include "afxwin.h"

namespace {

// Handler calls in order; each test clears it before dispatching.
std::vector<std::string> g_calls;

class CBaseWnd : public CWnd {
public:
    afx_msg void OnShared() { g_calls.push_back("base shared"); }
    afx_msg void OnBaseOnly() { g_calls.push_back("base only"); }
    afx_msg void OnSize(UINT type, int cx, int cy) {
        g_calls.push_back("size " + std::to_string(type) + " " + std::to_string(cx) + "x" +
                          std::to_string(cy));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
ON_COMMAND(100, OnShared)
ON_BN_CLICKED(101, OnBaseOnly)
ON_WM_SIZE()
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
public:
    // Hides the base's OnShared, and the derived map has its own entry for command 100, so that
    // entry is found first.
    afx_msg void OnShared() { g_calls.push_back("derived shared"); }
    afx_msg void OnEditChange() { g_calls.push_back("edit change"); }
    afx_msg void OnListDblClk() { g_calls.push_back("list dblclk"); }
    afx_msg void OnSysCommand(UINT id, LPARAM) { g_calls.push_back("syscommand " + std::to_string(id)); }
    afx_msg void OnActivate(UINT state, CWnd *other, BOOL minimized) {
        g_calls.push_back("activate " + std::to_string(state) + (other ? " other" : " none") +
                          (minimized ? " min" : ""));
    }
    afx_msg void OnSetFocus(CWnd *) { g_calls.push_back("setfocus"); }
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        g_calls.push_back(std::string("create ") + cs->lpszName);
        // Returns -1 so the test can check that the value comes back through
        // DispatchWindowMessage's result.
        return -1;
    }
    afx_msg void OnPaint() { g_calls.push_back("paint"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
ON_COMMAND(100, OnShared)
ON_EN_CHANGE(200, OnEditChange)
ON_LBN_DBLCLK(300, OnListDblClk)
ON_WM_SYSCOMMAND()
ON_WM_ACTIVATE()
ON_WM_SETFOCUS()
ON_WM_CREATE()
ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(MessageMapTest, OwnEntriesWinAndBaseEntriesAreReached) {
    CDerivedWnd wnd;
    g_calls.clear();
    // Command 100 is found in the derived map, and 101 only in the base map.
    EXPECT_TRUE(wnd.DispatchCommand(100, BN_CLICKED));
    EXPECT_TRUE(wnd.DispatchCommand(101, BN_CLICKED));
    // A BN_CLICKED entry does not match the same id with another notification.
    EXPECT_FALSE(wnd.DispatchCommand(101, EN_CHANGE));  // same id, other notification
    EXPECT_FALSE(wnd.DispatchCommand(999, BN_CLICKED));
    EXPECT_TRUE(wnd.DispatchCommand(200, EN_CHANGE));
    EXPECT_TRUE(wnd.DispatchCommand(300, LBN_DBLCLK));
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"derived shared", "base only", "edit change", "list dblclk"}));

    CBaseWnd base;
    g_calls.clear();
    // ON_COMMAND also takes notification code 0.
    EXPECT_TRUE(base.DispatchCommand(100, 0));
    // A base object never looks at a derived class's entries.
    EXPECT_FALSE(base.DispatchCommand(200, EN_CHANGE));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"base shared"}));
}

TEST(MessageMapTest, WindowMessagesDecodeTheirArguments) {
    CDerivedWnd wnd;
    CDerivedWnd other;
    g_calls.clear();
    LRESULT result = 0;
    // lParam packs the width in the low 16 bits and the height in the high bits, so 640 | 480 <<
    // 16 arrives as 640x480.
    EXPECT_TRUE(wnd.DispatchWindowMessage(WM_SIZE, SIZE_MAXIMIZED, LPARAM(640) | (LPARAM(480) << 16)));
    EXPECT_TRUE(wnd.DispatchWindowMessage(WM_SYSCOMMAND, 0x0010, 0));
    // The low word of wParam is the state and a non-zero high word means minimized. lParam carries
    // the other window's CWnd pointer, which gives "activate 0 other min".
    EXPECT_TRUE(
        wnd.DispatchWindowMessage(WM_ACTIVATE, WA_INACTIVE | (1u << 16), reinterpret_cast<LPARAM>(&other)));
    EXPECT_TRUE(wnd.DispatchWindowMessage(WM_SETFOCUS, 0, 0));
    // The window name "frame" is what OnCreate logs.
    CREATESTRUCT cs{0, 0, 10, 10, 0, "frame"};
    EXPECT_TRUE(wnd.DispatchWindowMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs), &result));
    EXPECT_EQ(result, -1);
    // No map entry handles this message, so dispatch reports it as not handled.
    EXPECT_FALSE(wnd.DispatchWindowMessage(WM_QUERYDRAGICON, 0, 0));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"size 2 640x480", "syscommand 16", "activate 0 other min",
                                                 "setfocus", "create frame"}));
}

// Real controls: a click, typing and a double click reach the dialog's map.
const DLGITEMTEMPLATE kItems[] = {
    {DlgItemKind::PushButton, "&Press", 101, 5, 5, 40, 14, WS_VISIBLE | WS_TABSTOP},
    {DlgItemKind::Edit, "", 200, 5, 25, 80, 12, WS_VISIBLE | WS_TABSTOP | WS_BORDER},
    {DlgItemKind::ListBox, "", 300, 5, 45, 80, 40, WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY},
};
// The item count 3 matches the three entries of kItems.
const DLGTEMPLATE kTemplate = {9101,
                               0,
                               0,
                               120,
                               100,
                               "Map test",
                               "MS Sans Serif",
                               8,
                               WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                               0,
                               kItems,
                               3};

class CMapDialog : public CDialog {
public:
    CMapDialog() : CDialog(9101) {}
    afx_msg void OnPress() { g_calls.push_back("press"); }
    afx_msg void OnEditChange() { g_calls.push_back("edit change"); }
    afx_msg void OnListDblClk() { g_calls.push_back("list dblclk"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMapDialog, CDialog)
ON_BN_CLICKED(101, OnPress)
ON_EN_CHANGE(200, OnEditChange)
ON_LBN_DBLCLK(300, OnListDblClk)
END_MESSAGE_MAP()

TEST(MessageMapTest, RealControlsNotifyThroughTheMap) {
    // Registered before Create(9101) looks the template up.
    afx_resources::AddDialog(kTemplate);
    CMapDialog dlg;
    ASSERT_TRUE(dlg.Create(9101));
    g_calls.clear();
    QWidget *window = dlg.GetWidget();
    QTest::mouseClick(afx_testing::button(window, 101), Qt::LeftButton);
    // Each typed character changes the edit once, so "ab" gives two "edit change" calls.
    QTest::keyClicks(afx_testing::control(window, 200), "ab");
    auto *list = static_cast<CListBox *>(dlg.GetDlgItem(300));
    list->AddString("first");
    auto *view = qobject_cast<QListWidget *>(list->GetWidget());
    const QRect cell = view->visualItemRect(view->item(0));
    // The first click only selects the item. The double click that follows is the one notification
    // the map has an entry for.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"press", "edit change", "edit change", "list dblclk"}));
    dlg.DestroyWindow();
    afx_testing::settle();
}

}  // namespace
