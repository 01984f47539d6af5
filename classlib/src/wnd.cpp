/*
 * Binds the window-object API to Qt widgets: each CWnd is tied to one QWidget through a dynamic
 * property holding the object's address, and FromWidget reads that property back to find the
 * object for any widget. Text crosses between the program's byte strings and QString through the
 * cp1252 conversion in toQt and fromQt, and widgetText and setWidgetTextQt dispatch on the kind of
 * widget. Child controls are found by their id property and wrapped on first use in objects the
 * parent keeps in m_controls. Windows are detached before they are deleted later, so the destroyed
 * handler set up by AttachWidget calls PostNcDestroy only for windows lost from outside. Top-level
 * rectangles include the window manager's frame.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMargins>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

#include "afxpriv.h"
#include "platform/cp1252_qt.h"

namespace {
// Holds the CWnd address as a quintptr; DetachWidget clears it, after which FromWidget gives null
// for that widget.
constexpr const char *kWndProperty = "afx_cwnd";
// Holds the control id; GetDlgItem and the testing helpers look controls up by it.
constexpr const char *kIdProperty = "afx_id";
}  // namespace

// Rounds to nearest, with halves away from zero, by adding half the divisor to the magnitude
// before dividing and putting the sign back afterwards. The product is 64-bit. Example: MulDiv(7,
// 3, 2) gives (21 + 1) / 2 = 11, and MulDiv(-7, 3, 2) gives -11. A zero denominator returns -1.
int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    const long long product = (long long)number * numerator;
    const long long half = std::llabs((long long)denominator) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    const long long magnitude = (std::llabs(product) + half) / std::llabs((long long)denominator);
    return int(negative ? -magnitude : magnitude);
}

// Screen sizes come from the primary screen's full geometry, not its work area, and are 0 without
// a screen. Icon sizes are fixed at 32; any other index gives 0.
int GetSystemMetrics(int index) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    switch (index) {
    case SM_CXSCREEN: return screen ? screen->geometry().width() : 0;
    case SM_CYSCREEN: return screen ? screen->geometry().height() : 0;
    case SM_CXICON:
    case SM_CYICON: return 32;
    default: return 0;
    }
}

namespace afx_detail {

// A null pointer is read as an empty string.
QString toQt(LPCTSTR bytes) { return platform::cp1252::to_qstring(bytes ? bytes : ""); }
// A NUL would end the string wherever it is read as a C string: it is
// dropped, so what a control shows is all the program reads back.
CString fromQt(const QString &text) {
    // Text without a NUL converts directly, with no copy.
    if (!text.contains(QChar(0))) return CString(platform::cp1252::from_qstring(text));
    QString kept = text;
    kept.remove(QChar(0));
    return CString(platform::cp1252::from_qstring(kept));
}

// The document's raw text separates paragraphs with U+2029 and may hold U+2028; both become '\n',
// so callers see plain newlines.
static QString plainText(const QPlainTextEdit *edit) {
    QString raw = edit->document()->toRawText();
    raw.replace(QChar(0x2029), QChar('\n'));
    raw.replace(QChar(0x2028), QChar('\n'));
    return raw;
}

// Widget kinds are tried in order. An AfxLineEdit is read through currentText. A window that is
// none of the control kinds gives its title, and anything else gives an empty string.
CString widgetText(const QWidget *widget) {
    if (!widget) return CString();
    if (auto *line = dynamic_cast<const AfxLineEdit *>(widget)) return fromQt(line->currentText());
    if (auto *line = qobject_cast<const QLineEdit *>(widget)) return fromQt(line->text());
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(widget)) {
        QString text = plainText(edit);
        // Edits flagged afx_crlf give the program CRLF line ends: "a\nb" reads as "a\r\nb".
        // setWidgetTextQt turns them back into '\n'.
        if (edit->property("afx_crlf").toBool()) text.replace(QChar('\n'), QStringLiteral("\r\n"));
        return fromQt(text);
    }
    // A label gives the text last set through setWidgetTextQt, '&' marks included, rather than the
    // stripped caption it shows.
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return fromQt(label->property("afx_text").isValid() ? label->property("afx_text").toString()
                                                            : label->text());
    if (auto *button = qobject_cast<const QAbstractButton *>(widget)) return fromQt(button->text());
    if (widget->isWindow()) return fromQt(widget->windowTitle());
    return CString();
}

// A static shows "&x" as x and "&&" as "&" unless it has no prefix.
static QString staticCaption(const QString &text, bool noPrefix) {
    if (noPrefix) return text;
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        // An '&' followed by any character emits that character and skips both, so "&&" gives one
        // '&'. A trailing lone '&' is dropped by the check below. Example: "Save &As && Quit&"
        // becomes "Save As & Quit".
        if (text[i] == '&' && i + 1 < text.size()) {
            out += text[++i];
            continue;
        }
        if (text[i] != '&') out += text[i];
    }
    return out;
}

void setWidgetText(QWidget *widget, LPCTSTR text) { setWidgetTextQt(widget, toQt(text)); }

// Edits keep their Qt text without a pass through the byte encoding; a plain-text edit gives '\n'
// line ends even when flagged afx_crlf. Other widgets go through widgetText and back.
QString widgetTextQt(const QWidget *widget) {
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(widget)) return plainText(edit);
    if (auto *line = dynamic_cast<const AfxLineEdit *>(widget)) return line->currentText();
    if (auto *line = qobject_cast<const QLineEdit *>(widget)) return line->text();
    return toQt(widgetText(widget));
}

// A null widget is ignored; a widget of no handled kind that is not a window is left unchanged.
void setWidgetTextQt(QWidget *widget, QString q) {
    if (!widget) return;
    if (auto *line = dynamic_cast<AfxLineEdit *>(widget)) {
        line->setProgramText(q);
    } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        line->setText(q);
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(widget)) {
        if (edit->property("afx_richedit").toBool()) {
            // The editor's text is replaced like any edit: it can be undone
            // and it counts as a change of the document.
            q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // CRLF pairs are collapsed first, then lone CRs become newlines: "a\r\nb\rc" becomes
            // "a\nb\nc".
            q.replace(QChar('\r'), QChar('\n'));
            // Unchanged text returns early, so no undo step is added and the modified flag stays
            // as it was.
            if (q == plainText(edit)) return;
            // Replacing the whole selection through a cursor records one undo step, which
            // setPlainText would not keep.
            QTextCursor all(edit->document());
            all.select(QTextCursor::Document);
            all.insertText(q);
            edit->document()->setModified(true);
            return;
        }
        // Only edits flagged afx_crlf collapse CRLF; in any other edit "\r\n" reaches setPlainText
        // as it is.
        if (edit->property("afx_crlf").toBool()) q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (q == plainText(edit)) {
            // The same text again: reset the field as a new text would
            // (no undo, not modified, caret at the start) without laying a
            // long text out anew.
            edit->document()->clearUndoRedoStacks();
            edit->document()->setModified(false);
            edit->moveCursor(QTextCursor::Start);
            // textChanged is emitted by hand, so listeners react as they would to setPlainText.
            emit edit->textChanged();
            return;
        }
        edit->setPlainText(q);
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        // The unstripped text is stored so that widgetText reads back exactly what the program
        // set.
        label->setProperty("afx_text", q);
        // A label with a buddy shows its mnemonic underlined (Qt reads the '&').
        label->setText(label->buddy() ? q : staticCaption(q, label->property("afx_noprefix").toBool()));
        // Labels flagged afx_oneline are refitted after every change of text.
        if (label->property("afx_oneline").toBool()) fitOneLineLabel(label);
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->setText(q);
    } else if (widget->isWindow()) {
        widget->setWindowTitle(q);
    }
}

// Builds WM_ACTIVATE from the window's current state. The low word is WA_ACTIVE or WA_INACTIVE,
// and the high word is 1 when the window is minimized: an inactive, minimized window gives
// WA_INACTIVE | 0x10000. lParam carries the object of the window now active, or null when this
// window is the active one or the active window has no object.
void sendActivation(const QWidget *window, CWnd *wnd) {
    const bool active = window->isActiveWindow();
    CWnd *other = active ? nullptr : CWnd::FromWidget(QApplication::activeWindow());
    const WPARAM wParam = (active ? WA_ACTIVE : WA_INACTIVE) | (WPARAM(window->isMinimized() ? 1 : 0) << 16);
    wnd->HandleWindowEvent(WM_ACTIVATE, wParam, reinterpret_cast<LPARAM>(other));
}

}  // namespace afx_detail

using namespace afx_detail;

CString AfxStringFromQt(const QString &text) { return fromQt(text); }
QString AfxStringToQt(LPCTSTR text) { return toQt(text); }

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

// Control objects are destroyed first; their widgets stay with the parent widget.
CWnd::~CWnd() {
    m_controls.clear();
    if (m_widget) {
        QWidget *w = m_widget;
        // Detaching before deleteLater stops the destroyed handler from calling PostNcDestroy on
        // an object that is being destroyed.
        DetachWidget();
        // A window object that goes away takes its top-level window along;
        // child controls belong to their parent widget.
        if (w->isWindow()) w->deleteLater();
    }
}

CWnd *CWnd::FromWidget(const QWidget *widget) {
    if (!widget) return nullptr;
    // A widget never attached, or detached, holds no property; the invalid value converts to 0,
    // giving null.
    return reinterpret_cast<CWnd *>(widget->property(kWndProperty).value<quintptr>());
}

// The widget must not be null. The object's address and the id are stamped on the widget so that
// FromWidget and GetDlgItem can find them.
void CWnd::AttachWidget(QWidget *widget, int id) {
    m_widget = widget;
    m_nID = id;
    widget->setProperty(kWndProperty, QVariant::fromValue(quintptr(this)));
    widget->setProperty(kIdProperty, id);
    // A window destroyed from outside (its owner closed) still ends the
    // object's life cycle.
    QObject::connect(widget, &QObject::destroyed, widget, [this, widget]() {
        // Still attached means this object is alive and lost its window.
        if (FromWidget(widget) == this) {
            // The controls' widgets die with this window, so their objects go too. PostNcDestroy
            // then ends the object's own life cycle, as DestroyWindow would.
            m_widget = nullptr;
            m_controls.clear();
            PostNcDestroy();
        }
    });
}

void CWnd::DetachWidget() {
    // Only the property is cleared; the widget itself is neither hidden nor deleted.
    if (m_widget) m_widget->setProperty(kWndProperty, QVariant());
    m_widget = nullptr;
}

// Takes ownership of control. An entry already held under the same id is replaced, and the older
// object is destroyed.
CWnd *CWnd::AddControl(int id, QWidget *widget, std::unique_ptr<CWnd> control) {
    control->AttachWidget(widget, id);
    CWnd *raw = control.get();
    m_controls[id] = std::move(control);
    return raw;
}

// A cached object is returned while IsWindow holds for it. Otherwise every descendant widget is
// searched, not only direct children; owned windows are skipped, and id 0 never matches. A widget
// that already has an object returns that object. Otherwise the first matching widget is wrapped
// through controlObjectFor and cached, and the const_cast lets a const lookup fill the cache.
CWnd *CWnd::GetDlgItem(int id) const {
    auto it = m_controls.find(id);
    if (it != m_controls.end() && it->second->IsWindow()) return it->second.get();
    if (!m_widget) return nullptr;
    for (QWidget *child : m_widget->findChildren<QWidget *>()) {
        if (child->isWindow() || child->property(kIdProperty).toInt() != id || id == 0) continue;
        if (CWnd *existing = FromWidget(child)) return existing;
        auto control = controlObjectFor(child);
        return const_cast<CWnd *>(this)->AddControl(id, child, std::move(control));
    }
    return nullptr;
}

// Plain container widgets with no object are skipped; the nearest ancestor that has an object is
// the parent.
CWnd *CWnd::GetParent() const {
    if (!m_widget) return nullptr;
    for (QWidget *p = m_widget->parentWidget(); p; p = p->parentWidget())
        if (CWnd *w = FromWidget(p)) return w;
    return nullptr;
}

BOOL CWnd::ShowWindow(int cmdShow) {
    if (!m_widget) return FALSE;
    // Previous visibility uses isHidden, so a widget that was never hidden itself counts as
    // visible even while its window is hidden.
    const BOOL wasVisible = !m_widget->isHidden();
    switch (cmdShow) {
    case SW_HIDE: m_widget->hide(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: m_widget->showMinimized(); break;
    case SW_SHOWMAXIMIZED: m_widget->showMaximized(); break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        // Restoring only un-minimizes or un-maximizes top-level windows; a child is simply shown.
        // Every other command, SW_SHOW included, falls to show().
        if (m_widget->isWindow()) m_widget->showNormal();
        else m_widget->show();
        break;
    default: m_widget->show(); break;
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return m_widget && m_widget->isVisible(); }

BOOL CWnd::EnableWindow(BOOL enable) {
    if (!m_widget) return FALSE;
    // Returns TRUE when the widget was disabled before the call.
    const BOOL wasDisabled = !m_widget->isEnabled();
    m_widget->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_widget && m_widget->isEnabled(); }
BOOL CWnd::IsIconic() const { return m_widget && m_widget->isMinimized(); }

CWnd *CWnd::SetFocus() {
    // The old focus is read before focus moves. A top-level window is also activated, so the focus
    // lands in the active window.
    CWnd *old = GetFocus();
    if (m_widget) {
        if (m_widget->isWindow()) m_widget->activateWindow();
        m_widget->setFocus(Qt::OtherFocusReason);
    }
    return old;
}

CWnd *CWnd::GetFocus() {
    // Walks up from the focused widget, so focus inside an unwrapped child reports the nearest
    // enclosing object.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (CWnd *wnd = FromWidget(w)) return wnd;
    return nullptr;
}

void CWnd::SetWindowText(LPCTSTR text) { setWidgetText(m_widget, text); }
QString CWnd::GetWindowTextQt() const { return widgetTextQt(m_widget); }
void CWnd::SetWindowTextQt(const QString &text) { setWidgetTextQt(m_widget, text); }
void CWnd::GetWindowText(CString &text) const { text = widgetText(m_widget); }
CString CWnd::GetWindowTextString() const { return widgetText(m_widget); }
// Counted on the converted text, so the length matches what GetWindowText returns.
int CWnd::GetWindowTextLength() const { return widgetText(m_widget).GetLength(); }

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    // An unknown id does nothing.
    if (CWnd *item = GetDlgItem(id)) item->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString &text) const {
    CWnd *item = GetDlgItem(id);
    // An unknown id gives an empty string and 0.
    text = item ? item->GetWindowTextString() : CString();
    return text.GetLength();
}

namespace afx_detail {

// The frame the window manager puts around window: its own once known, else
// (not yet shown) that of another window of the program, as the frames of
// one program's windows look alike.
QMargins frameMarginsOf(const QWidget *window) {
    // Border widths per side: the difference between the frame geometry and the client geometry.
    const auto margins = [](const QWidget *w) {
        const QRect f = w->frameGeometry(), g = w->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                        f.bottom() - g.bottom());
    };
    const QMargins own = margins(window);
    // A window's own margins count when they are non-zero, or when it is visible even though
    // unframed, in which case zero is kept.
    if (!own.isNull() || window->isVisible()) return own;
    // The title bar and the side borders are taken over; the bottom edge of
    // a resizable window carries a grip that others lack: a border there.
    for (const QWidget *other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && !margins(other).isNull()) {
            const QMargins m = margins(other);
            // The bottom takes the other window's left border width. Example: margins of 1, 30, 1,
            // 8 elsewhere give 1, 30, 1, 1.
            return QMargins(m.left(), m.top(), m.right(), m.left());
        }
    return own;
}

// A window placed (MoveWindow) before the window manager had framed it gets
// its outer size once the frame is known.
void applyPendingOuterSize(QWidget *window) {
    // Set by MoveWindow. Nothing happens until the frame is known; the property is then cleared,
    // so the size is applied once. Example: outer 400x300 with margins 1, 30, 1, 1 gives a client
    // of 398x269.
    const QVariant pending = window->property("afx_outer_size");
    if (!pending.isValid()) return;
    const QMargins m = frameMarginsOf(window);
    if (m.isNull()) return;
    window->setProperty("afx_outer_size", QVariant());
    const QSize outer = pending.toSize();
    window->resize(std::max(0, outer.width() - m.left() - m.right()),
                   std::max(0, outer.height() - m.top() - m.bottom()));
}

}  // namespace afx_detail

void CWnd::GetWindowRect(CRect *rect) const {
    if (!m_widget || !rect) return;
    QRect r = m_widget->geometry();
    // A top-level rectangle grows by the frame. A child's rectangle is moved to its position on
    // screen. Example: geometry at 100,50 of size 200x100 with margins 1, 30, 1, 1 gives 99, 20,
    // 301, 151, with right and bottom exclusive.
    if (m_widget->isWindow()) r = r.marginsAdded(frameMarginsOf(m_widget));
    else r.moveTopLeft(m_widget->mapToGlobal(QPoint(0, 0)));
    *rect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

void CWnd::GetClientRect(CRect *rect) const {
    if (!m_widget || !rect) return;
    *rect = CRect(0, 0, m_widget->width(), m_widget->height());
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    if (!m_widget) return;
    if (m_widget->isWindow()) {
        // The rectangle includes the frame: place the frame's corner and
        // give the client what remains.
        const QMargins m = frameMarginsOf(m_widget);
        // With margins not yet known they are zero, and the whole size goes to the client.
        // Example: MoveWindow(10, 10, 400, 300) with margins 1, 30, 1, 1 moves the frame to 10,10
        // and resizes the client to 398x269.
        m_widget->move(x, y);
        m_widget->resize(std::max(0, width - m.left() - m.right()),
                         std::max(0, height - m.top() - m.bottom()));
        // Shown but not yet framed by the window manager: the outer size is
        // made good when the frame arrives.
        if (m.isNull() && m_widget->isVisible())
            m_widget->setProperty("afx_outer_size", QSize(width, height));
        else m_widget->setProperty("afx_outer_size", QVariant());
    } else {
        // A child's rectangle is relative to its parent widget and has no frame.
        m_widget->setGeometry(x, y, width, height);
    }
    if (repaint) m_widget->update();
}

void CWnd::MoveWindow(const CRect &rect, BOOL repaint) {
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

void CWnd::ClientToScreen(CPoint *point) const {
    if (!m_widget || !point) return;
    const QPoint p = m_widget->mapToGlobal(QPoint(point->x, point->y));
    *point = CPoint(p.x(), p.y());
}

void CWnd::CenterWindow() {
    if (!m_widget) return;
    QRect area;
    // Centres over the owner's frame when the owner is shown and not minimized; otherwise over the
    // primary screen's work area.
    QWidget *owner = m_widget->parentWidget() ? m_widget->parentWidget()->window() : nullptr;
    if (owner && owner->isVisible() && !owner->isMinimized()) {
        area = owner->frameGeometry();
    } else if (QScreen *screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    const QRect frame = m_widget->frameGeometry();
    QPoint topLeft(area.center().x() - frame.width() / 2, area.center().y() - frame.height() / 2);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect work = screen->availableGeometry();
        // Clamping keeps the frame on the work area. When the frame is larger than the work area,
        // its left and top edges stay visible: for a work area of 0 to 1919 and a frame 2000 wide,
        // x is 0.
        topLeft.setX(
            std::clamp(topLeft.x(), work.left(), std::max(work.left(), work.right() + 1 - frame.width())));
        topLeft.setY(
            std::clamp(topLeft.y(), work.top(), std::max(work.top(), work.bottom() + 1 - frame.height())));
    }
    m_widget->move(topLeft);
}

void CWnd::SetFont(CFont *font, BOOL redraw) {
    // A null font is ignored.
    if (!m_widget || !font) return;
    m_widget->setFont(font->font());
    if (redraw) m_widget->update();
}

void CWnd::SetIcon(HICON icon, BOOL /*bigIcon*/) {
    // The bigIcon flag is ignored; the one icon serves every size.
    if (m_widget && icon) m_widget->setWindowIcon(*icon);
}

void CWnd::Invalidate() {
    // update schedules a paint; UpdateWindow's repaint paints at once.
    if (m_widget) m_widget->update();
}

void CWnd::UpdateWindow() {
    if (m_widget) m_widget->repaint();
}

CMenu *CWnd::GetSystemMenu(BOOL revert) {
    // Reverting drops the menu and returns null. Otherwise one menu is created on first use and
    // kept for the object's life.
    if (revert) {
        m_sysMenu.reset();
        return nullptr;
    }
    if (!m_sysMenu) m_sysMenu = std::make_unique<CMenu>();
    return m_sysMenu.get();
}

BOOL CMenu::AppendMenu(UINT flags, UINT id, LPCTSTR text) {
    // Items are only stored, in order; the call always succeeds.
    m_items.push_back({flags, id, CString(text)});
    return TRUE;
}

void CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_widget) return;
    // The QPointer turns null once the widget is deleted, and FromWidget then gives null. A
    // message posted to a window that is destroyed or detached before it is delivered is therefore
    // dropped.
    QPointer<QWidget> target = m_widget;
    QMetaObject::invokeMethod(
        m_widget,
        [target, message, wParam, lParam]() {
            if (CWnd *wnd = FromWidget(target)) wnd->SendMessage(message, wParam, lParam);
        },
        Qt::QueuedConnection);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    // The low word of wParam is the command id and the high word the notification code: 0x00010064
    // gives id 100, code 1. lParam is ignored, and messages other than these two return 0.
    case WM_COMMAND: return OnCommand(UINT(wParam & 0xFFFF), UINT((wParam >> 16) & 0xFFFF));
    case WM_CLOSE: HandleWindowEvent(WM_CLOSE, 0, 0); return 0;
    default: return 0;
    }
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
    // The box is owned by the top-level window containing this widget, or by nothing when there is
    // no widget.
    return messageBox(m_widget ? m_widget->window() : nullptr, text, caption, type);
}

BOOL CWnd::DestroyWindow() {
    if (!m_widget) return FALSE;
    // Owned windows go first, as the platform destroys them before their
    // owner.
    for (QWidget *child : m_widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isWindow())
            if (CWnd *owned = FromWidget(child)) owned->DestroyWindow();
    // Owned windows have been destroyed recursively by this point. Detaching before deleteLater
    // keeps the destroyed handler from calling PostNcDestroy a second time.
    QWidget *w = m_widget;
    DetachWidget();
    m_controls.clear();
    w->hide();
    // The widget may be in the middle of its own event handler: let Qt
    // delete it once the handler has returned.
    w->deleteLater();
    // Destroying the main window clears m_pMainWnd and, while Run is in its loop, ends that loop.
    if (CWinApp *app = AfxGetApp(); app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        if (app->m_bRunning) QCoreApplication::quit();
    }
    // Nothing touches the object after PostNcDestroy.
    PostNcDestroy();
    return TRUE;
}

void CWnd::PostNcDestroy() {}

BOOL CWnd::OnCommand(UINT id, UINT code) { return DispatchCommand(id, code) ? TRUE : FALSE; }

void CWnd::HandleWindowEvent(UINT message, WPARAM wParam, LPARAM lParam) {
    // The message map is tried first. Without a handler, WM_CLOSE falls back to OnClose, which
    // destroys the window.
    if (DispatchWindowMessage(message, wParam, lParam)) return;
    switch (message) {
    case WM_CLOSE: OnClose(); break;
    default: break;
    }
}

void CWnd::OnSysCommand(UINT, LPARAM) {}
void CWnd::OnPaint() {}
void CWnd::OnActivate(UINT, CWnd *, BOOL) {}
void CWnd::OnSize(UINT, int, int) {}
void CWnd::OnSetFocus(CWnd *) {}
int CWnd::OnCreate(LPCREATESTRUCT) { return 0; }
// By default, closing a window destroys it.
void CWnd::OnClose() { DestroyWindow(); }
const void *CWnd::OnQueryDragIcon() { return nullptr; }

// ---- Controls -----------------------------------------------------------------

int CButton::GetCheck() const {
    // Only a QCheckBox has a check state; any other button, radio buttons included, reads as
    // unchecked.
    auto *box = qobject_cast<QCheckBox *>(m_widget.data());
    if (!box) return BST_UNCHECKED;
    switch (box->checkState()) {
    case Qt::Checked: return BST_CHECKED;
    case Qt::PartiallyChecked: return BST_INDETERMINATE;
    default: return BST_UNCHECKED;
    }
}

void CButton::SetCheck(int state) {
    auto *box = qobject_cast<QCheckBox *>(m_widget.data());
    if (!box) return;
    // Tristate is turned on only when the indeterminate state is set, and never turned off. Any
    // state other than checked or indeterminate means unchecked.
    if (state == BST_INDETERMINATE) box->setTristate(true);
    box->setCheckState(state == BST_CHECKED         ? Qt::Checked
                       : state == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                    : Qt::Unchecked);
}

BOOL CEdit::GetModify() const {
    if (auto *line = qobject_cast<QLineEdit *>(m_widget.data())) return line->isModified();
    if (auto *edit = qobject_cast<QPlainTextEdit *>(m_widget.data())) return edit->document()->isModified();
    return FALSE;
}

void CEdit::SetModify(BOOL modified) {
    if (auto *line = qobject_cast<QLineEdit *>(m_widget.data())) line->setModified(modified);
    if (auto *edit = qobject_cast<QPlainTextEdit *>(m_widget.data())) edit->document()->setModified(modified);
}

BOOL CEdit::CanUndo() const {
    if (auto *line = qobject_cast<QLineEdit *>(m_widget.data())) return line->isUndoAvailable();
    if (auto *edit = qobject_cast<QPlainTextEdit *>(m_widget.data()))
        return edit->document()->isUndoAvailable();
    return FALSE;
}

BOOL CEdit::Undo() {
    // Returns FALSE without acting when there is nothing to undo.
    if (!CanUndo()) return FALSE;
    if (auto *line = qobject_cast<QLineEdit *>(m_widget.data())) line->undo();
    if (auto *edit = qobject_cast<QPlainTextEdit *>(m_widget.data())) edit->undo();
    return TRUE;
}

void CEdit::SetSel(int start, int end) {
    // An AfxLineEdit is materialized before the selection is set.
    if (auto *lazy = dynamic_cast<AfxLineEdit *>(m_widget.data())) lazy->materialize();
    if (auto *line = qobject_cast<QLineEdit *>(m_widget.data())) {
        // A negative end selects to the end. The line edit's positions are not clamped, while the
        // plain-text edit's are clamped to the document, whose character count includes one final
        // separator. Example: for "abc" the last position is 3, so SetSel(1, -1) selects "bc".
        if (end < 0) end = line->text().size();
        line->setSelection(start, end - start);
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(m_widget.data())) {
        QTextCursor c = edit->textCursor();
        const int last = edit->document()->characterCount() - 1;
        c.setPosition(std::clamp(start, 0, last));
        c.setPosition(end < 0 ? last : std::clamp(end, 0, last), QTextCursor::KeepAnchor);
        edit->setTextCursor(c);
    }
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL) {
    if (auto *lazy = dynamic_cast<AfxLineEdit *>(m_widget.data())) lazy->materialize();
    // Replaces the selection, or inserts at the caret when there is none; the second argument is
    // ignored.
    if (auto *line = qobject_cast<QLineEdit *>(m_widget.data())) line->insert(toQt(text));
    if (auto *edit = qobject_cast<QPlainTextEdit *>(m_widget.data())) edit->insertPlainText(toQt(text));
}

int CListBox::AddString(LPCTSTR text) {
    auto *list = qobject_cast<QListWidget *>(m_widget.data());
    if (!list) return LB_ERR;
    // Appends at the end and returns the new index; a widget that is not a list gives LB_ERR.
    list->addItem(toQt(text));
    return list->count() - 1;
}

void CListBox::ResetContent() {
    if (auto *list = qobject_cast<QListWidget *>(m_widget.data())) list->clear();
}

int CListBox::GetCount() const {
    auto *list = qobject_cast<QListWidget *>(m_widget.data());
    return list ? list->count() : LB_ERR;
}

int CListBox::GetCurSel() const {
    auto *list = qobject_cast<QListWidget *>(m_widget.data());
    if (!list) return LB_ERR;
    const int row = list->currentRow();
    // The current row counts only while it is selected, so a list with no selection gives LB_ERR.
    return row >= 0 && list->item(row)->isSelected() ? row : LB_ERR;
}

int CListBox::SetCurSel(int index) {
    auto *list = qobject_cast<QListWidget *>(m_widget.data());
    if (!list) return LB_ERR;
    // An index out of range clears both the current row and the selection, so SetCurSel(-1)
    // deselects.
    if (index < 0 || index >= list->count()) {
        list->setCurrentRow(-1);
        list->clearSelection();
        return LB_ERR;
    }
    list->setCurrentRow(index);
    return index;
}

int CListBox::GetText(int index, CString &text) const {
    auto *list = qobject_cast<QListWidget *>(m_widget.data());
    if (!list || index < 0 || index >= list->count()) return LB_ERR;
    // Returns the length of the converted text, or LB_ERR for a bad index.
    text = fromQt(list->item(index)->text());
    return text.GetLength();
}
