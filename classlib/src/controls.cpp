// Dialog controls made from template entries, and their notifications.
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <limits>

#include "afxpriv.h"

#include <QSignalBlocker>

namespace afx_detail {
namespace {

// A multiline edit: without ES_WANTRETURN, Enter belongs to the dialog.
class AfxMultiLineEdit : public QPlainTextEdit {
public:
    AfxMultiLineEdit(QWidget *parent, bool wantReturn) : QPlainTextEdit(parent), m_wantReturn(wantReturn) {}

protected:
    void keyPressEvent(QKeyEvent *event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && !m_wantReturn && !(event->modifiers() & Qt::ControlModifier)) {
            event->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    // Qt's own insertion crashes on an empty X clipboard.
    void insertFromMimeData(const QMimeData *source) override {
        const QString text = insertableText(source);
        if (!text.isEmpty()) textCursor().insertText(text);
    }

private:
    bool m_wantReturn;
};

}  // namespace

QString insertableText(const QMimeData *source) {
    if (!source || !source->hasText()) return QString();
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    text.remove(QChar(0));
    return text;
}

AfxLineEdit::AfxLineEdit(QWidget *parent) : QLineEdit(parent) {
    // Any other change of the text (typing, a direct set) replaces a text
    // kept aside.
    connect(this, &QLineEdit::textChanged, this, [this]() {
        if (!m_announcing) m_pending.reset();
    });
}

void AfxLineEdit::setProgramText(const QString &text) {
    if (isVisible()) {
        m_pending.reset();
        setText(text);
        return;
    }
    // Laying out a long line costs time and a hidden field shows nothing:
    // the text waits for the field to be shown. The field is reset as a
    // program-set text resets it (no undo, not modified) and notifies once.
    {
        const QSignalBlocker blocker(this);
        setText(QString());
    }
    m_pending = text;
    m_announcing = true;
    emit textChanged(text);
    m_announcing = false;
}

QString AfxLineEdit::currentText() const { return m_pending ? *m_pending : text(); }

void AfxLineEdit::materialize() {
    if (!m_pending) return;
    const QString text = *m_pending;
    m_pending.reset();
    const QSignalBlocker blocker(this);
    setText(text);
}

void AfxLineEdit::showEvent(QShowEvent *event) {
    materialize();
    QLineEdit::showEvent(event);
}

namespace {

// Sends a notification to the window object that owns the control's window.
void notify(QWidget *control, UINT code) {
    QWidget *window = control->window();
    CWnd *owner = CWnd::FromWidget(window);
    if (!owner) return;
    owner->OnCommand(UINT(control->property("afx_id").toInt()), code);
}

void applyScrollBars(QAbstractScrollArea *area, DWORD style) {
    area->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (auto *frame = qobject_cast<QFrame *>(area))
        frame->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
}

// Read-only edits show the dialog's colour, as the platform draws them.
void paintReadOnly(QWidget *edit) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit->setPalette(palette);
}

QWidget *makeEdit(const DLGITEMTEMPLATE &item, QWidget *parent) {
    if (item.style & ES_MULTILINE) {
        auto *edit = new AfxMultiLineEdit(parent, (item.style & ES_WANTRETURN) != 0);
        edit->setProperty("afx_crlf", true);
        edit->setTabChangesFocus(true);
        edit->setReadOnly((item.style & ES_READONLY) != 0);
        if (item.style & ES_READONLY) paintReadOnly(edit);
        // ES_AUTOHSCROLL in a multiline edit turns word wrap off.
        edit->setLineWrapMode((item.style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap
                                                            : QPlainTextEdit::WidgetWidth);
        // Lines break between words only: a word longer than the line runs
        // on past the edge. Breaking a huge word (a megabyte pasted without
        // a blank) into thousands of lines would hold the window for
        // half a minute.
        edit->setWordWrapMode(QTextOption::WordWrap);
        applyScrollBars(edit, item.style);
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit]() { notify(edit, EN_CHANGE); });
        return edit;
    }
    auto *line = new AfxLineEdit(parent);
    line->setReadOnly((item.style & ES_READONLY) != 0);
    if (item.style & ES_READONLY) paintReadOnly(line);
    // Text set by the program is not cut at the typing limit.
    line->setMaxLength(std::numeric_limits<int>::max());
    line->setFrame((item.style & WS_BORDER) != 0);
    // Without a border the text starts at the top, as in a static beside it
    // (Qt centres it vertically in the field's height).
    if (!(item.style & WS_BORDER)) {
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        line->setTextMargins(0, 0, 0, 0);
        line->setContentsMargins(0, 0, 0, 0);
    }
    QObject::connect(line, &QLineEdit::textChanged, line, [line]() { notify(line, EN_CHANGE); });
    return line;
}

}  // namespace

void fitOneLineLabel(QLabel *label) {
    const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 2;
    label->resize(std::max(label->property("afx_width").toInt(), needed), label->height());
}

void dialogBaseUnits(const QFont &font, int *avgWidth, int *height) {
    const QFontMetrics fm(font);
    const int sample =
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    *avgWidth = (sample / 26 + 1) / 2;
    *height = fm.height();
}

QWidget *createControl(const DLGITEMTEMPLATE &item, QWidget *parent, const CRect &pixels,
                       std::unique_ptr<CWnd> &control) {
    QWidget *widget = nullptr;
    switch (item.kind) {
    case DlgItemKind::PushButton: {
        auto *button = new QPushButton(toQt(item.text), parent);
        button->setAutoDefault(false);
        button->setDefault(false);
        if ((item.style & 0xF) == BS_DEFPUSHBUTTON) button->setProperty("afx_default", true);
        QObject::connect(button, &QPushButton::clicked, button, [button]() { notify(button, BN_CLICKED); });
        widget = button;
        control = std::make_unique<CButton>();
        break;
    }
    case DlgItemKind::CheckBox: {
        auto *box = new QCheckBox(toQt(item.text), parent);
        QObject::connect(box, &QCheckBox::clicked, box, [box]() { notify(box, BN_CLICKED); });
        widget = box;
        control = std::make_unique<CButton>();
        break;
    }
    case DlgItemKind::Edit:
        widget = makeEdit(item, parent);
        control = std::make_unique<CEdit>();
        break;
    case DlgItemKind::Static: {
        auto *label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A static of one line's height does not wrap: the substitute fonts
        // run a little wider than the originals, and a wrapped line would be
        // cut off. It grows to its text instead.
        const bool oneLine = pixels.Height() < 2 * QFontMetrics(parent->font()).height();
        label->setWordWrap(!oneLine);
        label->setProperty("afx_oneline", oneLine);
        label->setProperty("afx_width", pixels.Width());
        label->setProperty("afx_noprefix", (item.style & SS_NOPREFIX) != 0);
        widget = label;
        control = std::make_unique<CStatic>();
        setWidgetText(label, item.text);
        break;
    }
    case DlgItemKind::Icon: {
        auto *label = new QLabel(parent);
        if (HICON icon = afx_resources::FindIcon(item.iconId)) label->setPixmap(icon->pixmap(32, 32));
        widget = label;
        control = std::make_unique<CStatic>();
        break;
    }
    case DlgItemKind::ListBox: {
        auto *list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSortingEnabled(false);
        applyScrollBars(list, item.style);
        if (item.style & LBS_NOTIFY)
            QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                             [list]() { notify(list, LBN_DBLCLK); });
        widget = list;
        control = std::make_unique<CListBox>();
        break;
    }
    }
    if (item.kind == DlgItemKind::Icon) {
        widget->setGeometry(pixels.left, pixels.top, 32, 32);
    } else {
        widget->setGeometry(pixels.left, pixels.top, pixels.Width(), pixels.Height());
    }
    if (auto *label = qobject_cast<QLabel *>(widget); label && label->property("afx_oneline").toBool())
        fitOneLineLabel(label);
    const bool staticKind = item.kind == DlgItemKind::Static || item.kind == DlgItemKind::Icon;
    if (!staticKind) widget->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    widget->setEnabled((item.style & WS_DISABLED) == 0);
    widget->setVisible((item.style & WS_VISIBLE) != 0);
    return widget;
}

std::unique_ptr<CWnd> controlObjectFor(QWidget *widget) {
    if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget))
        return std::make_unique<CEdit>();
    if (qobject_cast<QAbstractButton *>(widget)) return std::make_unique<CButton>();
    if (qobject_cast<QListWidget *>(widget)) return std::make_unique<CListBox>();
    if (qobject_cast<QLabel *>(widget)) return std::make_unique<CStatic>();
    return std::make_unique<CWnd>();
}

}  // namespace afx_detail
