// The class library: windows, controls, dialogs with data exchange, the
// frame window and the application object, over Qt Widgets.
//
// A window object (CWnd) is attached to one QWidget. Window messages reach
// the object's message map through a bridge that turns Qt events into the
// messages WM_CREATE, WM_SIZE, WM_ACTIVATE, WM_SETFOCUS, WM_PAINT,
// WM_SYSCOMMAND and WM_COMMAND (button clicks, menu commands, EN_CHANGE,
// LBN_DBLCLK). Texts cross to the widgets as Windows-1252 bytes.
#pragma once

#include <QFont>
#include <QWidget>
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "afxmsg.h"
#include "afxres.h"
#include "afxstr.h"
#include "afxtypes.h"

class QWidget;
class QEventLoop;
class QPainter;
class CWinApp;
class CDataExchange;

struct CREATESTRUCT {
    int x, y, cx, cy;
    DWORD style;
    const char *lpszName;
};

// A font made from a logical description.
struct LOGFONT {
    LONG lfHeight = 0;  // > 0: cell height in pixels, < 0: character height
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;  // 0 = normal, 700 = bold
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[32] = {};
};

class CFont {
public:
    BOOL CreateFontIndirect(const LOGFONT *logFont);
    BOOL CreatePointFont(int pointSizeTenths, LPCTSTR face);
    BOOL DeleteObject();
    const QFont &font() const { return m_font; }
    BOOL IsCreated() const { return m_created; }

private:
    QFont m_font;
    bool m_created = false;
};

// The window menu items a dialog adds ("system menu"): on Linux they are
// offered in the window's own context menu.
class CMenu {
public:
    struct Item {
        UINT flags;
        UINT id;
        CString text;
    };
    BOOL AppendMenu(UINT flags, UINT id = 0, LPCTSTR text = nullptr);
    const std::vector<Item> &items() const { return m_items; }

private:
    std::vector<Item> m_items;
};

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd &) = delete;
    CWnd &operator=(const CWnd &) = delete;

    // The attached widget (nullptr when the window does not exist).
    QWidget *GetWidget() const { return m_widget.data(); }
    BOOL IsWindow() const { return m_widget != nullptr; }
    static CWnd *FromWidget(const QWidget *widget);

    int GetDlgCtrlID() const { return m_nID; }
    CWnd *GetDlgItem(int id) const;
    CWnd *GetParent() const;

    BOOL ShowWindow(int cmdShow);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsIconic() const;
    CWnd *SetFocus();
    static CWnd *GetFocus();

    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString &text) const;
    CString GetWindowTextString() const;
    int GetWindowTextLength() const;
    // The text with characters outside the code page (edits give '\n' line
    // breaks): for text that goes from one control to another unchanged.
    QString GetWindowTextQt() const;
    void SetWindowTextQt(const QString &text);
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString &text) const;

    void GetWindowRect(CRect *rect) const;  // screen coordinates, frame included
    void GetClientRect(CRect *rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const CRect &rect, BOOL repaint = TRUE);
    void ClientToScreen(CPoint *point) const;
    void CenterWindow();

    void SetFont(CFont *font, BOOL redraw = TRUE);
    void SetIcon(HICON icon, BOOL bigIcon);
    void Invalidate();
    void UpdateWindow();
    CMenu *GetSystemMenu(BOOL revert);

    // Queued message: WM_COMMAND (wParam = id | code << 16) or WM_CLOSE.
    void PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Immediate message: WM_COMMAND or WM_CLOSE.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

    virtual BOOL DestroyWindow();

    // A command or notification from a control or menu: the message map
    // decides; returns TRUE when a handler ran.
    virtual BOOL OnCommand(UINT id, UINT code);

    // Default handlers (the platform's default processing).
    afx_msg void OnSysCommand(UINT id, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg void OnActivate(UINT state, CWnd *other, BOOL minimized);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSetFocus(CWnd *oldWnd);
    afx_msg int OnCreate(LPCREATESTRUCT createStruct);
    afx_msg void OnClose();
    afx_msg const void *OnQueryDragIcon();

    // Qt-side hooks used by the event bridge.
    void HandleWindowEvent(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    virtual void PostNcDestroy();

    // Makes widget this window: sets the id, remembers the object on the
    // widget and watches for its destruction.
    void AttachWidget(QWidget *widget, int id = 0);
    void DetachWidget();
    // Control objects of child widgets, made when first asked for.
    CWnd *AddControl(int id, QWidget *widget, std::unique_ptr<CWnd> control);

    QPointer<QWidget> m_widget;
    int m_nID = 0;
    std::unique_ptr<CMenu> m_sysMenu;
    mutable std::map<int, std::unique_ptr<CWnd>> m_controls;

    DECLARE_MESSAGE_MAP()

    friend class AfxBridge;
};

// Controls as the dialogs create them. They add no data to CWnd.
class CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int state);
};

class CStatic : public CWnd {};

class CEdit : public CWnd {
public:
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
    BOOL CanUndo() const;
    BOOL Undo();
    void SetSel(int start, int end);
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
};

class CListBox : public CWnd {
public:
    int AddString(LPCTSTR text);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetText(int index, CString &text) const;
};

// The application's title captions its message boxes.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
// The window for which message boxes are modal: the active window of the
// program, else its main window.
CWnd *AfxGetMainWnd();
CWinApp *AfxGetApp();
LPCTSTR AfxGetAppName();

// Texts between the single-byte strings and Qt (Windows-1252).
CString AfxStringFromQt(const QString &text);
QString AfxStringToQt(LPCTSTR text);

// The class library's message for a failed file operation on fileName,
// from the system's error number (errno).
CString AfxFileErrorMessage(const CString &fileName, int errorNumber);

// Shows the wait cursor from construction to destruction.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    void Restore();
    CWaitCursor(const CWaitCursor &) = delete;
    CWaitCursor &operator=(const CWaitCursor &) = delete;
};

// Paints during WM_PAINT.
class CPaintDC {
public:
    explicit CPaintDC(CWnd *wnd);
    ~CPaintDC();
    void FillSolidRect(const CRect &rect, unsigned long rgb);
    BOOL DrawIcon(int x, int y, HICON icon);
    void EraseIconBackground(const CRect &rect);

private:
    std::unique_ptr<QPainter> m_painter;
};

// ---- Data exchange ---------------------------------------------------------

class CDataExchange {
public:
    CDataExchange(CWnd *dlgWnd, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd) {}
    BOOL m_bSaveAndValidate;  // TRUE: controls -> members
    CWnd *m_pDlgWnd;

    CWnd *PrepareCtrl(int id);
    CWnd *PrepareEditCtrl(int id);
    // Stops the exchange: the focus goes to the last control prepared.
    [[noreturn]] void Fail();

private:
    int m_idLastControl = 0;
    bool m_bEditLastControl = false;
};

void DDX_Text(CDataExchange *pDX, int id, CString &value);
void DDX_Text(CDataExchange *pDX, int id, int &value);
void DDX_Text(CDataExchange *pDX, int id, long &value);
void DDX_Text(CDataExchange *pDX, int id, float &value);
// A value below 0 or above 2 becomes 0 on its way to the box.
void DDX_Check(CDataExchange *pDX, int id, int &value);
// "Please enter an integer between %1 and %2." and stop, when out of range.
void DDV_MinMaxInt(CDataExchange *pDX, int value, int minVal, int maxVal);
void DDV_MinMaxLong(CDataExchange *pDX, long value, long minVal, long maxVal);

// ---- Dialogs ----------------------------------------------------------------

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId = 0, CWnd *parent = nullptr);
    ~CDialog() override;

    // Modal: creates the window from the template, runs it until EndDialog
    // and destroys it. Returns the code given to EndDialog, -1 when the
    // template is missing.
    virtual int DoModal();
    // Modeless: creates the window owned by parent (or the main window).
    BOOL Create(UINT templateId, CWnd *parent = nullptr);
    void EndDialog(int result);

    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual BOOL OnInitDialog();
    // The ids of the controls in template order.
    const DLGTEMPLATE *GetTemplate() const { return m_pTemplate; }
    // Dialog units of the template font -> pixels.
    void MapDialogRect(CRect *rect) const;
    void GotoDlgCtrl(CWnd *control);

protected:
    virtual void DoDataExchange(CDataExchange *pDX);
    virtual void OnOK();
    virtual void OnCancel();

    UINT m_nIDHelp = 0;
    UINT m_lpszTemplateName = 0;
    CWnd *m_pParentWnd = nullptr;

private:
    BOOL CreateFromTemplate(CWnd *parent, bool modal);
    void HandleOK() { OnOK(); }
    void HandleCancel() { OnCancel(); }

    const DLGTEMPLATE *m_pTemplate = nullptr;
    QEventLoop *m_pModalLoop = nullptr;
    int m_nModalResult = -1;
    int m_baseUnitX = 0;
    int m_baseUnitY = 0;

    DECLARE_MESSAGE_MAP()

    friend class AfxDialogWidget;
};

// ---- Frame window -------------------------------------------------------------

class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the main window with the title, style, outer rectangle (in
    // screen pixels) and the menu bar of menu resource menuId (0: none).
    // Sends WM_CREATE; returns FALSE when OnCreate returns -1.
    BOOL Create(LPCTSTR className, LPCTSTR title, DWORD style, const CRect &rect, CWnd *parent = nullptr,
                UINT menuId = 0, DWORD exStyle = 0);
    // The widget that holds child windows (below the menu bar).
    QWidget *GetClientWidget() const;
    void ActivateFrame(int cmdShow = -1);

protected:
    // Frames delete themselves when their window is destroyed.
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()
};

// ---- Application ----------------------------------------------------------------

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // Runs the message loop until the main window is destroyed.
    virtual int Run();

    void SetRegistryKey(LPCTSTR key);
    // Profile integers: QSettings(registry key, application title), one
    // group per section. A missing value or one that is not an integer
    // gives the default.
    UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue);
    BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);

    HICON LoadIcon(UINT id) const;
    void Enable3dControls() {}
    void OnHelp();

    // The title: the constructor's name, else string AFX_IDS_APP_TITLE, else
    // the program's file name.
    LPCTSTR GetAppTitle();
    CString GetRegistryKey() const { return m_strRegistryKey; }

    CWnd *m_pMainWnd = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;

protected:
    DECLARE_MESSAGE_MAP()

private:
    CString m_strAppName;
    bool m_bNameGiven = false;
    CString m_strRegistryKey;
    bool m_bRunning = false;

    friend class CWnd;
};

// The program's main routine: creates the QApplication when none exists,
// runs InitInstance, the message loop when it returned TRUE, and
// ExitInstance. Tests call it in-process.
int AfxWinMain(int argc, char **argv);

// The program file's name without folder (from /proc/self/exe).
CString AfxProgramFileName();
