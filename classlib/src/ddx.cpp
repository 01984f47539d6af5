// Data exchange between dialog members and controls.
#include <QWidget>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "afxpriv.h"

// Records id as the control a later Fail moves the focus to; the returned pointer is null when the
// dialog has no such control, which callers check.
CWnd *CDataExchange::PrepareCtrl(int id) {
    m_idLastControl = id;
    m_bEditLastControl = false;
    return m_pDlgWnd->GetDlgItem(id);
}

CWnd *CDataExchange::PrepareEditCtrl(int id) {
    CWnd *control = PrepareCtrl(id);
    m_bEditLastControl = true;
    return control;
}

// Focus moves only while saving and only after a control was prepared, since id 0 means none was.
// The throw ends the exchange, so nothing after Fail runs.
void CDataExchange::Fail() {
    if (m_bSaveAndValidate && m_idLastControl != 0) {
        // The user is taken to the control whose value was refused.
        if (CWnd *control = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
            if (auto *dialog = dynamic_cast<CDialog *>(m_pDlgWnd)) dialog->GotoDlgCtrl(control);
            else control->SetFocus();
        }
    }
    throw static_cast<const CDataExchange *>(this);
}

namespace {

CString trimmed(const CString &text) {
    CString t = text;
    t.TrimLeft();
    t.TrimRight();
    return t;
}

// A whole signed decimal integer that fits a long, with optional blanks.
bool parseLong(const CString &text, long *value) {
    // Surrounding blanks are accepted, but an empty text, trailing characters as in "12a" or
    // "4.5", and values outside long's range are refused; errno is cleared first so an earlier
    // ERANGE cannot refuse a good value.
    const CString t = trimmed(text);
    if (t.IsEmpty()) return false;
    errno = 0;
    char *end = nullptr;
    const long v = std::strtol(t, &end, 10);
    if (errno == ERANGE || !end || *end != '\0') return false;
    *value = v;
    return true;
}

bool parseFloat(const CString &text, double *value) {
    const CString t = trimmed(text);
    if (t.IsEmpty()) return false;
    char *end = nullptr;
    const double v = std::strtod(t, &end);
    // Infinite and NaN results are refused, which also catches overflow such as "1e999".
    if (!end || *end != '\0' || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

CString controlText(CDataExchange *pDX, int id) {
    CWnd *control = pDX->PrepareEditCtrl(id);
    // A missing control reads as empty text, which the number parsers refuse.
    return control ? control->GetWindowTextString() : CString();
}

void setControlText(CDataExchange *pDX, int id, LPCTSTR text) {
    if (CWnd *control = pDX->PrepareEditCtrl(id)) control->SetWindowText(text);
}

[[noreturn]] void failWith(CDataExchange *pDX, LPCTSTR message) {
    // The message appears before Fail moves the focus and throws.
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}

}  // namespace

void DDX_Text(CDataExchange *pDX, int id, CString &value) {
    if (pDX->m_bSaveAndValidate) value = controlText(pDX, id);
    else setControlText(pDX, id, value);
}

void DDX_Text(CDataExchange *pDX, int id, long &value) {
    if (pDX->m_bSaveAndValidate) {
        long v = 0;
        // On a refusal failWith throws, so value keeps its old contents.
        if (!parseLong(controlText(pDX, id), &v)) failWith(pDX, "Please enter an integer.");
        value = v;
    } else {
        CString text;
        text.Format("%ld", value);
        setControlText(pDX, id, text);
    }
}

void DDX_Text(CDataExchange *pDX, int id, int &value) {
    long v = value;
    DDX_Text(pDX, id, v);
    if (pDX->m_bSaveAndValidate) {
        // Where long is wider than int, "3000000000" parses but is refused here.
        if (v < INT32_MIN || v > INT32_MAX) failWith(pDX, "Please enter an integer.");
        value = int(v);
    }
}

void DDX_Text(CDataExchange *pDX, int id, float &value) {
    if (pDX->m_bSaveAndValidate) {
        double v = 0;
        // The bound is the largest float, so the conversion below cannot overflow: "1e39" is
        // refused.
        if (!parseFloat(controlText(pDX, id), &v) || std::fabs(v) > 3.402823466e+38)
            failWith(pDX, "Please enter a number.");
        value = float(v);
    } else {
        CString text;
        // 3.14159265 shows as 3.14159 and 1234567 as 1.23457e+06.
        text.Format("%.*g", 6, double(value));  // up to 6 significant digits
        setControlText(pDX, id, text);
    }
}

void DDX_Check(CDataExchange *pDX, int id, int &value) {
    auto *box = static_cast<CButton *>(pDX->PrepareCtrl(id));
    if (pDX->m_bSaveAndValidate) {
        value = box ? box->GetCheck() : 0;
    } else {
        // An out-of-range state is reset to 0 in the member as well before it reaches the check
        // box.
        if (value < 0 || value > 2) value = 0;
        if (box) box->SetCheck(value);
    }
}

void DDV_MinMaxLong(CDataExchange *pDX, long value, long minVal, long maxVal) {
    // Validation runs only while saving. Fail focuses the last prepared control, so a DDV call
    // belongs right after the DDX of the same control.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    CString message("Please enter an integer between %1 and %2.");
    CString low, high;
    low.Format("%ld", minVal);
    high.Format("%ld", maxVal);
    message.Replace("%1", low);
    // With 1 and 10 the message reads "Please enter an integer between 1 and 10."
    message.Replace("%2", high);
    failWith(pDX, message);
}

void DDV_MinMaxInt(CDataExchange *pDX, int value, int minVal, int maxVal) {
    DDV_MinMaxLong(pDX, value, minVal, maxVal);
}
