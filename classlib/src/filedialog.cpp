#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>

#include "afxdlgs.h"
#include "afxpriv.h"

using namespace afx_detail;

namespace {

// "description|pattern|description|pattern||" -> Qt's "description (pattern)"
// entries; a description that is the pattern itself is shown alone.
QStringList qtFilters(const CString &filter) {
    QStringList parts = toQt(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i];
        const QString pattern = parts[i + 1];
        if (description.isEmpty() && pattern.isEmpty()) break;
        QString patterns = pattern;
        patterns.replace(';', ' ');
        out << (description == pattern ? patterns : description + " (" + patterns + ")");
    }
    return out;
}

// Names a file's type from its name alone. Qt's own provider reads the start
// of each file it lists to learn its type, and a read from a special file
// (/proc/kmsg, a pipe) never returns: the dialog would hang in such a folder.
class FileTypeByName : public QFileIconProvider {
public:
    QString type(const QFileInfo &info) const override {
        if (info.isDir()) return QStringLiteral("Folder");
        const QString suffix = info.suffix();
        return suffix.isEmpty() ? QStringLiteral("File") : suffix.toUpper() + QStringLiteral(" File");
    }
};

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt, LPCTSTR fileName, DWORD flags,
                         LPCTSTR filter, CWnd *parent)
    : m_open(openFileDialog), m_defaultExt(defaultExt), m_fileName(fileName), m_flags(flags),
      m_filter(filter), m_parent(parent) {}

CFileDialog::~CFileDialog() = default;

CString CFileDialog::GetFileName() const { return m_path.Mid(m_path.ReverseFind('/') + 1); }

int CFileDialog::DoModal() {
    CWnd *parent = m_parent ? m_parent : AfxGetMainWnd();
    FileTypeByName types;  // outlives the dialog, which uses it to the end
    QFileDialog dialog(parent && parent->GetWidget() ? parent->GetWidget()->window() : nullptr);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setIconProvider(&types);
    dialog.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (m_flags & OFN_OVERWRITEPROMPT) == 0);
    dialog.setWindowTitle(m_open ? QStringLiteral("Open") : QStringLiteral("Save As"));
    const QStringList filters = qtFilters(m_filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.first());
    }
    if (!m_defaultExt.IsEmpty()) dialog.setDefaultSuffix(toQt(m_defaultExt));
    if (!m_initialPathQt.isEmpty()) {
        dialog.setDirectory(QFileInfo(m_initialPathQt).absolutePath());
        dialog.selectFile(QFileInfo(m_initialPathQt).fileName());
    } else if (!m_fileName.IsEmpty()) {
        dialog.selectFile(toQt(m_fileName));
    }

    m_dialog = &dialog;
    const int result = dialog.exec();
    m_dialog = nullptr;
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
    m_pathQt = dialog.selectedFiles().first();
    m_path = fromQt(m_pathQt);
    return IDOK;
}
