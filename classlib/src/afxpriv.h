// Private helpers shared by the class library's sources.
#pragma once

#include <QLineEdit>
#include <QMargins>
#include <QString>
#include <optional>

#include "afxwin.h"

class QWidget;
class QLabel;
class QMimeData;

namespace afx_detail {

// A single-line edit of a dialog. Text the program sets while the field is
// hidden is kept aside until the field is shown.
class AfxLineEdit : public QLineEdit {
public:
    explicit AfxLineEdit(QWidget *parent);
    void setProgramText(const QString &text);
    QString currentText() const;
    // Puts a text kept aside into the field now.
    void materialize();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::optional<QString> m_pending;
    bool m_announcing = false;
};

QString toQt(LPCTSTR bytes);
CString fromQt(const QString &text);

// Text of a control or window as the platform returns it: multiline dialog
// edits give CR LF line breaks, statics their caption with any mnemonic.
CString widgetText(const QWidget *widget);
void setWidgetText(QWidget *widget, LPCTSTR text);
// The same for texts with characters outside the code page (multiline edits
// give '\n' line breaks here).
QString widgetTextQt(const QWidget *widget);
void setWidgetTextQt(QWidget *widget, QString text);

// Creates the control of one template entry as a child of parent, with the
// font of parent, geometry in pixels already mapped. Returns the widget and
// the control object that addresses it.
QWidget *createControl(const DLGITEMTEMPLATE &item, QWidget *parent, const CRect &pixels,
                       std::unique_ptr<CWnd> &control);
// A static of one line grows to the width of its text.
void fitOneLineLabel(QLabel *label);

// A control object of the right class for an existing child widget.
std::unique_ptr<CWnd> controlObjectFor(QWidget *widget);

// Average character width and height of a font, as dialog units use them.
void dialogBaseUnits(const QFont &font, int *avgWidth, int *height);

// The text a paste or a drop puts into a text control: none when the
// source holds no text (an empty clipboard, a selection nobody owns); line
// breaks as single '\n'; NUL characters dropped, since the single-byte
// strings of the class library end at a NUL and what the control shows must
// be all that the program reads back.
QString insertableText(const QMimeData *source);

// The window manager's frame around a top-level window (estimated from the
// program's other windows before it is shown), and the outer size a
// MoveWindow asked for before the frame was known, applied once it is.
QMargins frameMarginsOf(const QWidget *window);
void applyPendingOuterSize(QWidget *window);

// Tells wnd, the object of window, that window gained or lost the
// activation (WM_ACTIVATE with the window that now has it).
void sendActivation(const QWidget *window, CWnd *wnd);

// The message-box machinery behind AfxMessageBox and CWnd::MessageBox.
int messageBox(QWidget *parent, LPCTSTR text, LPCTSTR caption, UINT type);

}  // namespace afx_detail
