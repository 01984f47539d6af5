// Private helpers shared by the class library's sources.
#pragma once

#include <QString>

#include "afxwin.h"

class QWidget;

namespace afx_detail {

QString toQt(LPCTSTR bytes);
CString fromQt(const QString &text);

// Text of a control or window as the platform returns it: multiline dialog
// edits give CR LF line breaks, statics their caption with any mnemonic.
CString widgetText(const QWidget *widget);
void setWidgetText(QWidget *widget, LPCTSTR text);

// Creates the control of one template entry as a child of parent, with the
// font of parent, geometry in pixels already mapped. Returns the widget and
// the control object that addresses it.
QWidget *createControl(const DLGITEMTEMPLATE &item, QWidget *parent, const CRect &pixels,
                       std::unique_ptr<CWnd> &control);
// A control object of the right class for an existing child widget.
std::unique_ptr<CWnd> controlObjectFor(QWidget *widget);

// Average character width and height of a font, as dialog units use them.
void dialogBaseUnits(const QFont &font, int *avgWidth, int *height);

// The message-box machinery behind AfxMessageBox and CWnd::MessageBox.
int messageBox(QWidget *parent, LPCTSTR text, LPCTSTR caption, UINT type);

}  // namespace afx_detail
