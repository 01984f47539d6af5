// Control lists and the controls of the runtime.
#include "control_widgets.h"
#include "hyperlink.h"
#include "runtime_window.h"
#include "scroll_area.h"
#include "splitter.h"
#include "state.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTabWidget>
#include <QTextEdit>

namespace gui {
using namespace detail;

namespace {

// get_control_text returns at most this many bytes; longer text is cut at that byte count.
constexpr std::size_t kMaxControlText = 31999;

// Qt's own insertion crashes when nothing on the X server owns the
// clipboard or the selection: a paste of no text does nothing.
class PasteGuardedTextEdit : public QTextEdit {
protected:
    // Only a source that holds plain text is passed on; a null source or one with no text is
    // ignored.
    void insertFromMimeData(const QMimeData *source) override {
        if (source && source->hasText()) QTextEdit::insertFromMimeData(source);
    }
};

// Opens a list on host by appending it to the state's stack of control lists; close_control_list
// takes it off again.
void push_list(QWidget *host) { state().controlLists.emplace_back(host); }

// An unknown handle gives a null pixmap, which the creators check so the widget is simply left
// without a picture.
QPixmap pixmap_of(Handle bitmap) {
    Picture *picture = find_picture_by_handle(bitmap);
    return picture ? QPixmap::fromImage(picture->image) : QPixmap();
}

// Multi-line fields show CR LF as a line break; single CRs and LFs pass.
QString field_text_to_qt(const std::string &bytes) {
    // "a\r\nb" becomes "a\nb" and shows two lines, while "a\rb" and "a\nb" are passed unchanged.
    QString text = to_qt(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string field_text_from_qt(QString text) {
    // Each line break goes back as CR LF, so "a\r\nb" set with set_control_text reads back as
    // "a\r\nb".
    text.replace(QChar('\n'), QStringLiteral("\r\n"));
    return from_qt(text);
}

QWidget *tab_page_host(QTabWidget *tabs, int index) { return tabs->widget(index); }

}  // namespace

// A window handle resets the lists and leaves the window's client area as the only open list. Any
// other handle is compared with the control widgets' addresses, the same form control_handle
// returns, and opens a list inside the matching control's host or tab page on top of those already
// open. The result is 1 on a match and 0 otherwise.
int create_control_list(Handle window) {
    if (RuntimeWindow *w = find_window_by_handle(window)) {
        reset_control_lists();
        push_list(w->client());
        return 1;
    }
    for (auto &[number, control] : state().controls) {
        // Only controls with a host widget, such as scroll areas and containers, can take a list;
        // a match without a host falls through to the tab check and then to the next control.
        if (control.widget && reinterpret_cast<Handle>(control.widget.data()) == window && control.host) {
            push_list(control.host);
            return 1;
        }
        // Tab pages are not entries in the control map, so each tab panel's pages are searched for
        // the handle.
        if (auto *tabs = qobject_cast<QTabWidget *>(control.widget.data()))
            for (int i = 0; i < tabs->count(); ++i)
                if (reinterpret_cast<Handle>(tabs->widget(i)) == window) {
                    push_list(tabs->widget(i));
                    return 1;
                }
    }
    return 0;
}

void close_control_list() {
    auto &lists = state().controlLists;
    // The bottom list is never removed, so controls always have somewhere to go. Clearing
    // tabPageOwner stops the next tab added to a panel from replacing lists opened since.
    if (lists.size() > 1) lists.pop_back();
    state().tabPageOwner = nullptr;
}

Handle create_text_field(int control, int x, int y, int w, int h, const std::string &text,
                         std::uint32_t flags) {
    Qt::Alignment alignment = Qt::AlignLeft;
    // The edit control lets right alignment win over centring.
    if (flags & TEXT_FIELD_RIGHT) alignment = Qt::AlignRight;
    else if (flags & TEXT_FIELD_CENTER) alignment = Qt::AlignHCenter;
    // A read-only field still lets the user select text, and the multi-line branch sets that
    // explicitly.
    const bool readOnly = flags & TEXT_FIELD_READ_ONLY;

    if (flags & TEXT_FIELD_MULTILINE) {
        auto *edit = new PasteGuardedTextEdit;
        edit->setAcceptRichText(false);
        edit->setReadOnly(readOnly);
        if (readOnly) edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QTextOption option = edit->document()->defaultTextOption();
        option.setAlignment(alignment);
        edit->document()->setDefaultTextOption(option);
        // TEXT_FIELD_VSCROLL_BAR keeps the bar shown even when the text fits; otherwise it appears
        // only when needed.
        edit->setVerticalScrollBarPolicy((flags & TEXT_FIELD_VSCROLL_BAR) ? Qt::ScrollBarAlwaysOn
                                                                          : Qt::ScrollBarAsNeeded);
        // The text is set before the signal is connected, so the initial text posts no control
        // event.
        edit->setPlainText(field_text_to_qt(text));
        QObject::connect(edit, &QTextEdit::textChanged, edit, [control] { post_control_event(control); });
        return add_control(control, ControlKind::TextField, edit, x, y, w, h);
    }
    // A single-line field takes the text as it is, with no CR LF conversion.
    auto *line = new QLineEdit(to_qt(text));
    // AlignVCenter keeps the line centred vertically when the field is taller than one line.
    line->setAlignment(alignment | Qt::AlignVCenter);
    line->setReadOnly(readOnly);
    QObject::connect(line, &QLineEdit::textChanged, line, [control] { post_control_event(control); });
    return add_control(control, ControlKind::TextField, line, x, y, w, h);
}

Handle create_button(int control, int x, int y, int w, int h, const std::string &caption,
                     std::uint32_t flags) {
    QPushButton *button = (flags & BUTTON_LEFT_ALIGNED) ? new LeftAlignedButton(to_qt(caption))
                                                        : new QPushButton(to_qt(caption));
    // Auto-default is off so a focused button does not become a dialog's default and is not
    // pressed by Enter.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [control] { post_control_event(control); });
    return add_control(control, ControlKind::Button, button, x, y, w, h);
}

Handle create_picture_box(int control, int x, int y, int w, int h, Handle bitmap) {
    auto *box = new PictureBox(control);
    const QPixmap pixmap = pixmap_of(bitmap);
    if (!pixmap.isNull()) {
        box->setPixmap(pixmap);
        // A size of 0 by 0 takes the picture's own size: a 32 by 16 picture gives a 32 by 16
        // control. With no picture the size stays 0 by 0.
        if (w == 0 && h == 0) {
            w = pixmap.width();
            h = pixmap.height();
        }
    }
    return add_control(control, ControlKind::PictureBox, box, x, y, w, h);
}

Handle create_picture_button(int control, int x, int y, int w, int h, Handle bitmap) {
    auto *button = new QPushButton;
    button->setAutoDefault(false);
    const QPixmap pixmap = pixmap_of(bitmap);
    if (!pixmap.isNull()) {
        button->setIcon(QIcon(pixmap));
        // The icon is shown at the picture's natural size; an unknown bitmap leaves a button with
        // no icon.
        button->setIconSize(pixmap.size());
    }
    QObject::connect(button, &QPushButton::clicked, button, [control] { post_control_event(control); });
    return add_control(control, ControlKind::PictureButton, button, x, y, w, h);
}

Handle create_scroll_area(int control, int x, int y, int w, int h, int innerWidth, int innerHeight,
                          int step) {
    auto *area = new StepScrollArea(innerWidth, innerHeight, step);
    const Handle handle = add_control(control, ControlKind::ScrollArea, area, x, y, w, h, area->inner());
    // The list on the inner widget is opened only when add_control succeeded; controls created
    // next go inside the scroll area until close_control_list.
    if (handle) push_list(area->inner());
    return handle;
}

Handle create_container(int control, int x, int y, int w, int h, std::uint32_t flags) {
    auto *frame = new QFrame;
    if (flags & CONTAINER_RAISED_BORDER) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(2);
    }
    // The inner widget is the container's host: new controls go into it through the list opened
    // below, not into the frame itself.
    auto *inside = new QWidget(frame);
    inside->setObjectName(QStringLiteral("inside"));
    const Handle handle = add_control(control, ControlKind::Container, frame, x, y, w, h, inside);
    if (!handle) return 0;
    // The inner widget covers the frame's contents rectangle, which leaves the raised border lines
    // outside it.
    inside->setGeometry(frame->contentsRect());
    push_list(inside);
    return handle;
}

Handle create_splitter(int control, int x, int y, int w, int h, int first, int second, std::uint32_t flags) {
    Control *a = find_control(first);
    Control *b = find_control(second);
    // An unknown first or second control number gives a null pane to the splitter.
    auto *splitter = new PaneSplitter(a ? a->widget.data() : nullptr, b ? b->widget.data() : nullptr,
                                      flags & SPLITTER_SIDE_BY_SIDE, flags & SPLITTER_SEPARATOR);
    const Handle handle = add_control(control, ControlKind::Splitter, splitter, x, y, w, h);
    // The panes are placed only after add_control has accepted the splitter.
    if (handle) splitter->place_initially();
    return handle;
}

Handle create_tab_panel(int control, int x, int y, int w, int h) {
    auto *tabs = new QTabWidget;
    tabs->setUsesScrollButtons(true);  // one row of tabs, however many
    // Tabs keep the width of their captions instead of stretching across the whole bar.
    tabs->tabBar()->setExpanding(false);
    return add_control(control, ControlKind::TabPanel, tabs, x, y, w, h);
}

Handle create_list_box(int control, int x, int y, int w, int h) {
    auto *list = new QListWidget;
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // As a platform list box: no horizontal bar unless asked for, and a line
    // wider than the list is cut at its edge, without an ellipsis.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    // A change of row and a double-click both post the same control event, so a double-click posts
    // one after any row change it caused.
    QObject::connect(list, &QListWidget::currentRowChanged, list, [control] { post_control_event(control); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [control] { post_control_event(control); });
    return add_control(control, ControlKind::ListBox, list, x, y, w, h);
}

Handle create_frame(int control, int x, int y, int w, int h, const std::string &caption) {
    auto *frame = new QGroupBox(to_qt(caption));
    return add_control(control, ControlKind::Frame, frame, x, y, w, h);
}

Handle create_hyperlink(int control, int x, int y, int w, int h, const std::string &text,
                        std::uint32_t hoverColor) {
    auto *link = new Hyperlink(control, to_qt(text), to_qcolor(hoverColor));
    return add_control(control, ControlKind::Hyperlink, link, x, y, w, h);
}

// For a list box the item is inserted without posting an event, and for a tab panel a new page is
// added and opened as a list. A position below 0 or past the end appends: 7 with three items gives
// 3. The index used is returned, and -1 for an unknown control or any other kind.
int add_control_item(int control, int position, const std::string &text) {
    Control *c = find_control(control);
    if (!c) return -1;
    if (auto *list = qobject_cast<QListWidget *>(c->widget.data())) {
        const QSignalBlocker quiet(list);
        if (position < 0 || position > list->count()) position = list->count();
        list->insertItem(position, to_qt(text));
        return position;
    }
    if (auto *tabs = qobject_cast<QTabWidget *>(c->widget.data())) {
        auto *page = new QWidget;
        page->setProperty("gui_tab_page", true);
        if (position < 0 || position > tabs->count()) position = tabs->count();
        const int index = tabs->insertTab(position, page, to_qt(text));
        // The new page takes the place of the panel's previous page in the
        // lists, with any list still open inside that page.
        auto &lists = state().controlLists;
        // Only when the previous tab added was on this same panel: the lowest open list that is
        // one of its pages is found, and it and every list above it are removed. For example,
        // [client, page 0, container inside] becomes [client] and then [client, page 1] after the
        // push below.
        if (state().tabPageOwner == tabs)
            for (auto it = lists.begin(); it != lists.end(); ++it)
                if (*it && it->data()->property("gui_tab_page").toBool() && tabs->indexOf(it->data()) >= 0) {
                    lists.erase(it, lists.end());
                    break;
                }
        push_list(tab_page_host(tabs, index));
        state().tabPageOwner = tabs;
        // The first page added becomes the current one.
        if (tabs->count() == 1) tabs->setCurrentIndex(0);
        QCoreApplication::processEvents();
        return index;
    }
    return -1;
}

void set_control_text(int control, const std::string &text) {
    Control *c = find_control(control);
    if (!c) return;
    QWidget *w = c->widget.data();
    // Kinds without a caption keep the text as the widget's window title, which get_control_text
    // reads back. A picture box is a QLabel but not a Hyperlink, so its picture is not replaced by
    // text.
    const QSignalBlocker quiet(w);  // only the user's edits notify
    if (auto *edit = qobject_cast<QTextEdit *>(w)) edit->setPlainText(field_text_to_qt(text));
    else if (auto *line = qobject_cast<QLineEdit *>(w)) line->setText(to_qt(text));
    else if (auto *button = qobject_cast<QAbstractButton *>(w)) button->setText(to_qt(text));
    else if (auto *box = qobject_cast<QGroupBox *>(w)) box->setTitle(to_qt(text));
    else if (auto *label = qobject_cast<QLabel *>(w); label && c->kind == ControlKind::Hyperlink)
        label->setText(to_qt(text));
    else w->setWindowTitle(to_qt(text));
}

std::string get_control_text(int control) {
    Control *c = find_control(control);
    if (!c) return {};
    QWidget *w = c->widget.data();
    std::string text;
    // The order matters: QTextEdit and QLineEdit are tested before the wider QAbstractButton and
    // QLabel cases, and the window title is the last resort.
    if (auto *edit = qobject_cast<QTextEdit *>(w)) text = field_text_from_qt(edit->toPlainText());
    else if (auto *line = qobject_cast<QLineEdit *>(w)) text = from_qt(line->text());
    else if (auto *button = qobject_cast<QAbstractButton *>(w)) text = from_qt(button->text());
    else if (auto *box = qobject_cast<QGroupBox *>(w)) text = from_qt(box->title());
    else if (auto *label = qobject_cast<QLabel *>(w)) text = from_qt(label->text());
    else text = from_qt(w->windowTitle());
    if (text.size() > kMaxControlText) text.resize(kMaxControlText);
    return text;
}

void set_control_state(int control, int value) {
    Control *c = find_control(control);
    if (!c) return;
    if (auto *list = qobject_cast<QListWidget *>(c->widget.data())) {
        const QSignalBlocker quiet(list);
        // An index outside 0 to count minus 1 clears both the selection and the current row;
        // signals are blocked, so neither change posts an event.
        if (value < 0 || value >= list->count()) {
            list->clearSelection();
            list->setCurrentRow(-1);
        } else {
            list->setCurrentRow(value);
        }
    } else if (auto *tabs = qobject_cast<QTabWidget *>(c->widget.data())) {
        // An out-of-range tab index is ignored and the current tab stays.
        if (value >= 0 && value < tabs->count()) tabs->setCurrentIndex(value);
    }
}

int get_control_state(int control) {
    Control *c = find_control(control);
    if (!c) return -1;
    if (auto *list = qobject_cast<QListWidget *>(c->widget.data())) {
        // The selected row, not the current one, is reported, so a list with a current row but
        // nothing selected gives -1.
        const auto selected = list->selectedItems();
        return selected.isEmpty() ? -1 : list->row(selected.first());
    }
    if (auto *tabs = qobject_cast<QTabWidget *>(c->widget.data())) return tabs->currentIndex();
    return -1;
}

void set_control_color(int control, int which, std::uint32_t colour) {
    Control *c = find_control(control);
    // Only the background colour is supported; any other value of which, or an unknown control,
    // does nothing.
    if (!c || which != COLOR_BACK) return;
    // Both the control and its host get the colour, so a container's inner widget matches its
    // frame. Auto-fill is needed for the Window colour to be painted at all.
    for (QWidget *w : {c->widget.data(), c->host.data()}) {
        if (!w) continue;
        QPalette p = w->palette();
        p.setColor(QPalette::Window, to_qcolor(colour));
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
}

void set_control_font(int control, Handle font) {
    Font *f = find_font_by_handle(font);
    if (!f) return;
    // DEFAULT_FONT only stores a copy of the font in the state and changes no existing control.
    if (control == DEFAULT_FONT) {
        state().defaultControlFont = std::make_unique<QFont>(f->font);
        return;
    }
    // An unknown font handle or control number leaves everything as it was.
    if (Control *c = find_control(control)) c->widget->setFont(f->font);
}

Handle control_handle(int control) {
    Control *c = find_control(control);
    // The handle is the widget's address, and create_control_list matches handles in the same
    // form; 0 means no such control.
    return c ? reinterpret_cast<Handle>(c->widget.data()) : 0;
}

}  // namespace gui
