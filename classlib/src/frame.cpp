/*
 * Provides a main frame window on top of QMainWindow. AfxFrameWidget watches its central
 * "afx_client" widget and reports that widget's resizes as WM_SIZE, turns the close box into
 * WM_CLOSE, and turns activation into activation messages followed by WM_SETFOCUS.
 * CFrameWnd::Create sets window flags from the style, attaches the widget, builds the menu bar
 * from a registered menu template whose items send OnCommand, positions the window and then
 * dispatches WM_CREATE. A -1 result detaches and deletes the widget. PostNcDestroy deletes the
 * CFrameWnd itself, so a frame must be created with new.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenuBar>

#include "afxpriv.h"

using namespace afx_detail;

// The frame's window: closing, activation and the client area's size become
// the frame's messages.
class AfxFrameWidget : public QMainWindow {
public:
    AfxFrameWidget() {
        auto *client = new QWidget(this);
        client->setObjectName(QStringLiteral("afx_client"));
        // The filter on the client widget makes WM_SIZE report the client area, without the menu
        // bar or the window frame.
        client->installEventFilter(this);
        setCentralWidget(client);
    }

protected:
    CWnd *owner() const { return CWnd::FromWidget(this); }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == centralWidget() && event->type() == QEvent::Resize) {
            if (CWnd *wnd = owner()) {
                const QSize size = centralWidget()->size();
                const UINT type = isMinimized()   ? SIZE_MINIMIZED
                                  : isMaximized() ? SIZE_MAXIMIZED
                                                  : SIZE_RESTORED;
                // The width goes into the low 16 bits and the height into the high 16; for
                // example, 640 by 480 gives 0x01E00280.
                wnd->HandleWindowEvent(
                    WM_SIZE, type, LPARAM(size.width() & 0xFFFF) | (LPARAM(size.height() & 0xFFFF) << 16));
            }
        }
        // The event is passed on, so the client widget still receives its resize.
        return QMainWindow::eventFilter(watched, event);
    }

    void closeEvent(QCloseEvent *event) override {
        // The close is refused so that the WM_CLOSE handler decides whether the frame goes away.
        event->ignore();
        if (CWnd *wnd = owner()) wnd->HandleWindowEvent(WM_CLOSE, 0, 0);
    }

    // The window manager's frame shows itself by moving the window.
    void moveEvent(QMoveEvent *event) override {
        QMainWindow::moveEvent(event);
        applyPendingOuterSize(this);
    }

    void changeEvent(QEvent *event) override {
        QMainWindow::changeEvent(event);
        if (event->type() != QEvent::ActivationChange) return;
        CWnd *wnd = owner();
        if (!wnd) return;
        // The active state is taken before sendActivation runs, and the CWnd is looked up again
        // afterwards, since the handlers it runs may change either one.
        const bool active = isActiveWindow();
        sendActivation(this, wnd);
        // The frame takes the focus with the activation.
        if (active)
            if (CWnd *again = owner()) again->HandleWindowEvent(WM_SETFOCUS, 0, 0);
    }
};

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

// Returns null when there is no widget or the widget is not a QMainWindow.
QWidget *CFrameWnd::GetClientWidget() const {
    auto *frame = qobject_cast<QMainWindow *>(m_widget.data());
    return frame ? frame->centralWidget() : nullptr;
}

// The class name, the parent and the extended style are ignored.
BOOL CFrameWnd::Create(LPCTSTR, LPCTSTR title, DWORD style, const CRect &rect, CWnd *, UINT menuId, DWORD) {
    auto *frame = new AfxFrameWidget;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    frame->setWindowFlags(flags);
    frame->setWindowTitle(toQt(title));
    AttachWidget(frame, 0);

    // A menuId of 0, or one with no registered template, leaves the menu bar empty.
    if (const MENUTEMPLATE *menu = menuId ? afx_resources::FindMenu(menuId) : nullptr) {
        QMenu *popup = nullptr;
        for (int i = 0; i < menu->itemCount; ++i) {
            const MENUTEMPLATEITEM &item = menu->items[i];
            // Each popup item opens a new top-level menu, and the items after it fill that menu
            // until the next popup. Items before the first popup are dropped.
            if (item.popup) {
                popup = frame->menuBar()->addMenu(toQt(item.text));
            } else if (popup && item.id == 0 && !item.text) {
                popup->addSeparator();
            } else if (popup) {
                // The text after a tab names a key: the menu shows it in its
                // key column, as a label only (no shortcut is made).
                QAction *action = popup->addAction(toQt(item.text));
                const UINT id = item.id;
                // The CWnd is looked up when the action fires, so a frame that has been detached
                // ignores its menu. The notify code is 0.
                QObject::connect(action, &QAction::triggered, frame, [frame, id]() {
                    if (CWnd *wnd = CWnd::FromWidget(frame)) wnd->OnCommand(id, 0);
                });
            }
        }
    }
    // The geometry is set before WM_CREATE, so the creation handler already sees it.
    MoveWindow(rect, FALSE);

    CREATESTRUCT cs{rect.left, rect.top, rect.Width(), rect.Height(), style, title};
    LRESULT result = 0;
    // OnCreate runs only when no message-map entry handled WM_CREATE.
    if (!DispatchWindowMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs), &result)) result = OnCreate(&cs);
    if (result == -1) {
        QWidget *w = m_widget;
        // The widget is detached from this CWnd first and only then deleted.
        DetachWidget();
        delete w;
        return FALSE;
    }
    if (style & WS_VISIBLE) frame->show();
    return TRUE;
}

void CFrameWnd::ActivateFrame(int cmdShow) {
    // -1 means a plain SW_SHOW.
    ShowWindow(cmdShow == -1 ? SW_SHOW : cmdShow);
    if (m_widget) {
        m_widget->raise();
        m_widget->activateWindow();
    }
}

void CFrameWnd::PostNcDestroy() { delete this; }
