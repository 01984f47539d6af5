// Message boxes, the wait cursor, painting and fonts.
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <cerrno>

#include "afxpriv.h"

namespace afx_detail {

// Maps the icon and button bits of type to a QMessageBox and returns the matching ID value for the
// button that was clicked.
int messageBox(QWidget *parent, LPCTSTR text, LPCTSTR caption, UINT type) {
    QMessageBox box(parent);
    // Plain text, so markup in the message is shown as it is written.
    box.setTextFormat(Qt::PlainText);
    // A null caption falls back to the application name.
    box.setWindowTitle(toQt(caption ? caption : AfxGetAppName()));
    box.setText(toQt(text));
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MB_YESNOCANCEL:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    // MB_OK and any unlisted button set get a lone OK button, which Escape also triggers.
    default:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    }
    // For example, MB_DEFBUTTON2 gives 1, the second button.
    const int defaultIndex = (type & MB_DEFMASK) == MB_DEFBUTTON2   ? 1
                             : (type & MB_DEFMASK) == MB_DEFBUTTON3 ? 2
                                                                    : 0;
    if (defaultIndex > 0) {
        // The buttons in the order the box shows them.
        const QMessageBox::StandardButton order[] = {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No,
                                                     QMessageBox::Cancel};
        // Only the buttons present are counted, because seen++ runs only when box.button succeeds.
        // With MB_YESNOCANCEL | MB_DEFBUTTON2, Yes is number 0 and No is number 1, so No becomes
        // the default.
        int seen = 0;
        for (QMessageBox::StandardButton which : order)
            if (box.button(which) && seen++ == defaultIndex) box.setDefaultButton(which);
    }
    // The box shows the arrow even while the program waits.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    // The arrow override is pushed just for exec and popped afterwards, so the cursor stack is
    // back as it was.
    box.exec();
    QApplication::restoreOverrideCursor();
    QAbstractButton *clicked = box.clickedButton();
    switch (clicked ? box.standardButton(clicked) : QMessageBox::NoButton) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Ok: return IDOK;
    // When the box closes without a button, MB_OK counts as IDOK and every other set counts as
    // IDCANCEL. This is the case for MB_YESNO, which has no Escape button.
    default: return (type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
    }
}

}  // namespace afx_detail

// The third parameter is ignored.
int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
    // Without an icon of its own the box gets the exclamation mark.
    if ((type & MB_ICONMASK) == 0) type |= MB_ICONEXCLAMATION;
    // The parent is the active modal widget, then the active window, then the main window's
    // widget, or none.
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent) parent = QApplication::activeWindow();
    if (!parent)
        if (CWnd *main = AfxGetMainWnd()) parent = main->GetWidget();
    return afx_detail::messageBox(parent, text, nullptr, type);
}

// Each call pushes one override cursor and counts it, and EndWaitCursor pops one per count.
void CCmdTarget::BeginWaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++m_nWaitCursors;
}

void CCmdTarget::EndWaitCursor() {
    // An unbalanced End is ignored, so this object never pops a cursor it did not push.
    if (m_nWaitCursors == 0) return;
    --m_nWaitCursors;
    QApplication::restoreOverrideCursor();
}

CString AfxFileErrorMessage(const CString &fileName, int errorNumber) {
    const char *pattern;
    // errno values are grouped into a few messages, and any other value gets the generic one.
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR: pattern = "%1 was not found."; break;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: pattern = "Access to %1 was denied."; break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: pattern = "Disk full while accessing %1."; break;
    case EIO: pattern = "A hard I/O error was reported while accessing %1."; break;
    case ENAMETOOLONG:
    case EINVAL: pattern = "%1 contains an invalid path."; break;
    case EMFILE:
    case ENFILE: pattern = "Too many open files while accessing %1."; break;
    default: pattern = "An unexpected error occurred while accessing %1."; break;
    }
    CString message(pattern);
    // %1 in the pattern is replaced by the file name.
    message.Replace("%1", fileName);
    return message;
}

// Pushes on construction and pops on destruction, so each scope adds exactly one cursor to the
// stack.
CWaitCursor::CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
CWaitCursor::~CWaitCursor() { QApplication::restoreOverrideCursor(); }

void CWaitCursor::Restore() {
    // Replaces the top override cursor with the wait cursor and keeps the stack depth unchanged.
    QApplication::restoreOverrideCursor();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CPaintDC::CPaintDC(CWnd *wnd) {
    // Without a window or widget no painter is made, and each drawing call below then does
    // nothing.
    if (wnd && wnd->GetWidget()) m_painter = std::make_unique<QPainter>(wnd->GetWidget());
}

CPaintDC::~CPaintDC() = default;

void CPaintDC::FillSolidRect(const CRect &rect, unsigned long rgb) {
    if (!m_painter) return;
    // The value keeps red in the low byte and blue in the third, so 0x0000FF is pure red and
    // 0xFF0000 is pure blue.
    m_painter->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()),
                        QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)));
}

void CPaintDC::EraseIconBackground(const CRect &rect) {
    if (!m_painter) return;
    m_painter->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()),
                        QApplication::palette().window());
}

BOOL CPaintDC::DrawIcon(int x, int y, HICON icon) {
    if (!m_painter || !icon) return FALSE;
    // The icon is drawn at the system icon size.
    m_painter->drawPixmap(x, y, icon->pixmap(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)));
    return TRUE;
}

BOOL CFont::CreateFontIndirect(const LOGFONT *logFont) {
    if (!logFont) return FALSE;
    QFont font(QString::fromLatin1(logFont->lfFaceName));
    if (logFont->lfHeight < 0) {
        // A negative height is the character height in pixels; for example, -12 gives a 12-pixel
        // font.
        font.setPixelSize(-logFont->lfHeight);
    } else if (logFont->lfHeight > 0) {
        // A positive height is the cell height: the largest font whose
        // line height fits it.
        int size = logFont->lfHeight;
        font.setPixelSize(size);
        while (size > 1 && QFontMetrics(font).height() > logFont->lfHeight) font.setPixelSize(--size);
    }
    // Weights of 600 and above are bold.
    font.setBold(logFont->lfWeight >= 600);
    font.setItalic(logFont->lfItalic != 0);
    font.setUnderline(logFont->lfUnderline != 0);
    font.setStrikeOut(logFont->lfStrikeOut != 0);
    m_font = font;
    m_created = true;
    return TRUE;
}

BOOL CFont::CreatePointFont(int pointSizeTenths, LPCTSTR face) {
    m_font = QFont(QString::fromLatin1(face ? face : ""));
    // The size is given in tenths of a point, so 90 gives 9.0 points.
    m_font.setPointSizeF(pointSizeTenths / 10.0);
    m_created = true;
    return TRUE;
}

BOOL CFont::DeleteObject() {
    const bool was = m_created;
    m_font = QFont();
    m_created = false;
    // Returns whether a font had been created before.
    return was;
}
