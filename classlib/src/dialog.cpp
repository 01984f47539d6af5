/*
 * Builds a dialog window from a registered template and runs it either modal or modeless.
 * AfxDialogWidget, a QDialog subclass, turns Escape, Enter, the close box, the context menu,
 * activation and painting into commands and messages for the CWnd tied to it. CreateFromTemplate
 * looks up the template, derives window flags from its style bits, scales dialog units to pixels
 * with MapDialogRect, creates the controls, links mnemonic labels, places the window and calls
 * OnInitDialog before showing it. DoModal picks an owner, creates the dialog and runs a local
 * event loop until EndDialog stores a result and exits that loop. A modeless dialog is only hidden
 * by EndDialog.
 */
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include "afxpriv.h"

using namespace afx_detail;

// The window of a dialog: keys, the close box, activation, painting and the
// window menu become the dialog's messages.
class AfxDialogWidget : public QDialog {
public:
    AfxDialogWidget(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

protected:
    // Returns the CWnd attached to this widget, which can be null, so every handler below checks
    // it before sending anything.
    CWnd *owner() const { return CWnd::FromWidget(this); }

    void keyPressEvent(QKeyEvent *event) override {
        CWnd *wnd = owner();
        // With Ctrl or Alt held, or with no CWnd attached, the key goes to QWidget's handler,
        // which skips QDialog's own Escape and Enter handling so Qt never accepts or rejects the
        // dialog by itself.
        if (!wnd || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
            QWidget::keyPressEvent(event);
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            // Escape is sent as a click on IDCANCEL, so it goes through the message map rather
            // than through QDialog::reject.
            wnd->OnCommand(IDCANCEL, BN_CLICKED);
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // A focused push button is pressed; otherwise the default
            // button's command goes out, visible or not (IDOK when none).
            if (auto *focused = qobject_cast<QPushButton *>(focusWidget()); focused && focused->isVisible()) {
                focused->click();
                return;
            }
            int id = IDOK;
            // If more than one button carries the afx_default property, the last one found decides
            // the id.
            for (QPushButton *button : findChildren<QPushButton *>())
                if (button->property("afx_default").toBool()) id = button->property("afx_id").toInt();
            wnd->OnCommand(UINT(id), BN_CLICKED);
            return;
        }
        QWidget::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent *event) override {
        // The close is refused so Qt never closes the window itself; the box's click becomes an
        // IDCANCEL command, and only that command path ends the dialog.
        event->ignore();
        if (CWnd *wnd = owner()) wnd->OnCommand(IDCANCEL, BN_CLICKED);
    }

    void contextMenuEvent(QContextMenuEvent *event) override {
        CWnd *wnd = owner();
        CMenu *menu = wnd ? wnd->GetSystemMenu(FALSE) : nullptr;
        // Without a system menu, or with an empty one, nothing pops up, and Qt's default context
        // menu is not shown either.
        if (!menu || menu->items().empty()) return;
        QMenu popup(this);
        for (const CMenu::Item &item : menu->items()) {
            if (item.flags & MF_SEPARATOR) {
                // A separator is added only after at least one action, so a menu never starts with
                // one.
                if (!popup.actions().isEmpty()) popup.addSeparator();
                continue;
            }
            QAction *action = popup.addAction(toQt(item.text));
            action->setData(item.id);
        }
        // exec blocks in its own event loop, so the CWnd is looked up again afterwards in case it
        // was detached meanwhile; the chosen item's id goes out as WM_SYSCOMMAND's wParam.
        QAction *chosen = popup.exec(event->globalPos());
        if (chosen)
            if (CWnd *target = owner()) target->HandleWindowEvent(WM_SYSCOMMAND, chosen->data().toUInt(), 0);
    }

    void changeEvent(QEvent *event) override {
        QDialog::changeEvent(event);
        if (event->type() != QEvent::ActivationChange) return;
        CWnd *wnd = owner();
        if (!wnd) return;
        // Activation is forwarded only after QDialog has handled the change itself.
        sendActivation(this, wnd);
    }

    void paintEvent(QPaintEvent *event) override {
        // WM_PAINT is sent after Qt has painted the background, so anything the owner paints lands
        // on top of it.
        QDialog::paintEvent(event);
        if (CWnd *wnd = owner()) wnd->HandleWindowEvent(WM_PAINT, 0, 0);
    }
};

namespace {

// "MS Sans Serif" has no metric twin on Linux; the Arial-metric sans face
// comes closest to its widths.
void substituteDialogFonts() {
    // The static lambda runs once per process. When the template's face is not installed, Qt tries
    // these families in order.
    static const bool done = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
        return true;
    }();
    (void)done;
}

}  // namespace

// IDOK and IDCANCEL, including the ones raised by the Enter, Escape and close-box handling above,
// reach HandleOK and HandleCancel through this map.
BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, HandleOK)
ON_COMMAND(IDCANCEL, HandleCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd *parent) : m_lpszTemplateName(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

// A horizontal dialog unit is a quarter of m_baseUnitX and a vertical one an eighth of
// m_baseUnitY. For example, left 40 with a base unit of 6 gives MulDiv(40, 6, 4) = 60, and top 16
// with a base unit of 13 gives 26. The base units are meaningful only once CreateFromTemplate has
// measured them.
void CDialog::MapDialogRect(CRect *rect) const {
    if (!rect) return;
    rect->left = MulDiv(rect->left, m_baseUnitX, 4);
    rect->right = MulDiv(rect->right, m_baseUnitX, 4);
    rect->top = MulDiv(rect->top, m_baseUnitY, 8);
    rect->bottom = MulDiv(rect->bottom, m_baseUnitY, 8);
}

// Returns FALSE without creating anything when no template is registered under m_lpszTemplateName.
BOOL CDialog::CreateFromTemplate(CWnd *parent, bool modal) {
    m_pTemplate = afx_resources::FindDialog(m_lpszTemplateName);
    if (!m_pTemplate) return FALSE;
    const DLGTEMPLATE &t = *m_pTemplate;
    // The substitutions must exist before the template's font is built below.
    substituteDialogFonts();

    // The owner is the parent's top-level window, so a parent that is a control still yields a
    // window to own the dialog.
    QWidget *owner = parent && parent->GetWidget() ? parent->GetWidget()->window() : nullptr;
    // CustomizeWindowHint removes Qt's default title-bar buttons, and each style bit then adds
    // back only its own.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (t.style & WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (t.style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (t.style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    if (t.style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (t.style & DS_SYSMODAL) flags |= Qt::WindowStaysOnTopHint;
    auto *widget = new AfxDialogWidget(owner, flags);
    widget->setWindowTitle(toQt(t.caption));
    if (t.fontFace) widget->setFont(QFont(QString::fromLatin1(t.fontFace), t.pointSize));
    // The base units come from the font that results, which is the template's font when it names
    // one and the inherited one otherwise. All the pixel sizes below depend on them.
    dialogBaseUnits(widget->font(), &m_baseUnitX, &m_baseUnitY);

    CRect client(0, 0, t.cx, t.cy);
    MapDialogRect(&client);
    widget->resize(client.Width(), client.Height());
    // Without WS_THICKFRAME the size is locked. A maximize box still allows the window to grow, so
    // only the minimum is set in that case.
    if ((t.style & WS_THICKFRAME) == 0) {
        if (t.style & WS_MAXIMIZEBOX) widget->setMinimumSize(client.Width(), client.Height());
        else widget->setFixedSize(client.Width(), client.Height());
    }
    if (modal) widget->setWindowModality(Qt::ApplicationModal);
    // From here on owner() in the widget's handlers finds this CDialog.
    AttachWidget(widget, int(t.id));

    for (int i = 0; i < t.itemCount; ++i) {
        const DLGITEMTEMPLATE &item = t.items[i];
        // Item positions are in dialog units, converted to pixels like the client size.
        CRect r(item.x, item.y, item.x + item.cx, item.y + item.cy);
        MapDialogRect(&r);
        std::unique_ptr<CWnd> control;
        QWidget *child = createControl(item, widget, r, control);
        // The control wrapper is moved into AddControl, so this loop keeps no ownership of it.
        AddControl(item.id, child, std::move(control));
    }

    // A static with a mnemonic underlines it, and the mnemonic moves the
    // focus to the control after it in template order.
    QList<QWidget *> children = widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // The last child can never get a buddy because nothing follows it. Direct children come back
    // in creation order, which is template order here.
    for (int i = 0; i + 1 < children.size(); ++i) {
        auto *label = qobject_cast<QLabel *>(children[i]);
        // Labels flagged afx_noprefix keep their ampersand as literal text and get no buddy.
        if (!label || label->property("afx_noprefix").toBool()) continue;
        const QString caption = label->property("afx_text").toString();
        if (!caption.contains('&')) continue;
        label->setBuddy(children[i + 1]);
        // With a buddy set, a caption such as "&Name:" shows N underlined, and Alt+N moves the
        // focus to the next control.
        label->setText(caption);
    }

    // Placement: centred on the screen (DS_CENTER), centred over the owner
    // (modal), or at the template position in the owner's client area.
    if (t.style & DS_CENTER) {
        // Centring uses the client size; the window manager's frame is not counted.
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect work = screen->availableGeometry();
            widget->move(work.center().x() - client.Width() / 2, work.center().y() - client.Height() / 2);
        }
    } else if (modal) {
        CenterWindow();
    } else if (owner) {
        // The template position is mapped as an empty rectangle only to reuse MapDialogRect.
        CRect at(t.x, t.y, t.x, t.y);
        MapDialogRect(&at);
        const QWidget *area = owner;
        if (CWnd *ownerWnd = CWnd::FromWidget(owner))
            if (auto *frame = dynamic_cast<CFrameWnd *>(ownerWnd)) area = frame->GetClientWidget();
        widget->move(area->mapToGlobal(QPoint(at.left, at.top)));
    }

    // The reset lets DoModal tell whether OnInitDialog already called EndDialog.
    m_nModalResult = -1;
    const BOOL defaultFocus = OnInitDialog();
    // OnInitDialog may have destroyed the window; in that case creation reports failure.
    if (!m_widget) return FALSE;
    // A modal dialog is shown even without WS_VISIBLE.
    if ((t.style & WS_VISIBLE) || modal) {
        widget->show();
        widget->activateWindow();
        // TRUE from OnInitDialog gives the focus to the first visible, enabled, strong-focus child
        // in template order. FALSE leaves the focus where OnInitDialog put it.
        if (defaultFocus) {
            for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (child->isVisible() && child->isEnabled() && child->focusPolicy() == Qt::StrongFocus) {
                    child->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
        }
    }
    return TRUE;
}

int CDialog::DoModal() {
    // Without a parent the owner is the program's active window (a dialog
    // opened from a modeless dialog belongs to that dialog, and the
    // activation returns to it), else the main window.
    CWnd *parent = m_pParentWnd;
    // The active window is tried first, then the main window.
    if (!parent) parent = CWnd::FromWidget(QApplication::activeWindow());
    if (!parent) parent = AfxGetMainWnd();
    // A dialog cannot own itself, and a parent whose window is gone is dropped, leaving the dialog
    // without an owner.
    if (parent == this || (parent && !parent->IsWindow())) parent = nullptr;
    m_nModalResult = -1;
    // A QPointer turns null if the owner is destroyed while the modal loop runs, which stops the
    // reactivation at the end.
    const QPointer<QWidget> owner = parent && parent->GetWidget() ? parent->GetWidget()->window() : nullptr;
    if (!CreateFromTemplate(parent, true)) {
        // A partly built window is destroyed and -1 is returned.
        if (m_widget) DestroyWindow();
        return -1;
    }
    // The loop is skipped when OnInitDialog already ended the dialog or destroyed its window.
    if (m_nModalResult == -1 && m_widget) {
        QEventLoop loop;
        // EndDialog finds this loop through m_pModalLoop. The pointer is cleared afterwards so
        // that a later EndDialog only hides the window.
        m_pModalLoop = &loop;
        loop.exec(QEventLoop::DialogExec);
        m_pModalLoop = nullptr;
    }
    // The result comes from m_nModalResult, not from the loop's exit code, and is read before the
    // window is destroyed.
    const int result = m_nModalResult;
    if (m_widget) DestroyWindow();
    // As on the platform the dialogs come from, the owner is active again
    // once its modal dialog has gone.
    if (owner && owner->isVisible()) owner->activateWindow();
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd *parent) {
    m_lpszTemplateName = templateId;
    // Unlike DoModal, a modeless dialog without a parent does not look at the active window.
    if (!parent) parent = AfxGetMainWnd();
    m_pParentWnd = parent;
    return CreateFromTemplate(parent, false);
}

void CDialog::EndDialog(int result) {
    m_nModalResult = result;
    // The result is stored before the loop exits, because DoModal reads it from m_nModalResult.
    if (m_pModalLoop) m_pModalLoop->exit(result);
    else if (m_widget) m_widget->hide();
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    try {
        // DoDataExchange signals a failed exchange by throwing a CDataExchange pointer, which
        // becomes FALSE here. Exceptions of any other type pass through.
        DoDataExchange(&dx);
    } catch (const CDataExchange *) {
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::OnInitDialog() {
    // By default the member values are loaded into the controls, and TRUE requests the default
    // focus.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::GotoDlgCtrl(CWnd *control) {
    if (!control || !control->GetWidget()) return;
    control->GetWidget()->setFocus(Qt::TabFocusReason);
    // For an edit control its text is selected as well, starting at 0 with -1 as the end.
    if (auto *edit = dynamic_cast<CEdit *>(control)) edit->SetSel(0, -1);
}

void CDialog::DoDataExchange(CDataExchange *) {}

void CDialog::OnOK() {
    // A failed validation keeps the dialog open.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }
